#include "run.h"

#include <span>
#include <string>
#include <string_view>

#include "account_json.h"
#include "account_report.h"
#include "conversion.h"
#include "conversion_account.h"
#include "joined_text.h"
#include "platform.h"
#include "vocabulary.h"

namespace {

constexpr std::string_view usage_before_name = "\nMESS XML cheats to Pelagon cheat converter\nUsage: ";
constexpr auto usage_after_name_joined =
    joined(" [cheatfile.xml]\nNote: The converted files will be stored in a folder named \"", output_folder,
           "\" with the extension .dat\n");
constexpr std::string_view usage_after_name = usage_after_name_joined.text();

constexpr std::string_view version_text = "mess2pelagon " MESS2PELAGON_VERSION "\n";
constexpr auto help_joined =
    joined("Usage: mess2pelagon [--report | --report=json] [--] CHEATFILE.xml\n"
           "       mess2pelagon --help | --version\n"
           "\n"
           "Converts a MESS XML cheat file into Pelagon's cheat files: one .dat file for\n"
           "each section, in the folder \"",
           output_folder,
           "\" of the working folder.\n"
           "\n"
           "  --report       after converting, say on standard error what the file held\n"
           "  --report=json  the same, as one JSON document\n"
           "  --             what follows is the file's path, even if it begins with --\n"
           "  --help         print this text\n"
           "  --version      print the program's version\n"
           "\n"
           "An option counts only as the first argument.\n");
constexpr std::string_view help_text = help_joined.text();

// On standard error when the text of --help or --version could not be written.
constexpr std::string_view output_lost_text = "mess2pelagon: standard output could not be written\n";

enum class ReportForm { none, text, json };

// What the first argument asks for, when it is not a conversion.
enum class Request { convert, help, version };

struct CommandLine {
  Request request = Request::convert;
  ReportForm report = ReportForm::none;
  const char* input_path = nullptr;  // none given
};

// Only the first argument may be an option, spelled exactly so: any other
// is the input's path, as it always was, and so is every argument after it.
// "--" ends the options, for a file whose name is one.
CommandLine read_command_line(int argument_count, char** arguments) {
  CommandLine command_line;
  int next = 1;
  if (next < argument_count) {
    const std::string_view first = arguments[next];
    if (first == "--help") {
      command_line.request = Request::help;
    } else if (first == "--version") {
      command_line.request = Request::version;
    } else if (first == "--report") {
      command_line.report = ReportForm::text;
      next += 1;
    } else if (first == "--report=json") {
      command_line.report = ReportForm::json;
      next += 1;
    }
  }
  if (next < argument_count && std::string_view(arguments[next]) == "--") {
    next += 1;
  }
  if (next < argument_count) {
    command_line.input_path = arguments[next];
  }
  return command_line;
}

// One run at a time, and the conversion's blocks are too large for the
// stack. The account is built by the compiler (constinit): no code clears it
// when the program starts.
Conversion conversion;
constinit ConversionAccount account;

void print_report(ReportForm form, const char* input_path) {
  std::string report;
  if (form == ReportForm::json) {
    write_account_json(account, report);
    report += '\n';
  } else {
    write_account_report(account, input_path, report);
  }
  platform::print_to_standard_error(report);
}

// Their text is all that --help and --version do: lost, they failed.
int answer(Request request) {
  std::string text(request == Request::help ? help_text : version_text);
  if (request == Request::help) {
    text += platform::where_the_manual_is();
  }
  if (platform::print(text)) {
    return 0;
  }
  platform::print_to_standard_error(output_lost_text);
  return 1;
}

int convert_file(int input, const char* input_path, ReportForm report) {
  start_conversion(conversion, input_path, report == ReportForm::none ? nullptr : &account);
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
  const CommandLine command_line = read_command_line(argument_count, arguments);
  if (command_line.request != Request::convert) {
    return answer(command_line.request);
  }
  if (command_line.input_path == nullptr) {
    const char* invoked_as = argument_count > 0 && arguments[0] != nullptr ? arguments[0] : "mess2pelagon";
    platform::print_with_argument(usage_before_name, invoked_as, usage_after_name);
    return 1;
  }
  const char* input_path = command_line.input_path;
  const int input = platform::open_input(input_path);
  if (input == platform::no_file) {
    // Nothing is reported of an input that could not be opened.
    start_conversion(conversion, input_path);
    return exit_status(finish_input(conversion, InputEnd::not_opened));
  }
  const int status = convert_file(input, input_path, command_line.report);
  platform::close_file(input);
  if (command_line.report != ReportForm::none) {
    print_report(command_line.report, input_path);
  }
  return status;
}
