#include "reference_account.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::size_t piece_length = 1023;
constexpr std::size_t kept_text_length = 100;
constexpr std::size_t kept_occurrences = 3;
constexpr std::size_t web_page_search_length = 4096;
const std::string byte_order_mark = "\xEF\xBB\xBF";

enum class Form { section_separator, cheat_start, run_script_start, action, script_end, cheat_end, none };

struct FormPrefix {
  Form form;
  std::string_view prefix;
  std::string_view name;
};

// In the order they are tested: the separator's prefix begins with the cheat's.
constexpr FormPrefix form_prefixes[] = {
    {Form::section_separator, "<cheat desc=\"-= ", "section_separator"},
    {Form::cheat_start, "<cheat desc=\"", "cheat_start"},
    {Form::run_script_start, "<script state=\"run\">", "run_script_start"},
    {Form::action, "<action>", "action"},
    {Form::script_end, "</script>", "script_end"},
    {Form::cheat_end, "</cheat>", "cheat_end"},
};

const FormPrefix* form_of(std::string_view text) {
  for (const FormPrefix& form : form_prefixes) {
    if (text.starts_with(form.prefix)) {
      return &form;
    }
  }
  return nullptr;
}

unsigned char byte_at(std::string_view text, std::size_t at) { return static_cast<unsigned char>(text[at]); }

// The length of the well-formed UTF-8 character at `at`: no overlong form,
// no surrogate, nothing above U+10FFFF. 0 when the byte begins none.
std::size_t character_length(std::string_view text, std::size_t at) {
  const unsigned char lead = byte_at(text, at);
  std::size_t length = 0;
  unsigned char second_low = 0x80;
  unsigned char second_high = 0xBF;
  if (lead < 0x80) {
    return 1;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead == 0xE0) {
    length = 3;
    second_low = 0xA0;
  } else if (lead == 0xED) {
    length = 3;
    second_high = 0x9F;
  } else if (lead >= 0xE1 && lead <= 0xEF) {
    length = 3;
  } else if (lead == 0xF0) {
    length = 4;
    second_low = 0x90;
  } else if (lead == 0xF4) {
    length = 4;
    second_high = 0x8F;
  } else if (lead >= 0xF1 && lead <= 0xF3) {
    length = 4;
  } else {
    return 0;
  }
  if (at + length > text.size()) {
    return 0;
  }
  if (byte_at(text, at + 1) < second_low || byte_at(text, at + 1) > second_high) {
    return 0;
  }
  for (std::size_t next = at + 2; next < at + length; ++next) {
    if (byte_at(text, next) < 0x80 || byte_at(text, next) > 0xBF) {
      return 0;
    }
  }
  return length;
}

bool is_utf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = character_length(text, at);
    if (length == 0) {
      return false;
    }
    at += length;
  }
  return true;
}

bool has_control(std::string_view text) {
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (byte_at(text, at) < 0x20 || byte_at(text, at) == 0x7F) {
      return true;
    }
  }
  return false;
}

bool is_hex_digit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

bool is_number_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// Where the "%X" number that may start at `at` ends: behind its last digit.
// A sign or "0x" that no digit follows is no number.
std::optional<std::size_t> number_end(std::string_view window, std::size_t at) {
  while (at < window.size() && is_number_blank(window[at])) {
    ++at;
  }
  if (at < window.size() && (window[at] == '+' || window[at] == '-')) {
    ++at;
  }
  if (at + 1 < window.size() && window[at] == '0' && (window[at + 1] == 'x' || window[at + 1] == 'X')) {
    at += 2;
  }
  const std::size_t first_digit = at;
  while (at < window.size() && is_hex_digit(window[at])) {
    ++at;
  }
  if (at == first_digit) {
    return std::nullopt;
  }
  return at;
}

std::string_view window_of(std::string_view text) { return text.substr(16, 9); }

bool reads_pair(std::string_view text) {
  if (text.size() < 16) {
    return false;
  }
  const std::string_view window = window_of(text);
  const std::optional<std::size_t> first_end = number_end(window, 0);
  if (!first_end || *first_end == window.size() || window[*first_end] != '=') {
    return false;
  }
  return number_end(window, *first_end + 1).has_value();
}

