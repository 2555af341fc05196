// The scanner's searches, tested byte by byte at every position; the
// portable preset runs the same tests on the plain C++ twins.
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

// Every byte value at every position, among neighbours that are each class
// in turn: only the byte itself decides its bits and its upper-case form.
TEST(ClassHexDigits, ClassesEachByteOnItsOwn) {
  for (const char neighbour : {'0', 'a', '=', '\x80'}) {
    for (unsigned position = 0; position < 16; ++position) {
      for (unsigned value = 0; value < 256; ++value) {
        std::string text(16, neighbour);
        text[position] = static_cast<char>(value);
        const HexClasses classes = class_hex_digits(text.data());
        const bool decimal = value >= '0' && value <= '9';
        const bool letter = (value >= 'a' && value <= 'f') || (value >= 'A' && value <= 'F');
        const unsigned neighbour_digit = neighbour == '0' || neighbour == 'a' ? 0xFFFF : 0;
        const unsigned others = 0xFFFF & ~(1U << position);
        EXPECT_EQ(classes.hex_digits, (neighbour_digit & others) | ((decimal || letter) ? 1U << position : 0))
            << value << " at " << position;
        EXPECT_EQ(classes.zeros, (neighbour == '0' ? others : 0) | (value == '0' ? 1U << position : 0))
            << value << " at " << position;
        const auto upper = static_cast<unsigned char>(classes.upper[position / 8] >> (8 * (position % 8)));
        EXPECT_EQ(upper, value >= 'a' && value <= 'f' ? value - 0x20 : value) << value << " at " << position;
        const auto upper_neighbour =
            static_cast<unsigned char>(classes.upper[(position + 1) % 16 / 8] >> (8 * ((position + 1) % 8)));
        EXPECT_EQ(upper_neighbour, neighbour == 'a' ? 'A' : static_cast<unsigned char>(neighbour));
      }
    }
  }
}

}  // namespace
