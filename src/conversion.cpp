#include "conversion.h"

#include <cstdint>
#include <cstring>
#include <new>
#include <span>

#include "byte_scan.h"
#include "cheat_record.h"
#include "line_reader.h"
#include "platform.h"
#include "section.h"

namespace {

enum class LineOutcome { handled, pair_written, failed };

// `failed` when the run must end with status 1; the message has been printed.
LineOutcome handle_line(ConversionState& state, LineForm form, std::string_view line_text) {
  LineOutcome outcome = LineOutcome::handled;
  switch (form) {
    case LineForm::none:
      return LineOutcome::handled;
    case LineForm::section_separator:
      return start_section(state, line_text) ? LineOutcome::handled : LineOutcome::failed;
    case LineForm::cheat_start:
      start_cheat(state, line_text);
      break;
    case LineForm::run_script_start:
      start_run_script(state);
      break;
    case LineForm::action:
      if (add_action(state, line_text)) {
        outcome = LineOutcome::pair_written;
      }
      break;
    case LineForm::script_end:
      end_script(state);
      break;
    case LineForm::cheat_end:
      end_cheat(state);
      break;
  }
  if (state.output_file.write_failed) {
    close_output(state);
    return LineOutcome::failed;
  }
  return outcome;
}

}  // namespace

std::string_view skip_blanks(std::string_view line) { return line.substr(count_blanks(line.data(), line.size())); }

namespace {

std::uint64_t word_at(const char* text) {
  std::uint64_t word = 0;
  std::memcpy(&word, text, sizeof word);
  return word;
}

// Compares 8-byte words, the last one overlapping its neighbour: the
// prefixes are constants, so each word of theirs is one immediate value.
bool begins_with(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) {
    return false;
  }
  for (std::size_t pos = 0; pos + 8 < prefix.size(); pos += 8) {
    if (word_at(text.data() + pos) != word_at(prefix.data() + pos)) {
      return false;
    }
  }
  const std::size_t last = prefix.size() - 8;
  return word_at(text.data() + last) == word_at(prefix.data() + last);
}

}  // namespace

// The byte after "<" tells the forms apart, so that each line is compared
// with one prefix (two for a cheat, whose separator shares its start).
LineForm classify_line(std::string_view line_text) {
  static_assert(action_prefix.size() == 8 && cheat_end_prefix.size() == 8, "the shortest prefixes");
  if (line_text.size() < 8 || line_text[0] != '<') {
    return LineForm::none;
  }
  switch (line_text[1]) {
    case 'c':
      if (!begins_with(line_text, cheat_prefix)) {
        return LineForm::none;
      }
      return begins_with(line_text, separator_prefix) ? LineForm::section_separator : LineForm::cheat_start;
    case 's':
      return begins_with(line_text, run_script_prefix) ? LineForm::run_script_start : LineForm::none;
    case 'a':
      return begins_with(line_text, action_prefix) ? LineForm::action : LineForm::none;
    case '/':
      if (begins_with(line_text, script_end_prefix)) {
        return LineForm::script_end;
      }
      return begins_with(line_text, cheat_end_prefix) ? LineForm::cheat_end : LineForm::none;
    default:
      return LineForm::none;
  }
}

int exit_status(ConversionStatus status) { return status == ConversionStatus::failed ? 1 : 0; }

// Default-initialised in place: the fields take the values their structs
// give, and the half megabyte of buffers is left as it is, not cleared.
void start_conversion(Conversion& conversion, const char* input_name, ConversionAccount* account) {
  ::new (static_cast<void*>(&conversion)) Conversion;
  conversion.input_name = input_name;
  conversion.account = account;
  if (account != nullptr) {
    start_account(*account);
  }
}