// Whether the address or value goes on behind the 9 characters read.
bool number_runs_past_window(std::string_view text) {
  if (text.size() <= 25) {
    return false;
  }
  const std::string_view window = window_of(text);
  const char behind = text[25];
  const std::optional<std::size_t> first_end = number_end(window, 0);
  if (!first_end) {
    return false;
  }
  if (*first_end == window.size()) {
    return behind == '=' || is_hex_digit(behind);
  }
  if (window[*first_end] != '=') {
    return false;
  }
  const std::optional<std::size_t> second_end = number_end(window, *first_end + 1);
  return second_end && *second_end == window.size() && is_hex_digit(behind);
}

std::string section_name(const std::string& text) {
  const std::size_t start = 16;
  const std::size_t terminator = text.find(" =-\"/>", start);
  if (terminator != std::string::npos) {
    return text.substr(start, terminator - start);
  }
  const std::size_t quote = text.find('"', start);
  std::string name = text.substr(start, quote == std::string::npos ? std::string::npos : quote - start);
  if (name.ends_with("=-")) {
    name.resize(name.size() - 2);
  }
  if (name.ends_with(' ') || name.ends_with('\t')) {
    name.pop_back();
  }
  return name;
}

std::string refusal_cause(const std::string& name, std::size_t longest_file_name) {
  if (name.find('/') != std::string::npos) {
    return "name_holds_slash";
  }
  if (name.find('\\') != std::string::npos) {
    return "name_holds_backslash";
  }
  if (name.find('\0') != std::string::npos) {
    return "name_holds_nul";
  }
  if (name.size() + 4 > longest_file_name) {
    return "name_too_long";
  }
  return "none";
}

bool begins_as_web_page(std::string_view read_bytes) {
  std::size_t at = read_bytes.starts_with(byte_order_mark) ? byte_order_mark.size() : 0;
  while (at < read_bytes.size() && std::string_view(" \t\n\r\f").find(read_bytes[at]) != std::string_view::npos) {
    ++at;
  }
  if (at >= read_bytes.size() || at >= web_page_search_length) {
    return false;
  }
  std::string start(read_bytes.substr(at, 15));
  for (char& c : start) {
    if (c >= 'A' && c <= 'Z') {
      c = static_cast<char>(c - 'A' + 'a');
    }
  }
  if (start.starts_with("<!doctype html")) {
    return true;
  }
  if (!start.starts_with("<html")) {
    return false;
  }
  return start.size() == 5 || std::string_view("> \t\n\r\f").find(start[5]) != std::string_view::npos;
}

// The input as it is read: each CR LF is one LF, a lone CR stays.
std::string translated(std::string_view read_bytes) {
  std::string text;
  for (std::size_t at = 0; at < read_bytes.size(); ++at) {
    if (read_bytes[at] == '\r' && at + 1 < read_bytes.size() && read_bytes[at + 1] == '\n') {
      continue;
    }
    text += read_bytes[at];
  }
  return text;
}

// Whole lines without their LF; trailing bytes without one are a last line.
std::vector<std::string> whole_lines(const std::string& text, bool& last_has_lf) {
  std::vector<std::string> lines;
  std::string line;
  for (const char c : text) {
    if (c == '\n') {
      lines.push_back(line);
      line.clear();
    } else {
      line += c;
    }
  }
  last_has_lf = line.empty();
  if (!line.empty()) {
    lines.push_back(line);
  }
  return lines;
}

// A line ended by LF has one piece more than its full 1023-character pieces,
// the one that held the LF, empty or not; a line without LF has no empty piece.
std::vector<std::string> pieces_of(const std::string& line, bool has_lf) {
  std::vector<std::string> pieces;
  std::size_t at = 0;
  while (line.size() - at >= piece_length) {
    pieces.push_back(line.substr(at, piece_length));
    at += piece_length;
  }
  if (has_lf || at < line.size()) {
    pieces.push_back(line.substr(at));
  }
  return pieces;
}

struct Piece {
  std::uint64_t line = 0;
  std::uint32_t column = 0;  // where the line text begins
  std::string text;          // the line text: the piece less its leading blanks
};

Piece piece_of(std::uint64_t line, std::size_t index, const std::string& bytes) {
  const std::size_t skipped = std::min(bytes.find_first_not_of(" \t"), bytes.size());
  return {line, static_cast<std::uint32_t>(index * piece_length + skipped + 1), bytes.substr(skipped)};
}

ReferenceOccurrence occurrence_at(const Piece& piece) {
  ReferenceOccurrence occurrence;
  occurrence.line = piece.line;
  occurrence.column = piece.column;
  std::size_t kept = 0;
  while (kept < piece.text.size()) {
    const std::size_t length = std::max<std::size_t>(character_length(piece.text, kept), 1);
    if (kept + length > kept_text_length) {
      break;
    }
    kept += length;
  }
  occurrence.text = piece.text.substr(0, kept);
  occurrence.text_cut = kept < piece.text.size();
  return occurrence;
}

