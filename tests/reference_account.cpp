#include "reference_account.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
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

// The lead bytes of well-formed UTF-8 and the bounds of the byte after each:
// no overlong form, no surrogate, nothing above U+10FFFF.
struct LeadBytes {
  std::uint8_t first, last, length, second_low, second_high;
};
constexpr LeadBytes lead_bytes[] = {
    {0xC2, 0xDF, 2, 0x80, 0xBF}, {0xE0, 0xE0, 3, 0xA0, 0xBF}, {0xE1, 0xEC, 3, 0x80, 0xBF}, {0xED, 0xED, 3, 0x80, 0x9F},
    {0xEE, 0xEF, 3, 0x80, 0xBF}, {0xF0, 0xF0, 4, 0x90, 0xBF}, {0xF1, 0xF3, 4, 0x80, 0xBF}, {0xF4, 0xF4, 4, 0x80, 0x8F},
};

bool byte_between(std::string_view text, std::size_t at, unsigned char low, unsigned char high) {
  return byte_at(text, at) >= low && byte_at(text, at) <= high;
}

// The length of the well-formed character at `at`; 0 when the byte begins none.
std::size_t character_length(std::string_view text, std::size_t at) {
  if (byte_at(text, at) < 0x80) {
    return 1;
  }
  for (const LeadBytes& lead : lead_bytes) {
    if (!byte_between(text, at, lead.first, lead.last)) {
      continue;
    }
    if (at + lead.length > text.size() || !byte_between(text, at + 1, lead.second_low, lead.second_high)) {
      return 0;
    }
    for (std::size_t next = at + 2; next < at + lead.length; ++next) {
      if (!byte_between(text, next, 0x80, 0xBF)) {
        return 0;
      }
    }
    return lead.length;
  }
  return 0;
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
  return std::any_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

bool is_hex_digit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

bool is_number_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// A number as its text gives it: its sign and its digits, leading zeros
// dropped, however many.
struct Number {
  bool negative = false;
  std::string digits;
};

std::optional<Number> number_at(std::string_view text, std::size_t& at) {
  while (at < text.size() && is_number_blank(text[at])) {
    ++at;
  }
  Number number;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
    number.negative = text[at] == '-';
    ++at;
  }
  if (at + 1 < text.size() && text[at] == '0' && (text[at + 1] == 'x' || text[at + 1] == 'X')) {
    at += 2;
  }
  const std::size_t first_digit = at;
  while (at < text.size() && is_hex_digit(text[at])) {
    ++at;
  }
  if (at == first_digit) {
    return std::nullopt;
  }
  number.digits = std::string(text.substr(first_digit, at - first_digit));
  number.digits.erase(0, std::min(number.digits.find_first_not_of('0'), number.digits.size() - 1));
  std::transform(number.digits.begin(), number.digits.end(), number.digits.begin(),
                 [](char c) { return c >= 'a' && c <= 'f' ? static_cast<char>(c - 'a' + 'A') : c; });
  return number;
}

std::optional<std::pair<Number, Number>> pair_in(std::string_view text) {
  std::size_t at = 0;
  const std::optional<Number> address = number_at(text, at);
  if (!address || at >= text.size() || text[at] != '=') {
    return std::nullopt;
  }
  ++at;
  const std::optional<Number> value = number_at(text, at);
  if (!value) {
    return std::nullopt;
  }
  return std::make_pair(*address, *value);
}

// How a number is written: its last eight digits, a minus sign taken as the
// two's complement, upper case without leading zeros.
std::string written_form(const Number& number) {
  const std::string last = number.digits.size() > 8 ? number.digits.substr(number.digits.size() - 8) : number.digits;
  std::uint32_t value = static_cast<std::uint32_t>(std::stoul(last, nullptr, 16));
  if (number.negative) {
    value = 0U - value;
  }
  std::string text;
  do {
    text.insert(text.begin(), "0123456789ABCDEF"[value % 16]);
    value /= 16;
  } while (value != 0);
  return text;
}

// The form of what it means: only a number of eight digits or fewer has one.
std::optional<std::string> meant_form(const Number& number) {
  if (number.digits.size() > 8) {
    return std::nullopt;
  }
  return written_form(number);
}

enum class ActionMeaning { as_meant, no_pair, cut };

// What the action's whole text (behind its 8 skipped characters, up to
// </action>) means, against what its window of 9 writes.
ActionMeaning action_meaning(std::string_view text) {
  std::string_view whole = text.size() > 16 ? text.substr(16) : std::string_view();
  whole = whole.substr(0, whole.find("</action>"));
  const auto meant = pair_in(whole);
  if (!meant) {
    return ActionMeaning::no_pair;
  }
  const auto written = pair_in(whole.substr(0, 9));
  if (!written) {
    return ActionMeaning::cut;
  }
  const bool same = meant_form(meant->first) == written_form(written->first) &&
                    meant_form(meant->second) == written_form(written->second);
  return same ? ActionMeaning::as_meant : ActionMeaning::cut;
}

