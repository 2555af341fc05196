/*
 * Runs the converter from the command line. It checks the arguments, opens the input named by the
 * first, and feeds the shared Conversion from it block by block until it stops asking for input.
 */
#include "run.h"

#include <span>
#include <string_view>

#include "conversion.h"
#include "platform.h"

namespace {

constexpr std::string_view usage_before_name = "\nMESS XML cheats to Pelagon cheat converter\nUsage: ";
constexpr std::string_view usage_after_name =
    " [cheatfile.xml]\nNote: The converted files will be stored in a folder named \"Cheats\" with the extension .dat\n";

// One run at a time, and too large for the stack.
Conversion conversion;

// Each read fills the space the conversion offers. A read of 0 ends the input as complete, a
// negative one ends it as failed, and the loop runs while the status stays more_input.
int convert_file(int input, const char* input_path) {
  start_conversion(conversion, input_path);
  ConversionStatus status = ConversionStatus::more_input;
  while (status == ConversionStatus::more_input) {
    const std::span<char> space = input_space(conversion);
    const long got = platform::read_file(input, space.data(), space.size());
    if (got > 0) {
      status = add_input(conversion, static_cast<std::size_t>(got));
    } else {
      status = finish_input(conversion, got == 0 ? InputEnd::complete : InputEnd::read_failed);
    }
  }
  return exit_status(status);
}

}  // namespace

int run(int argument_count, char** arguments) {
  if (argument_count < 2) {
    // Falls back to the program's own name when argv[0] is absent or null.
    const char* invoked_as = argument_count > 0 && arguments[0] != nullptr ? arguments[0] : "mess2pelagon";
    platform::print_with_argument(usage_before_name, invoked_as, usage_after_name);
    return 1;
  }
  const char* input_path = arguments[1];
  const int input = platform::open_input(input_path);
  if (input == platform::no_file) {
    platform::print_with_argument("Error opening input XML file ", input_path, "\n");
    return 1;
  }
  const int status = convert_file(input, input_path);
  platform::close_file(input);
  return status;
}