struct Run {
  ReferenceAccount account;
  std::size_t longest_file_name = 0;
  bool section_seen = false;
  bool stopped = false;
  bool in_run_script = false;
  bool first_pair_written = false;
  std::optional<ReferenceOccurrence> open_cheat;
  bool open_cheat_wrote_pair = false;
  std::map<std::string, std::uint64_t> made_sections;  // name, line of its latest section
  bool separator_hidden = false;
};

void note(Run& run, const std::string& kind, const ReferenceOccurrence& occurrence) {
  ReferenceFinding& finding = run.account.findings[kind];
  ++finding.count;
  if (finding.first.size() < kept_occurrences) {
    finding.first.push_back(occurrence);
  }
}

void end_cheat(Run& run) {
  if (run.open_cheat && !run.open_cheat_wrote_pair) {
    note(run, "cheat_without_pair", *run.open_cheat);
  }
  run.open_cheat.reset();
}

void on_byte_order_mark(Run& run, const Piece& piece) {
  if (!piece.text.starts_with(byte_order_mark)) {
    return;
  }
  const std::string rest = piece.text.substr(byte_order_mark.size());
  const FormPrefix* hidden = form_of(rest.substr(std::min(rest.find_first_not_of(" \t"), rest.size())));
  if (hidden == nullptr) {
    return;
  }
  ReferenceOccurrence occurrence = occurrence_at(piece);
  occurrence.hidden_form = std::string(hidden->name);
  note(run, "tag_behind_byte_order_mark", occurrence);
  run.separator_hidden = run.separator_hidden || hidden->form == Form::section_separator;
}

void on_separator(Run& run, const Piece& piece) {
  ++run.account.sections;
  run.section_seen = true;
  end_cheat(run);
  run.in_run_script = false;
  run.first_pair_written = false;
  const std::string after_prefix = piece.text.substr(16);
  if (after_prefix.find(" =-\"/>") == std::string::npos && !after_prefix.starts_with("=-\"/>")) {
    ReferenceOccurrence occurrence = occurrence_at(piece);
    occurrence.taken_to_line_end = after_prefix.find('"') == std::string::npos;
    note(run, "separator_without_terminator", occurrence);
  }
  const std::string name = section_name(piece.text);
  if (!is_utf8(name)) {
    note(run, "section_name_not_utf8", occurrence_at(piece));
  }
  const std::string cause = refusal_cause(name, run.longest_file_name);
  if (cause != "none") {
    ReferenceOccurrence occurrence = occurrence_at(piece);
    occurrence.cause = cause;
    note(run, "section_file_not_created", occurrence);
    run.account.outcome = "section_not_created";
    run.stopped = true;
    return;
  }
  const auto earlier = run.made_sections.find(name);
  if (earlier != run.made_sections.end()) {
    ReferenceOccurrence occurrence = occurrence_at(piece);
    occurrence.earlier_line = earlier->second;
    note(run, "section_replaced", occurrence);
  }
  run.made_sections[name] = piece.line;
  if (name.empty()) {
    note(run, "section_name_empty", occurrence_at(piece));
  }
  if (has_control(name)) {
    note(run, "section_name_has_control", occurrence_at(piece));
  }
}

void on_cheat_start(Run& run, const Piece& piece) {
  ++run.account.cheats;
  const std::string after_prefix = piece.text.substr(13);
  if (after_prefix.find("\">") == std::string::npos) {
    ReferenceOccurrence occurrence = occurrence_at(piece);
    occurrence.taken_to_line_end = after_prefix.find('"') == std::string::npos;
    note(run, "cheat_start_without_terminator", occurrence);
  }
  if (run.open_cheat) {
    ReferenceOccurrence occurrence = occurrence_at(piece);
    occurrence.earlier_line = run.open_cheat->line;
    note(run, "cheat_start_before_cheat_end", occurrence);
  }
  if (run.in_run_script && run.first_pair_written) {
    note(run, "cheat_start_in_run_script", occurrence_at(piece));
  }
  end_cheat(run);
  run.open_cheat = occurrence_at(piece);
  run.open_cheat_wrote_pair = false;
}

