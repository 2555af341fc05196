#include "line_reader.h"

#include <cstring>

#include "byte_scan.h"

namespace {

// Moves what is left to the front of the block and reads behind it. Lines are
// handed out as views into the block, so it moves only when the next line is
// not wholly in it.
void refill(LineReader& reader) {
  const std::size_t left = reader.end - reader.start;
  std::memmove(reader.block, reader.block + reader.start, left);
  reader.start = 0;
  reader.end = left;
  const long got = reader.read_block(reader.source, reader.block + left, sizeof reader.block - left);
  if (got <= 0) {
    reader.input_ended = true;
    reader.read_failed = got < 0;
    return;
  }
  reader.end = left + static_cast<std::size_t>(got);
}

}  // namespace

void start_reading(LineReader& reader, ReadFunction read_block, void* source) {
  reader.read_block = read_block;
  reader.source = source;
  reader.start = 0;
  reader.end = 0;
  reader.input_ended = false;
  reader.read_failed = false;
}

bool next_line(LineReader& reader, std::string_view& line) {
  for (;;) {
    const char* text = reader.block + reader.start;
    const std::size_t available = reader.end - reader.start;
    // One byte past the longest line tells whether a CR there ends the line.
    const std::size_t scan = available < max_line_length + 1 ? available : max_line_length + 1;
    const std::size_t line_end = find_line_end(text, scan);
    if (line_end < scan && text[line_end] == end_of_text) {
      // Nothing behind the first 0x1A is read: the input ends there.
      reader.end = reader.start + line_end;
      reader.input_ended = true;
      continue;
    }
    if (line_end < scan) {
      const bool carriage_return = line_end > 0 && text[line_end - 1] == '\r';
      const std::size_t content = carriage_return ? line_end - 1 : line_end;
      if (content < max_line_length) {
        line = std::string_view(text, content);
        reader.start += line_end + 1;
        return true;
      }
      // The line feed would be character 1024: it begins the next piece.
      line = std::string_view(text, max_line_length);
      reader.start += max_line_length;
      return true;
    }
    if (available > max_line_length || (reader.input_ended && available > 0)) {
      const std::size_t length = available < max_line_length ? available : max_line_length;
      line = std::string_view(text, length);
      reader.start += length;
      return true;
    }
    if (reader.input_ended) {
      return false;
    }
    refill(reader);
    if (reader.read_failed) {
      return false;
    }
  }
}
