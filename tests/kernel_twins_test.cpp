// The fast kernels against their plain twins, in one binary, on random bytes
// drawn from the ones each kernel tells apart and on their neighbours:
// the SSE2 scanner and the byte-at-a-time one; the copy of an action's plain
// digits and the reading and formatting of its numbers.
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "byte_scan_plain.h"
#ifdef __SSE2__
#include "byte_scan_sse2.h"
#endif
#include "numbers.h"

namespace {

std::string random_bytes(std::mt19937& random, std::string_view alphabet, std::size_t size) {
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  std::string bytes(size, '\0');
  for (char& byte : bytes) {
    byte = alphabet[pick(random)];
  }
  return bytes;
}

// A fixed seed: a failure names its round, and the next run meets it again.
std::mt19937 seeded_random() {
  return std::mt19937(2026);  // NOLINT(cert-msc32-c,cert-msc51-cpp)
}

using namespace std::string_view_literals;
// Line ends and their neighbours in value (one bit apart), and bytes above 0x7F.
constexpr std::string_view line_bytes = "\n\x1A\r\x0B\x1B\x0A\x8A\x9A\xFF a\0"sv;
// Digits of both cases and every byte that borders them or that the reader
// of numbers treats apart.
constexpr std::string_view window_bytes = "0123456789abcdefABCDEF0000==xX+- \t\r\n\v\f/:@G`g\0\x80\xB0\xC6\xFF"sv;

#ifdef __SSE2__

TEST(KernelTwins, LineEndsOfSse2AndPlainAgree) {
  std::mt19937 random = seeded_random();
  for (int round = 0; round < 100000; ++round) {
    const std::string chunk = random_bytes(random, line_bytes, 64);
    const LineEnds fast = find_line_ends_sse2(chunk.data());
    const LineEnds plain = find_line_ends_plain(chunk.data());
    ASSERT_EQ(fast.line_feeds, plain.line_feeds) << "round " << round;
    ASSERT_EQ(fast.text_ends, plain.text_ends) << "round " << round;
  }
}

// The block lies in a longer buffer: a match at each of its 64 positions,
// and one just behind it, which neither twin may see.
TEST(KernelTwins, LineEndsOfSse2AndPlainAgreeAtEveryPositionAndJustBehind) {
  for (const char match : {'\n', end_of_text}) {
    for (std::size_t position = 0; position <= 64; ++position) {
      std::string buffer(128, '\x0B');
      buffer[position] = match;
      const LineEnds fast = find_line_ends_sse2(buffer.data());
      const LineEnds plain = find_line_ends_plain(buffer.data());
      ASSERT_EQ(fast.line_feeds, plain.line_feeds) << "byte " << int{match} << " at " << position;
      ASSERT_EQ(fast.text_ends, plain.text_ends) << "byte " << int{match} << " at " << position;
    }
    // Every byte behind the block a match, none in it.
    std::string buffer(64, 'a');
    buffer.append(64, match);
    const LineEnds plain = find_line_ends_plain(buffer.data());
    EXPECT_EQ(plain.line_feeds | plain.text_ends, 0U) << "byte " << int{match} << " behind the block";
    EXPECT_EQ(find_line_ends_sse2(buffer.data()).line_feeds, plain.line_feeds);
    EXPECT_EQ(find_line_ends_sse2(buffer.data()).text_ends, plain.text_ends);
  }
}

TEST(KernelTwins, HexClassesOfSse2AndPlainAgree) {
  std::mt19937 random = seeded_random();
  for (int round = 0; round < 100000; ++round) {
    // Every byte value in the first rounds, then the ones that matter.
    std::string text(16, '\0');
    if (round < 256) {
      text.assign(16, static_cast<char>(round));
    } else {
      text = random_bytes(random, window_bytes, 16);
    }
    const HexClasses fast = class_hex_digits_sse2(text.data());
    const HexClasses plain = class_hex_digits_plain(text.data());
    ASSERT_EQ(fast.hex_digits, plain.hex_digits) << "round " << round;
    ASSERT_EQ(fast.zeros, plain.zeros) << "round " << round;
    ASSERT_EQ(fast.upper[0], plain.upper[0]) << "round " << round;
    ASSERT_EQ(fast.upper[1], plain.upper[1]) << "round " << round;
  }
}

#endif

// Windows of plain digits, which the copy takes, and everything near them,
// which it must leave to the reader.
TEST(KernelTwins, CopiedHexPairsEqualReadAndFormattedOnes) {
  std::mt19937 random = seeded_random();
  std::uniform_int_distribution<int> digits(0, 9);
  int pairs = 0;
  for (int round = 0; round < 200000; ++round) {
    std::string text = random_bytes(random, window_bytes, 16);
    if (round % 2 == 0) {
      // The usual form: digits, "=", digits, in every split of the window.
      const int address_digits = 1 + digits(random) % 8;
      for (int i = 0; i < 16; ++i) {
        text[static_cast<std::size_t>(i)] = "0123456789abcdefABCDEF"[(digits(random) * 7 + i) % 22];
      }
      text[static_cast<std::size_t>(address_digits)] = '=';
    }
    char fast[hex_pair_room + 8] = {};
    char plain[hex_pair_room + 8] = {};
    const std::size_t fast_length = write_hex_pair(text, fast);
    const std::size_t plain_length = write_hex_pair_by_reading(text, plain);
    ASSERT_EQ(std::string_view(fast, fast_length), std::string_view(plain, plain_length))
        << "round " << round << ": " << testing::PrintToString(text);
    pairs += fast_length != 0 ? 1 : 0;
  }
  // Most rounds give a pair: the answers compared are seldom empty.
  EXPECT_GT(pairs, 80000);
}

}  // namespace