void on_action(Run& run, const Piece& piece) {
  if (!run.in_run_script) {
    note(run, "action_outside_run_script", occurrence_at(piece));
    return;
  }
  ++run.account.run_script_actions;
  const bool wrote_pair = reads_pair(piece.text);
  if (wrote_pair) {
    ++run.account.pairs;
    run.first_pair_written = true;
    run.open_cheat_wrote_pair = true;
  }
  if (number_runs_past_window(piece.text)) {
    note(run, "number_past_window", occurrence_at(piece));
  } else if (!wrote_pair) {
    note(run, "action_without_pair", occurrence_at(piece));
  }
}

// Before the first section only the separator itself counts: every other tag
// is a line that cannot be converted.
void on_line_before_section(Run& run, const Piece& piece, Form form) {
  note(run, "cheat_line_before_section", occurrence_at(piece));
  if (form == Form::cheat_start) {
    ++run.account.cheats_before_section;
  } else if (form == Form::run_script_start) {
    run.in_run_script = true;
    run.first_pair_written = false;
  } else if (form == Form::script_end) {
    run.in_run_script = false;
  }
}

void on_piece(Run& run, const Piece& piece) {
  on_byte_order_mark(run, piece);
  const FormPrefix* form = form_of(piece.text);
  if (form == nullptr) {
    return;
  }
  if (form->form == Form::section_separator) {
    on_separator(run, piece);
  } else if (!run.section_seen) {
    on_line_before_section(run, piece, form->form);
  } else if (form->form == Form::cheat_start) {
    on_cheat_start(run, piece);
  } else if (form->form == Form::run_script_start) {
    run.in_run_script = true;
    run.first_pair_written = false;
  } else if (form->form == Form::action) {
    on_action(run, piece);
  } else if (form->form == Form::script_end) {
    run.in_run_script = false;
  } else if (form->form == Form::cheat_end) {
    end_cheat(run);
  }
}

void note_file_finding(Run& run, std::string_view input, std::string_view read_bytes) {
  if (input.empty()) {
    note(run, "input_empty", {});
  } else if (input.front() == '\x1A') {
    note(run, "nothing_before_end_mark", {});
  } else if (begins_as_web_page(read_bytes)) {
    note(run, "input_is_web_page", {});
  } else if (run.separator_hidden) {
    return;
  } else if (run.account.cheats_before_section > 0) {
    note(run, "cheats_without_section", {});
  } else {
    note(run, "no_section", {});
  }
}

// Where the 0x1A stands: on a line of its own when one begins there, else
// behind the characters of the last line.
void note_end_mark(Run& run, const std::string& text) {
  ReferenceOccurrence occurrence;
  if (text.empty() || text.back() == '\n') {
    occurrence.line = run.account.lines + 1;
    occurrence.column = 1;
  } else {
    const std::size_t line_start = text.rfind('\n') + 1;  // npos + 1 is 0
    occurrence.line = run.account.lines;
    occurrence.column = static_cast<std::uint32_t>(text.size() - line_start + 1);
  }
  note(run, "input_ended_at_end_mark", occurrence);
}

}  // namespace

ReferenceAccount reference_account(std::string_view input, std::size_t longest_file_name) {
  Run run;
  run.account.outcome = "converted";
  run.longest_file_name = longest_file_name;
  const std::size_t end_mark = input.find('\x1A');
  if (end_mark != std::string_view::npos) {
    run.account.end_mark_offset = end_mark;
  }
  const std::string_view read_bytes = input.substr(0, end_mark);
  const std::string text = translated(read_bytes);
  bool last_has_lf = false;
  const std::vector<std::string> lines = whole_lines(text, last_has_lf);
  for (std::size_t index = 0; index < lines.size() && !run.stopped; ++index) {
    ++run.account.lines;
    const std::vector<std::string> pieces = pieces_of(lines[index], index + 1 < lines.size() || last_has_lf);
    for (std::size_t piece_index = 0; piece_index < pieces.size() && !run.stopped; ++piece_index) {
      const Piece piece = piece_of(run.account.lines, piece_index, pieces[piece_index]);
      if (piece_index == 0 && pieces.size() > 1) {
        note(run, "line_in_pieces", occurrence_at(piece));
      }
      on_piece(run, piece);
    }
  }
  run.account.files = run.made_sections.size();
  if (run.stopped) {
    return run.account;
  }
  end_cheat(run);
  if (run.account.sections == 0) {
    note_file_finding(run, input, read_bytes);
  }
  if (end_mark != std::string_view::npos) {
    note_end_mark(run, text);
  }
  return run.account;
}
