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

#include "conversion_state.h"
#include "line_reader.h"

struct ConversionAccount;

// What each call answers. Once it has ended, every file is closed and every
// message printed; later calls change nothing and answer the same.
enum class ConversionStatus {
  more_input,
  converted,  // exit status 0
  failed,     // exit status 1
};

int exit_status(ConversionStatus status);

// How the input ended: read to its end, a read that failed, or none of it
// read, for it could not be opened (only before any input was added; after,
// it is a read that failed).
enum class InputEnd { complete, read_failed, not_opened };

// Half a megabyte, most of it the input block and the output buffer: a
// driver keeps it in static storage, never on the stack.
// Its fields are the conversion's own: a driver goes through the calls below.
struct Conversion {
  ConversionState state;
  LineReader reader;
  const char* input_name = "";  // as messages show it
  ConversionStatus status = ConversionStatus::more_input;
  ConversionAccount* account = nullptr;
  // The run stopped at a line on an error, and the account reads on alone.
  bool reading_past_stop = false;
};

// Every initial value of a run is the one its struct gives. `input_name`
// must outlive the conversion; so must `account`, which, when given, is
// started anew and kept through the run.
void start_conversion(Conversion& conversion, const char* input_name, ConversionAccount* account = nullptr);

// When the run stops at a line on an error (a section's file not created or
// not written whole), it has printed its message and writes nothing more;
// an account, when one is kept, reads the rest of the input all the same,
// for the sections never reached, so that the run asks for more input and
// fails at the input's end. Without an account, it ends there.

// Where the next input goes; add_input then takes the `count` bytes written
// at its start (at most its size). Empty once the conversion has ended.
std::span<char> input_space(Conversion& conversion);
ConversionStatus add_input(Conversion& conversion, std::size_t count);

// Hands over the whole of `input`, a block at a time, for a driver that
// holds its input already; the conversion may end before all of it is taken
// (at a 0x1A, or at an error). Finish with finish_input.
ConversionStatus add_input_from(Conversion& conversion, std::span<const char> input);

// No more input will come. After a failed read the unfinished last line is
// dropped and the run fails with the read error's message; an input not
// opened fails with the message the program gives for it.
ConversionStatus finish_input(Conversion& conversion, InputEnd input_end);

// What the last call answered.
ConversionStatus conversion_status(const Conversion& conversion);