// Whether the action's window of 9 characters writes a pair.
bool reads_pair(std::string_view text) { return text.size() >= 16 && pair_in(text.substr(16, 9)).has_value(); }

std::string action_form_of(std::string_view text) {
  std::string_view whole = text.size() > 16 ? text.substr(16) : std::string_view();
  if (whole.substr(0, whole.find("</action>")).find('@') != std::string_view::npos) {
    return "other_dialect";
  }
  return whole.starts_with('=') && text.size() >= 16 && is_hex_digit(text[15]) ? "address_in_skipped" : "none";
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
  const std::pair<char, const char*> refused_bytes[] = {
      {'/', "name_holds_slash"}, {'\\', "name_holds_backslash"}, {'\0', "name_holds_nul"}};
  for (const auto& [byte, cause] : refused_bytes) {
    if (name.find(byte) != std::string::npos) {
      return cause;
    }
  }
  return name.size() + 4 > longest_file_name ? "name_too_long" : "none";
}

bool begins_as_web_page(std::string_view read_bytes) {
  std::size_t at = read_bytes.starts_with(byte_order_mark) ? byte_order_mark.size() : 0;
  while (at < read_bytes.size() && std::string_view(" \t\n\r\f").find(read_bytes[at]) != std::string_view::npos) {
    ++at;
  }
  if (at >= read_bytes.size() || at >= web_page_search_length) {
    return false;
  }
  std::string start(read_bytes.substr(at, 14));
  std::transform(start.begin(), start.end(), start.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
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

// Each line as the pieces it is read in: up to 1023 characters, the LF dropped.
// A line that LF ends has one piece more than its full ones, the one that held
// the LF, empty or not; trailing bytes without LF have no empty piece.
std::vector<std::vector<std::string>> lines_in_pieces(const std::string& text) {
  std::vector<std::vector<std::string>> lines;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t lf = text.find('\n', start);
    const std::size_t end = lf == std::string::npos ? text.size() : lf;
    std::vector<std::string> pieces;
    std::size_t at = start;
    for (; end - at >= piece_length; at += piece_length) {
      pieces.push_back(text.substr(at, piece_length));
    }
    if (lf != std::string::npos || at < end) {
      pieces.push_back(text.substr(at, end - at));
    }
    lines.push_back(pieces);
    start = end + 1;
  }
  return lines;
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
  // The file of each name holds its latest section: that section's records
  // and pairs; and the name of the section open.
  std::map<std::string, std::pair<std::uint64_t, std::uint64_t>> held;
  std::string open_name;
  std::map<std::string, std::uint64_t> names_upper_case;  // as Windows tells names apart, and their latest line
  bool separator_hidden = false;
  // What the file holds last: a pair with no line end behind it, in the
  // record of the cheat on `record_line` (0: before its first record).
  bool line_open = false;
  std::uint64_t record_line = 0;
  std::uint64_t run_script_line = 0;  // of the open run script
  std::uint64_t glued_to = 0;  // the run script whose open line the open one began on
  bool run_script_astray = false;  // began outside the cheat it writes into
  std::uint64_t other_script_line = 0;  // a script of another state inside the run script
  bool astray_said = false;
  // The numbering: cheat ends since the section began, the number the next
  // record should bear, and the first cheat end since that ended no cheat.
  std::uint64_t cheat_ends = 0;
  std::uint64_t next_number = 0;
  std::uint64_t idle_end_line = 0;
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

ReferenceOccurrence damage_at(const Piece& piece, std::uint64_t earlier_line, std::uint64_t cheat_line) {
  ReferenceOccurrence occurrence = occurrence_at(piece);
  occurrence.earlier_line = earlier_line;
  occurrence.cheat_line = cheat_line;
  return occurrence;
}

void close_run_script(Run& run) {
  run.run_script_line = 0;
  run.glued_to = 0;
  run.run_script_astray = false;
  run.other_script_line = 0;
}

// The end of a section's file: one that ends on a pair ends its last line
// without a line end.
void end_file(Run& run, const Piece& piece) {
  if (run.line_open) {
    note(run, "run_script_open_at_end", damage_at(piece, run.run_script_line, run.record_line));
  }
  run.line_open = false;
  run.record_line = 0;
  run.cheat_ends = 0;
  run.next_number = 0;
  run.idle_end_line = 0;
  close_run_script(run);
}

bool refused_on_windows(const std::string& name) {
  if (has_control(name) || name.find_first_of("<>:\"|?*") != std::string::npos) {
    return true;
  }
  std::string base = name.substr(0, name.find('.'));
  while (!base.empty() && base.back() == ' ') {
    base.pop_back();
  }
  for (char& c : base) {
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  for (const char* device : {"con", "prn", "aux", "nul", "conin$", "conout$"}) {
    if (base == device) {
      return true;
    }
  }
  return base.size() == 4 && (base.starts_with("com") || base.starts_with("lpt")) && base[3] >= '0' && base[3] <= '9';
}

void on_byte_order_mark(Run& run, const Piece& piece) {
  if (!piece.text.starts_with(byte_order_mark)) {
    return;
  }
  std::string rest = piece.text;
  while (rest.starts_with(byte_order_mark)) {
    rest = rest.substr(byte_order_mark.size());
    rest = rest.substr(std::min(rest.find_first_not_of(" \t"), rest.size()));
  }
  const FormPrefix* hidden = form_of(rest);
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
  if (run.section_seen) {
    end_file(run, piece);
  }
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
  const bool replaces = earlier != run.made_sections.end();
  if (replaces) {
    ReferenceOccurrence occurrence = occurrence_at(piece);
    occurrence.earlier_line = earlier->second;
    note(run, "section_replaced", occurrence);
  }
  run.made_sections[name] = piece.line;
  run.held[name] = {0, 0};
  run.open_name = name;
  if (name.empty()) {
    note(run, "section_name_empty", occurrence_at(piece));
  }
  if (name.starts_with('.')) {
    note(run, "section_name_hidden", occurrence_at(piece));
  }
  if (has_control(name)) {
    note(run, "section_name_has_control", occurrence_at(piece));
  }
  if (refused_on_windows(name)) {
    note(run, "section_name_not_on_windows", occurrence_at(piece));
  }
  std::string upper = name;
  for (char& c : upper) {
    c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  }
  const auto twin = run.names_upper_case.find(upper);
  if (twin != run.names_upper_case.end() && !replaces) {
    ReferenceOccurrence occurrence = occurrence_at(piece);
    occurrence.earlier_line = twin->second;
    note(run, "section_name_case_twin", occurrence);
  }
  run.names_upper_case[upper] = piece.line;
}

void on_cheat_start(Run& run, const Piece& piece) {
  ++run.account.cheats;
  ++run.held[run.open_name].first;
  const std::string after_prefix = piece.text.substr(13);
  if (run.open_cheat) {
    ReferenceOccurrence occurrence = occurrence_at(piece);
    occurrence.earlier_line = run.open_cheat->line;
    occurrence.cheat_line = piece.line;
    note(run, "cheat_start_before_cheat_end", occurrence);
  }
  if (run.line_open) {
    note(run, "cheat_start_in_run_script",
         damage_at(piece, run.run_script_line, run.record_line == 0 ? piece.line : run.record_line));
  }
  if (run.cheat_ends > run.next_number) {
    note(run, "cheat_number_skipped", damage_at(piece, run.idle_end_line, piece.line));
  }
  run.next_number = run.cheat_ends + 1;
  run.idle_end_line = 0;
  end_cheat(run);
  run.open_cheat = occurrence_at(piece);
  run.open_cheat_wrote_pair = false;
  run.record_line = piece.line;
  run.line_open = false;
  if (run.in_run_script) {
    run.run_script_astray = true;
    run.astray_said = false;
  }
  if (after_prefix.find("\">") == std::string::npos) {
    ReferenceOccurrence occurrence = occurrence_at(piece);
    occurrence.taken_to_line_end = after_prefix.find('"') == std::string::npos;
    note(run, "cheat_start_without_terminator", occurrence);
  }
}

void on_cheat_end(Run& run, const Piece& piece) {
  end_cheat(run);
  if (run.cheat_ends >= run.next_number && run.idle_end_line == 0) {
    run.idle_end_line = piece.line;
  }
  ++run.cheat_ends;
  if (run.in_run_script) {
    run.run_script_astray = true;
    run.astray_said = false;
  }
}

void on_run_script_start(Run& run, const Piece& piece) {
  run.glued_to = run.line_open ? run.run_script_line : 0;
  run.run_script_line = piece.line;
  run.run_script_astray = !run.open_cheat.has_value();
  run.other_script_line = 0;
  run.astray_said = false;
  run.in_run_script = true;
  run.first_pair_written = false;
}

void on_action(Run& run, const Piece& piece) {
  if (!run.in_run_script) {
    note(run, "action_outside_run_script", occurrence_at(piece));
    return;
  }
  const bool wrote_pair = reads_pair(piece.text);
  if (wrote_pair) {
    ++run.account.pairs;
    ++run.held[run.open_name].second;
    // Only a pair that begins a "1=On" line gives the cheat one of its own;
    // one that goes on an earlier cheat's open line does not.
    if (!run.first_pair_written) {
      run.open_cheat_wrote_pair = true;
      if (run.line_open) {
        note(run, "run_script_start_in_run_script", damage_at(piece, run.glued_to, run.record_line));
      }
    }
    run.first_pair_written = true;
    run.line_open = true;
  }
  if (run.other_script_line != 0) {
    if (!wrote_pair) {
      note(run, "action_outside_run_script", occurrence_at(piece));
    } else if (!run.astray_said) {
      note(run, "script_start_in_run_script", damage_at(piece, run.other_script_line, run.record_line));
      run.astray_said = true;
    }
    return;
  }
  ++run.account.run_script_actions;
  if (wrote_pair && run.run_script_astray && !run.astray_said) {
    note(run, "run_script_outside_cheat", damage_at(piece, run.run_script_line, run.record_line));
    run.astray_said = true;
  }
  // A run script that began outside its cheat holds no action of that
  // cheat: what it wrote is said above, what it did not write is nothing.
  if (run.run_script_astray) {
    return;
  }
  const ActionMeaning meaning = action_meaning(piece.text);
  if (meaning == ActionMeaning::cut) {
    note(run, "number_past_window", damage_at(piece, 0, run.record_line));
  } else if (meaning == ActionMeaning::no_pair) {
    ReferenceOccurrence occurrence = damage_at(piece, 0, run.record_line);
    occurrence.action_form = action_form_of(piece.text);
    note(run, "action_without_pair", occurrence);
  }
}

// Before the first section every tag but the separator is a line that cannot
// be converted; the run-script state still follows it.
void on_piece(Run& run, const Piece& piece) {
  on_byte_order_mark(run, piece);
  const FormPrefix* form = form_of(piece.text);
  if (form == nullptr) {
    // A script of another state does not end an open run script, whose
    // line its actions then write on.
    if (run.in_run_script && run.section_seen && piece.text.starts_with("<script")) {
      run.other_script_line = piece.line;
      run.astray_said = false;
    }
    return;
  }
  const bool before_section = !run.section_seen && form->form != Form::section_separator;
  if (before_section) {
    note(run, "cheat_line_before_section", occurrence_at(piece));
  }
  if (form->form == Form::section_separator) {
    on_separator(run, piece);
  } else if (form->form == Form::cheat_start && before_section) {
    ++run.account.cheats_before_section;
  } else if (form->form == Form::cheat_start) {
    on_cheat_start(run, piece);
  } else if (form->form == Form::run_script_start && before_section) {
    run.in_run_script = true;
    run.first_pair_written = false;
  } else if (form->form == Form::run_script_start) {
    on_run_script_start(run, piece);
  } else if (form->form == Form::action && !before_section) {
    on_action(run, piece);
  } else if (form->form == Form::script_end) {
    run.in_run_script = false;
    run.line_open = false;
    close_run_script(run);
  } else if (form->form == Form::cheat_end && !before_section) {
    on_cheat_end(run, piece);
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
  const std::string_view read_bytes = input.substr(0, end_mark);
  const std::string text = translated(read_bytes);
  // Once the run has stopped, every later piece is only looked at for a
  // section separator: a section it never reached. Its lines are not
  // counted among those the run read.
  std::uint64_t line = 0;
  for (const std::vector<std::string>& pieces : lines_in_pieces(text)) {
    ++line;
    run.account.lines += run.stopped ? 0 : 1;
    bool pieces_said = false;
    for (std::size_t index = 0; index < pieces.size(); ++index) {
      const Piece piece = piece_of(line, index, pieces[index]);
      if (run.stopped) {
        const FormPrefix* form = form_of(piece.text);
        if (form != nullptr && form->form == Form::section_separator) {
          note(run, "section_not_reached", occurrence_at(piece));
        }
        continue;
      }
      // Said where the line's text begins: a first piece of blanks alone
      // holds none of it.
      if (pieces.size() > 1 && !pieces_said && !piece.text.empty()) {
        note(run, "line_in_pieces", occurrence_at(piece));
        pieces_said = true;
      }
      on_piece(run, piece);
    }
  }
  run.account.files = run.made_sections.size();
  for (const auto& [name, records_and_pairs] : run.held) {
    run.account.cheats_kept += records_and_pairs.first;
    run.account.pairs_kept += records_and_pairs.second;
  }
  if (run.stopped) {
    return run.account;
  }
  end_cheat(run);
  if (run.line_open) {
    ReferenceOccurrence occurrence;
    occurrence.line = run.account.lines;
    occurrence.column = 1;
    occurrence.earlier_line = run.run_script_line;
    occurrence.cheat_line = run.record_line;
    note(run, "run_script_open_at_end", occurrence);
  }
  if (run.account.sections == 0) {
    note_file_finding(run, input, read_bytes);
  }
  // A run that stopped before it never reached the 0x1A.
  if (end_mark != std::string_view::npos) {
    run.account.end_mark_offset = end_mark;
    note_end_mark(run, text);
  }
  return run.account;
}
