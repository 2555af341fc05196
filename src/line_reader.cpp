#include "line_reader.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace {

constexpr char end_of_text = 0x1A;

// Lines are short, so a call to memchr per line costs more than the search:
// this looks at eight bytes at a time, inline.
const char* find_line_feed(const char* text, std::size_t size) {
  constexpr std::uint64_t ones = 0x0101010101010101ULL;
  constexpr std::uint64_t highs = 0x8080808080808080ULL;
  constexpr std::uint64_t line_feeds = ones * '\n';
  std::size_t pos = 0;
  if constexpr (std::endian::native == std::endian::little) {
    for (; pos + 8 <= size; pos += 8) {
      std::uint64_t word = 0;
      std::memcpy(&word, text + pos, 8);
      word ^= line_feeds;
      // Exact for the lowest matching byte, which is the one wanted.
      const std::uint64_t zero_bytes = (word - ones) & ~word & highs;
      if (zero_bytes != 0) {
        return text + pos + static_cast<std::size_t>(std::countr_zero(zero_bytes) / 8);
      }
    }
  }
  for (; pos < size; ++pos) {
    if (text[pos] == '\n') {
      return text + pos;
    }
  }
  return nullptr;
}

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
  char* fresh = reader.block + left;
  const auto* stop = static_cast<char*>(std::memchr(fresh, end_of_text, static_cast<std::size_t>(got)));
  if (stop != nullptr) {
    reader.end = left + static_cast<std::size_t>(stop - fresh);
    reader.input_ended = true;
  } else {
    reader.end = left + static_cast<std::size_t>(got);
  }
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
    const char* line_feed = find_line_feed(text, scan);
    if (line_feed != nullptr) {
      const auto length = static_cast<std::size_t>(line_feed - text);
      const bool carriage_return = length > 0 && text[length - 1] == '\r';
      const std::size_t content = carriage_return ? length - 1 : length;
      if (content < max_line_length) {
        line = std::string_view(text, content);
        reader.start += length + 1;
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
