#include "run.h"

#include <cstdint>
#include <cstring>
#include <span>

#include "byte_scan.h"
#include "cheat_record.h"
#include "line_reader.h"
#include "platform.h"
#include "section.h"

namespace {

constexpr std::string_view usage_before_name = "\nMESS XML cheats to Pelagon cheat converter\nUsage: ";
constexpr std::string_view usage_after_name =
    " [cheatfile.xml]\nNote: The converted files will be stored in a folder named \"Cheats\" with the extension .dat\n";

void print_with_argument(std::string_view before, const char* argument, std::string_view after) {
  platform::print(before);
  platform::print_argument(argument);
  platform::print(after);
}

// False when the run must end with status 1; the message has been printed.
bool handle_line(ConversionState& state, std::string_view line_text) {
  switch (classify_line(line_text)) {
    case LineForm::none:
      return true;
    case LineForm::section_separator:
      return start_section(state, line_text);
    case LineForm::cheat_start:
      start_cheat(state, line_text);
      break;
    case LineForm::run_script_start:
      start_run_script(state);
      break;
    case LineForm::action:
      add_action(state, line_text);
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

int convert(int input, const char* input_path) {
  Conversion conversion;
  start_conversion(conversion);
  for (;;) {
    const int status = continue_conversion(conversion, input_path);
    if (status != needs_input) {
      return status;
    }
    const std::span<char> space = input_space(conversion.reader);
    const long got = platform::read_file(input, space.data(), space.size());
    if (got > 0) {
      add_input(conversion.reader, static_cast<std::size_t>(got));
    } else {
      end_input(conversion.reader, got < 0);
    }
  }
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

void start_conversion(Conversion& conversion) {
  ConversionState& state = conversion.state;
  state.output_file.handle = platform::no_file;
  state.output_file.buffered = 0;
  state.output_file.write_failed = false;
  state.cheat_number = 0;
  state.in_run_script = false;
  state.first_pair_written = false;
  start_reading(conversion.reader);
}

int continue_conversion(Conversion& conversion, const char* input_path) {
  std::string_view line;
  while (next_line(conversion.reader, line)) {
    if (!handle_line(conversion.state, skip_blanks(line))) {
      return 1;
    }
  }
  if (!conversion.reader.input_ended) {
    return needs_input;
  }
  const bool output_closed = close_output(conversion.state);
  if (conversion.reader.read_failed) {
    print_with_argument("Error reading input XML file ", input_path, "\n");
    return 1;
  }
  return output_closed ? 0 : 1;
}

int run(int argument_count, char** arguments) {
  if (argument_count < 2) {
    const char* invoked_as = argument_count > 0 && arguments[0] != nullptr ? arguments[0] : "mess2pelagon";
    print_with_argument(usage_before_name, invoked_as, usage_after_name);
    return 1;
  }
  const char* input_path = arguments[1];
  const int input = platform::open_input(input_path);
  if (input == platform::no_file) {
    print_with_argument("Error opening input XML file ", input_path, "\n");
    return 1;
  }
  const int status = convert(input, input_path);
  platform::close_file(input);
  return status;
}
