// The conversion of one input: the one pass over its lines, each handed to
// the section or cheat-record handler of its form. The conversion owns no
// I/O of its input: whoever drives it (the program's file loop, the page's
// entry, the tests) hands it the input a block at a time, as zlib's inflate
// and expat's parser take theirs, and every call answers with a status.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "conversion_account.h"
#include "line_reader.h"
#include "output_file.h"

struct ConversionState {
  OutputFile output_file;
  std::int32_t cheat_number = 0;
  bool in_run_script = false;
  bool first_pair_written = false;
  bool section_refused = false;  // the run ended at a section's file not made
};

// The prefixes of the six line forms, each spelled here alone: the dispatch
// tests them, the handlers read what follows them.
inline constexpr std::string_view separator_prefix = "<cheat desc=\"-= ";
inline constexpr std::string_view cheat_prefix = "<cheat desc=\"";
inline constexpr std::string_view run_script_prefix = "<script state=\"run\">";
inline constexpr std::string_view action_prefix = "<action>";
inline constexpr std::string_view script_end_prefix = "</script>";
inline constexpr std::string_view cheat_end_prefix = "</cheat>";

// What ends a section's name and a cheat's description.
inline constexpr std::string_view separator_terminator = " =-\"/>";
inline constexpr std::string_view cheat_terminator = "\">";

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

// What each call answers. Once it has ended, every file is closed and every
// message printed; later calls change nothing and answer the same.
enum class ConversionStatus {
  more_input,
  converted,  // exit status 0
  failed,     // exit status 1
};

int exit_status(ConversionStatus status);

enum class InputEnd { complete, read_failed };

// Half a megabyte, most of it the input block and the output buffer: a
// driver keeps it in static storage, never on the stack.
struct Conversion {
  ConversionState state;
  LineReader reader;
  const char* input_name = "";  // as messages show it
  ConversionStatus status = ConversionStatus::more_input;
  ConversionAccount* account = nullptr;
};

// Every initial value of a run is the one its struct gives. `input_name`
// must outlive the conversion; so must `account`, which, when given, is
// started anew and kept through the run.
void start_conversion(Conversion& conversion, const char* input_name, ConversionAccount* account = nullptr);

// Where the next input goes; add_input then takes the `count` bytes written
// at its start (at most its size). Empty once the conversion has ended.
std::span<char> input_space(Conversion& conversion);
ConversionStatus add_input(Conversion& conversion, std::size_t count);

// No more input will come. After a failed read the unfinished last line is
// dropped and the run fails with the read error's message.
ConversionStatus finish_input(Conversion& conversion, InputEnd input_end);
