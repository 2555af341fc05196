// The scanner's two searches, tested byte by byte at every position; the
// portable preset runs the same tests on the plain C++ line-end search.
#include "byte_scan.h"

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

namespace {

std::uint64_t bit(unsigned position) { return std::uint64_t{1} << position; }

TEST(FindLineEnds, MarksLineFeedsAndTextEndsAtEveryPosition) {
  for (unsigned feed = 0; feed < 64; ++feed) {
    for (unsigned text_end = 0; text_end < 64; text_end += 7) {
      // Bytes that differ from the two in one bit only must not count.
      std::string chunk(64, '\x8A');
      for (unsigned i = 0; i < 64; i += 3) {
        chunk[i] = '\x0B';
      }
      chunk[1] = '\x1B';
      chunk[2] = '\x9A';
      chunk[5] = '\r';
      chunk[feed] = '\n';
      if (text_end != feed) {
        chunk[text_end] = '\x1A';
      }
      const LineEnds found = find_line_ends(chunk.data());
      EXPECT_EQ(found.line_feeds, bit(feed)) << "line feed at " << feed;
      EXPECT_EQ(found.text_ends, text_end != feed ? bit(text_end) : 0) << "0x1A at " << text_end;
    }
  }
  const std::string feeds(64, '\n');
  EXPECT_EQ(find_line_ends(feeds.data()).line_feeds, ~std::uint64_t{0});
  const std::string ends(64, '\x1A');
  EXPECT_EQ(find_line_ends(ends.data()).text_ends, ~std::uint64_t{0});
}

// The text lies in a longer buffer whose bytes behind it are blanks: the
// count must stop at the text's end, whatever its length and indent.
TEST(CountBlanks, CountsSpacesAndTabsUpToTheFirstOtherByte) {
  for (std::size_t size = 0; size <= 40; ++size) {
    for (std::size_t blanks = 0; blanks <= size; ++blanks) {
      for (const char other : {'<', '\r', '\f', '\0', '\xA0'}) {
        std::string buffer(64, ' ');
        for (std::size_t i = 0; i < blanks; ++i) {
          buffer[i] = i % 3 == 1 ? '\t' : ' ';
        }
        for (std::size_t i = blanks; i < size; ++i) {
          buffer[i] = i == blanks ? other : 'x';
        }
        EXPECT_EQ(count_blanks(buffer.data(), size), blanks) << size << " bytes, " << blanks << " blanks";
      }
    }
  }
}

}  // namespace
