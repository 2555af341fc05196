#include "conversion.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <span>

#include "cheat_record.h"
#include "conversion_account.h"
#include "line_reader.h"
#include "platform.h"
#include "section.h"

namespace {

// False when the run must end with status 1; the message has been printed.
bool handle_line(ConversionState& state, LineForm form, std::string_view line_text, LineResult& result) {
  switch (form) {
    case LineForm::none:
      return true;
    case LineForm::section_separator:
      return start_section(state, line_text, result);
    case LineForm::cheat_start:
      start_cheat(state, line_text, result);
      break;
    case LineForm::run_script_start:
      start_run_script(state);
      break;
    case LineForm::action:
      add_action(state, line_text, result);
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
    return false;
  }
  return true;
}

}  // namespace

int exit_status(ConversionStatus status) { return status == ConversionStatus::failed ? 1 : 0; }

// Default-initialised in place: the fields take the values their structs
// give, and the input block and the output buffer are left as they are, not
// cleared.
void start_conversion(Conversion& conversion, const char* input_name, ConversionAccount* account) {
  ::new (static_cast<void*>(&conversion)) Conversion;
  conversion.input_name = input_name;
  conversion.account = account;
  if (account != nullptr) {
    start_account(*account);
  }
}

namespace {

ConversionStatus ended(Conversion& conversion, Outcome outcome) {
  if (conversion.account != nullptr) {
    // The path of the file last opened, which a failed write or close left.
    account_for_outcome(*conversion.account, outcome,
                        outcome == Outcome::output_not_written ? conversion.state.output_file.path : "");
  }
  return outcome == Outcome::converted ? ConversionStatus::converted : ConversionStatus::failed;
}

// Once every line in hand has been handled.
ConversionStatus lines_handled(Conversion& conversion) {
  if (!conversion.reader.input_ended) {
    return ConversionStatus::more_input;
  }
  const bool output_closed = close_output(conversion.state);
  if (conversion.reader.read_failed) {
    platform::print_with_argument("Error reading input XML file ", conversion.input_name, "\n");
    return ended(conversion, Outcome::input_not_read);
  }
  return ended(conversion, output_closed ? Outcome::converted : Outcome::output_not_written);
}

Outcome stop_outcome(const ConversionState& state) {
  return state.not_created_cause != NotCreatedCause::none ? Outcome::section_not_created : Outcome::output_not_written;
}

// Each line goes through the account's hooks when there is one; a
// conversion without one pays a test per line. Once the run has stopped at
// a line, the lines go to the account alone, to the input's end (a read
// that fails there only ends them); without one, the run ends there. The
// one loop serves both: a second caller of the line reader or of the line
// forms kept the compiler from inlining them here, which cost the run dearly
// (docs/speed.md).
ConversionStatus convert_lines(Conversion& conversion) {
  ConversionState& state = conversion.state;
  ConversionAccount* const account = conversion.account;
  std::string_view line;
  // Made anew for each line only for the account, its one reader: without
  // one, what the handlers put in it is never read, and clearing it for
  // every line cost the plain run time of its own (docs/speed.md).
  LineResult result;
  while (next_line(conversion.reader, line)) {
    const std::string_view line_text = skip_blanks(line);
    const LineForm form = classify_line(line_text);
    if (account != nullptr) {
      if (conversion.reading_past_stop) [[unlikely]] {
        account_for_line_past_stop(*account, conversion.reader, line, line_text, form);
        continue;
      }
      account_for_line_start(*account, conversion.reader, line);
      result = LineResult{};
      result.for_account = true;
      result.was_in_run_script = state.in_run_script;
      result.pair_line_was_open = state.in_run_script && state.first_pair_written;
      result.blanks = static_cast<std::uint16_t>(line_text.data() - line.data());
    }
    result.failed = !handle_line(state, form, line_text, result);
    if (account != nullptr) {
      account_for_line(*account, form, line_text, result);
    }
    if (result.failed) [[unlikely]] {
      if (account == nullptr) {
        return ended(conversion, stop_outcome(state));
      }
      conversion.reading_past_stop = true;
    }
  }
  if (conversion.reading_past_stop) [[unlikely]] {
    return conversion.reader.input_ended ? ended(conversion, stop_outcome(state)) : ConversionStatus::more_input;
  }
  if (account != nullptr) {
    if (conversion.reader.input_ended) {
      account_for_input_end(*account, end_mark(conversion.reader), conversion.reader.read_failed);
    } else {
      account_for_block_end(*account);
    }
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

ConversionStatus add_input_from(Conversion& conversion, std::span<const char> input) {
  while (!input.empty() && conversion.status == ConversionStatus::more_input) {
    const std::span<char> space = input_space(conversion);
    const std::size_t count = std::min(space.size(), input.size());
    std::memcpy(space.data(), input.data(), count);
    input = input.subspan(count);
    add_input(conversion, count);
  }
  return conversion.status;
}

ConversionStatus finish_input(Conversion& conversion, InputEnd input_end) {
  if (conversion.status != ConversionStatus::more_input) {
    return conversion.status;
  }
  const LineReader& reader = conversion.reader;
  if (input_end == InputEnd::not_opened && reader.block_offset == 0 && reader.end == 0) {
    platform::print_with_argument("Error opening input XML file ", conversion.input_name, "\n");
    conversion.status = ended(conversion, Outcome::input_not_opened);
    return conversion.status;
  }
  end_input(conversion.reader, input_end != InputEnd::complete);
  conversion.status = convert_lines(conversion);
  return conversion.status;
}

ConversionStatus conversion_status(const Conversion& conversion) { return conversion.status; }
