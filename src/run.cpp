#include "run.h"

#include "cheat_record.h"
#include "line_reader.h"
#include "platform.h"
#include "section.h"

namespace {

constexpr std::string_view usage_before_name = "\nMESS XML cheats to Pelagon cheat converter\nUsage: ";
constexpr std::string_view usage_after_name =
    " [cheatfile.xml]\nNote: The converted files will be stored in a folder named \"Cheats\" with the extension .dat\n";

struct Prefix {
  std::string_view text;
  LineForm form;
};

// A separator also begins with the cheat-start prefix, so it is tested first.
constexpr Prefix prefixes[] = {
    {"<cheat desc=\"-= ", LineForm::section_separator},
    {"<cheat desc=\"", LineForm::cheat_start},
    {"<script state=\"run\">", LineForm::run_script_start},
    {"<action>", LineForm::action},
    {"</script>", LineForm::script_end},
    {"</cheat>", LineForm::cheat_end},
};

void print_with_argument(std::string_view before, const char* argument, std::string_view after) {
  platform::print(before);
  platform::print_argument(argument);
  platform::print(after);
}

long read_input(void* source, char* into, std::size_t capacity) {
  return platform::read_file(*static_cast<int*>(source), into, capacity);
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
  ConversionState state;
  LineReader reader;
  start_reading(reader, read_input, &input);
  std::string_view line;
  while (next_line(reader, line)) {
    if (!handle_line(state, skip_blanks(line))) {
      return 1;
    }
  }
  const bool output_closed = close_output(state);
  if (reader.read_failed) {
    print_with_argument("Error reading input XML file ", input_path, "\n");
    return 1;
  }
  return output_closed ? 0 : 1;
}

}  // namespace

std::string_view skip_blanks(std::string_view line) {
  std::size_t pos = 0;
  while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t')) {
    ++pos;
  }
  return line.substr(pos);
}

LineForm classify_line(std::string_view line_text) {
  if (line_text.empty() || line_text[0] != '<') {
    return LineForm::none;
  }
  for (const Prefix& prefix : prefixes) {
    if (line_text.starts_with(prefix.text)) {
      return prefix.form;
    }
  }
  return LineForm::none;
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