namespace {

// Once every line in hand has been handled.
ConversionStatus lines_handled(Conversion& conversion) {
  if (!conversion.reader.input_ended) {
    return ConversionStatus::more_input;
  }
  const bool output_closed = close_output(conversion.state);
  if (conversion.reader.read_failed) {
    platform::print_with_argument("Error reading input XML file ", conversion.input_name, "\n");
    return ConversionStatus::failed;
  }
  return output_closed ? ConversionStatus::converted : ConversionStatus::failed;
}

// A piece of a longer line is as long as a line can be; the last bytes of
// the input, so long and without a line feed, are a line of their own.
bool is_piece(const LineReader& reader, std::string_view line) {
  return line.size() == max_line_length && !(reader.input_ended && reader.start == reader.end);
}

bool is_cheat_form(LineForm form) { return form != LineForm::none && form != LineForm::section_separator; }

void account_for_section(ConversionAccount& account, const ConversionState& state, std::string_view line_text,
                         LineOutcome outcome, std::uint64_t line) {
  account.sections += 1;
  end_open_cheat(account);
  if (line_text.find(separator_terminator, separator_prefix.size()) == std::string_view::npos) {
    note_finding(account, Finding::separator_without_terminator, line, line_text);
  }
  const std::string_view name = section_name(line_text);
  if (!is_utf8(name)) {
    note_finding(account, Finding::section_name_not_utf8, line, line_text);
  }
  if (outcome == LineOutcome::failed) {
    if (state.section_refused) {
      Occurrence* kept = note_finding(account, Finding::section_name_refused, line, line_text);
      const NameRefusal refusal = name_refusal(name);
      if (kept != nullptr) {
        kept->refusal = refusal == NameRefusal::none ? NameRefusal::not_created : refusal;
      }
    }
    return;
  }
  account.sections_opened += 1;
  const std::uint64_t earlier_line = remember_section_name(account, name, line);
  if (earlier_line != 0) {
    Occurrence* kept = note_finding(account, Finding::section_replaced, line, line_text);
    if (kept != nullptr) {
      kept->earlier_line = earlier_line;
    }
  }
}

void account_for_cheat_line(ConversionAccount& account, LineForm form, std::string_view line_text,
                            bool was_in_run_script, LineOutcome outcome, std::uint64_t line) {
  if (account.sections == 0) {
    note_finding(account, Finding::cheat_line_before_section, line, line_text);
    return;
  }
  switch (form) {
    case LineForm::cheat_start:
      end_open_cheat(account);
      account.cheats += 1;
      account.cheat_open = true;
      account.pairs_at_cheat_start = account.pairs;
      account.cheat_start.line = line;
      keep_text(account.cheat_start, line_text);
      if (line_text.find(cheat_terminator, cheat_prefix.size()) == std::string_view::npos) {
        note_finding(account, Finding::cheat_start_without_terminator, line, line_text);
      }
      break;
    case LineForm::action:
      if (!was_in_run_script) {
        note_finding(account, Finding::action_outside_run_script, line, line_text);
      } else if (outcome == LineOutcome::pair_written) {
        account.run_script_actions += 1;
        account.pairs += 1;
      } else {
        account.run_script_actions += 1;
        note_finding(account, Finding::action_without_pair, line, line_text);
      }
      break;
    case LineForm::cheat_end:
      end_open_cheat(account);
      break;
    default:
      break;
  }
}

// Where the 0x1A stands: on a line of its own, or behind the text of the
// last line, which has no line feed.
void account_for_end_mark(ConversionAccount& account, const LineReader& reader) {
  const bool at_line_start = reader.end == 0 || reader.block[reader.end - 1] == '\n';
  const std::uint64_t line = at_line_start && !account.in_piece ? account.lines + 1 : account.lines;
  note_finding(account, Finding::input_ended_at_end_mark, line, {});
  account.end_mark_offset = reader.block_offset + reader.end;
}

// Before its line is handled: the line's number, as the handlers' platform
// calls may ask for it. A whole line is counted in the loop; here, pieces.
[[gnu::noinline]] void count_line(ConversionAccount& account, const LineReader& reader, std::string_view line) {
  const bool piece = is_piece(reader, line);
  if (!account.in_piece) {
    account.lines += 1;
    if (piece) {
      note_finding(account, Finding::line_in_pieces, account.lines, skip_blanks(line));
    }
  }
  account.in_piece = piece;
}

[[gnu::noinline]] void account_for_line(ConversionAccount& account, const ConversionState& state, LineForm form,
                                        std::string_view line_text, bool was_in_run_script, LineOutcome outcome) {
  if (form == LineForm::section_separator) {
    account_for_section(account, state, line_text, outcome, account.lines);
  } else if (is_cheat_form(form)) {
    account_for_cheat_line(account, form, line_text, was_in_run_script, outcome, account.lines);
  }
}

[[gnu::noinline]] void account_for_input_end(ConversionAccount& account, const LineReader& reader) {
  end_open_cheat(account);
  if (reader.ended_at_mark) {
    account_for_end_mark(account, reader);
  }
}

// One loop, with or without the account: kept out of line and out of the
// way, the account costs a conversion without one a test per line.
ConversionStatus convert_lines(Conversion& conversion) {
  ConversionState& state = conversion.state;
  ConversionAccount* const account = conversion.account;
  std::string_view line;
  while (next_line(conversion.reader, line)) {
    if (account != nullptr) [[unlikely]] {
      if (line.size() < max_line_length && !account->in_piece) {
        account->lines += 1;
      } else {
        count_line(*account, conversion.reader, line);
      }
    }
    const std::string_view line_text = skip_blanks(line);
    const LineForm form = classify_line(line_text);
    const bool was_in_run_script = state.in_run_script;
    const LineOutcome outcome = handle_line(state, form, line_text);
    if (account != nullptr && form != LineForm::none) [[unlikely]] {
      account_for_line(*account, state, form, line_text, was_in_run_script, outcome);
    }
    if (outcome == LineOutcome::failed) {
      return ConversionStatus::failed;
    }
  }
  if (account != nullptr && conversion.reader.input_ended) {
    account_for_input_end(*account, conversion.reader);
  }
  return lines_handled(conversion);
}

}  // namespace

std::span<char> input_space(Conversion& conversion) {
  if (conversion.status != ConversionStatus::more_input) {
    return {};
  }
  return input_space(conversion.reader);
}

ConversionStatus add_input(Conversion& conversion, std::size_t count) {
  if (conversion.status == ConversionStatus::more_input) {
    add_input(conversion.reader, count);
    conversion.status = convert_lines(conversion);
  }
  return conversion.status;
}

ConversionStatus finish_input(Conversion& conversion, InputEnd input_end) {
  if (conversion.status == ConversionStatus::more_input) {
    end_input(conversion.reader, input_end == InputEnd::read_failed);
    conversion.status = convert_lines(conversion);
  }
  return conversion.status;
}
