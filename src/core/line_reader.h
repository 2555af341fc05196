// Splits the input into lines under the line-end rules of the cheat files:
// CR LF is read as LF, a CR that no LF follows stays in the line, and the
// first byte 0x1A ends the input. A line longer than max_line_length
// characters (its line feed counted, after that translation) comes in pieces
// of max_line_length characters, each a line of its own.
//
// The reader owns no I/O: its caller hands it the input a block at a time,
// as the caller has it (the program from read(), the web page from the
// browser's reader), and a line cut in two by a block's end is finished by
// the next block.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

inline constexpr std::size_t max_line_length = 1023;

// The block is scanned 64 bytes at a time into a mask of its line ends, from
// which the lines are taken one bit after the other: no line's length is a
// loop to run or a branch to predict. A reader starts as its fields say.
struct LineReader {
  std::size_t start = 0;  // the unread bytes are block[start, end)
  std::size_t end = 0;
  std::size_t scanned = 0;  // block[.., scanned) has been scanned for line ends
  std::size_t chunk = 0;  // bit i of line_ends is block[chunk + i]
  std::uint64_t line_ends = 0;  // the line feeds of block[start, scanned)
  bool input_ended = false;
  bool read_failed = false;
  bool ended_at_mark = false;  // at a 0x1A, which stands at block[end]
  std::uint64_t block_offset = 0;  // where block[0] stands in the input
  char block[256 * 1024];
};

// A reader anew, its fields as the struct gives them; the block is left as it is.
void start_reading(LineReader& reader);

// Room for the next input bytes, behind the unread ones; add_input then
// takes the `count` bytes written at its start. Only while next_line returns
// false and the input has not ended. The unread bytes move to the front of
// the block the first time; asked again, it answers the same at no cost.
std::span<char> input_space(LineReader& reader);
void add_input(LineReader& reader, std::size_t count);

// No more input will come: the input ended, or reading it failed (then the
// unfinished last line is dropped and read_failed is set).
void end_input(LineReader& reader, bool read_failed);

// Where the input ended at a 0x1A, if it did: its offset in the input, and
// whether it begins a line.
struct EndMark {
  bool found = false;
  std::uint64_t offset = 0;
  bool at_line_start = false;
};
EndMark end_mark(const LineReader& reader);

// Whether the line that next_line gave last is a piece of a longer one. The
// last bytes of the input, as long as a piece and without a line feed, are
// a line of their own.
bool is_piece(const LineReader& reader, std::string_view line);

// Every line in hand has been taken and no more input will come.
inline bool all_lines_taken(const LineReader& reader) { return reader.input_ended && reader.start == reader.end; }

// The next line, its line feed (and the CR before it) left out. The view points
// into the reader's block and holds until input_space is next asked for room. False when every line in
// hand has been taken: then either the input has ended (input_ended) or it
// needs more (input_space).
bool next_line(LineReader& reader, std::string_view& line);
