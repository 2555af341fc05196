// The entry of the converter: the command line, the one pass over the input
// and the dispatch of each line to the section and cheat-record handlers.
#pragma once

#include <cstdint>
#include <string_view>

#include "line_reader.h"
#include "output_file.h"

struct ConversionState {
  OutputFile output_file;
  std::int32_t cheat_number = 0;
  bool in_run_script = false;
  bool first_pair_written = false;
};

// The prefixes of the six line forms, each spelled here alone: the dispatch
// tests them, the handlers read what follows them.
inline constexpr std::string_view separator_prefix = "<cheat desc=\"-= ";
inline constexpr std::string_view cheat_prefix = "<cheat desc=\"";
inline constexpr std::string_view run_script_prefix = "<script state=\"run\">";
inline constexpr std::string_view action_prefix = "<action>";
inline constexpr std::string_view script_end_prefix = "</script>";
inline constexpr std::string_view cheat_end_prefix = "</cheat>";

// The six line forms. A separator also begins with the cheat-start prefix,
// so it is tested first.
enum class LineForm {
  none,
  section_separator,
  cheat_start,
  run_script_start,
  action,
  script_end,
  cheat_end,
};

// The line text: the line without the spaces and tabs that begin it.
std::string_view skip_blanks(std::string_view line);

LineForm classify_line(std::string_view line_text);

// One conversion, handed its input a block at a time by its caller: the
// program feeds it from the file, the web page from the browser's reader.
struct Conversion {
  ConversionState state;
  LineReader reader;
};

inline constexpr int needs_input = -1;

void start_conversion(Conversion& conversion);

// Converts the lines in hand. needs_input until the reader's input has ended
// or the run must stop; then the exit status, every file closed and every
// message printed (the path names the input in a read error's).
int continue_conversion(Conversion& conversion, const char* input_path);

// Converts the file named by arguments[1]; returns the exit status.
int run(int argument_count, char** arguments);
