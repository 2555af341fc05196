#include "line_reader.h"

#include <bit>
#include <cstring>
#include <new>

#include "byte_scan.h"

namespace {

// Scans the next 64 bytes of the block, or what is left of it. The first
// 0x1A ends the input: the block ends there, and nothing behind it is read.
void scan_chunk(LineReader& reader) {
  const std::size_t left = reader.end - reader.scanned;
  LineEnds found{};
  if (left >= 64) {
    found = find_line_ends(reader.block + reader.scanned);
  } else {
    // The last bytes are scanned from a copy: nothing behind them is read.
    char last[64] = {};
    std::memcpy(last, reader.block + reader.scanned, left);
    found = find_line_ends(last);
  }
  reader.chunk = reader.scanned;
  reader.scanned += left < 64 ? left : 64;
  if (found.text_ends != 0) {
    const auto text_end = static_cast<unsigned>(std::countr_zero(found.text_ends));
    found.line_feeds &= (std::uint64_t{1} << text_end) - 1;
    reader.end = reader.chunk + text_end;
    reader.scanned = reader.end;
    reader.input_ended = true;
    reader.ended_at_mark = true;
  }
  reader.line_ends = found.line_feeds;
}

// The next max_line_length characters, or what is left if fewer.
std::string_view take_piece(LineReader& reader) {
  const std::size_t available = reader.end - reader.start;
  const std::size_t length = available < max_line_length ? available : max_line_length;
  const std::string_view piece(reader.block + reader.start, length);
  reader.start += length;
  return piece;
}

}  // namespace

void start_reading(LineReader& reader) { ::new (static_cast<void*>(&reader)) LineReader; }

bool next_line(LineReader& reader, std::string_view& line) {
  for (;;) {
    if (reader.line_ends != 0) {
      const std::size_t line_end = reader.chunk + static_cast<std::size_t>(std::countr_zero(reader.line_ends));
      const char* text = reader.block + reader.start;
      const std::size_t length = line_end - reader.start;
      const std::size_t content = length > 0 && text[length - 1] == '\r' ? length - 1 : length;
      if (content >= max_line_length) {
        // Too long, or its line feed would be character 1024: a piece.
        line = take_piece(reader);
        return true;
      }
      line = std::string_view(text, content);
      reader.start = line_end + 1;
      reader.line_ends &= reader.line_ends - 1;
      return true;
    }
    // No line end within the longest line: a piece, before scanning further.
    if (reader.scanned - reader.start > max_line_length) {
      line = take_piece(reader);
      return true;
    }
    if (reader.scanned < reader.end) {
      scan_chunk(reader);
      continue;
    }
    if (!reader.input_ended || reader.start == reader.end) {
      return false;
    }
    line = take_piece(reader);
    return true;
  }
}

// What is left holds no line end and is shorter than a line: it moves to the
// front of the block. Lines are handed out as views into the block, so it
// moves only when the next line is not wholly in it.
std::span<char> input_space(LineReader& reader) {
  const std::size_t left = reader.end - reader.start;
  if (reader.start == 0) {
    return {reader.block + left, sizeof reader.block - left};
  }
  reader.block_offset += reader.start;
  std::memmove(reader.block, reader.block + reader.start, left);
  reader.start = 0;
  reader.end = left;
  reader.scanned = left;
  return {reader.block + left, sizeof reader.block - left};
}

void add_input(LineReader& reader, std::size_t count) { reader.end += count; }

void end_input(LineReader& reader, bool read_failed) {
  reader.input_ended = true;
  reader.read_failed = read_failed;
  if (read_failed) {
    reader.start = reader.end;
  }
}

EndMark end_mark(const LineReader& reader) {
  if (!reader.ended_at_mark) {
    return {};
  }
  return {true, reader.block_offset + reader.end, reader.end == 0 || reader.block[reader.end - 1] == '\n'};
}

bool is_piece(const LineReader& reader, std::string_view line) {
  return line.size() == max_line_length && !all_lines_taken(reader);
}
