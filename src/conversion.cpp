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
void start_conversion(Conversion& conversion, const char* input_name) {
  ::new (static_cast<void*>(&conversion)) Conversion;
  conversion.input_name = input_name;
}

namespace {

ConversionStatus convert_lines(Conversion& conversion) {
  std::string_view line;
  while (next_line(conversion.reader, line)) {
    if (!handle_line(conversion.state, skip_blanks(line))) {
      return ConversionStatus::failed;
    }
  }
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
