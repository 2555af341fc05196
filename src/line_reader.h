// Splits the input into lines under the line-end rules of the cheat files:
// CR LF is read as LF, a CR that no LF follows stays in the line, and the
// first byte 0x1A ends the input. A line longer than max_line_length
// characters (its line feed counted, after that translation) comes in pieces
// of max_line_length characters, each a line of its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

inline constexpr std::size_t max_line_length = 1023;

// Bytes read into `into`, 0 at the end of the input, -1 on a read error.
using ReadFunction = long (*)(void* source, char* into, std::size_t capacity);

// The block is scanned 64 bytes at a time into a mask of its line ends, from
// which the lines are taken one bit after the other: no line's length is a
// loop to run or a branch to predict.
struct LineReader {
  ReadFunction read_block = nullptr;
  void* source = nullptr;
  std::size_t start = 0;  // the unread bytes are block[start, end)
  std::size_t end = 0;
  std::size_t scanned = 0;  // block[.., scanned) has been scanned for line ends
  std::size_t chunk = 0;  // bit i of line_ends is block[chunk + i]
  std::uint64_t line_ends = 0;  // the line feeds of block[start, scanned)
  bool input_ended = false;
  bool read_failed = false;
  char block[256 * 1024];
};

void start_reading(LineReader& reader, ReadFunction read_block, void* source);

// The next line, its line feed (and the CR before it) left out. The view points
// into the reader and holds until the next call. False at the end of the
// input or after a read error (then read_failed is set).
bool next_line(LineReader& reader, std::string_view& line);
