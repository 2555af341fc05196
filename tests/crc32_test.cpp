/*
 * Checks crc32_update against CRC-32 computed one bit at a time. It also checks that passing a
 * first piece's result as the starting value for the rest gives the CRC of the whole text.
 */
#include "crc32.h"

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

namespace {

std::uint32_t crc_of(const std::string& text, std::uint32_t crc = 0) {
  return crc32_update(crc, reinterpret_cast<const unsigned char*>(text.data()), text.size());
}

// The CRC as it is defined, a bit at a time.
std::uint32_t bitwise_crc(const std::string& text) {
  std::uint32_t crc = 0xFFFFFFFFU;
  for (const char c : text) {
    crc ^= static_cast<unsigned char>(c);
    for (int bit = 0; bit < 8; ++bit) {
      // 0xEDB88320 is the reflected CRC-32 polynomial: shift right, and fold it in when a set low
      // bit falls out.
      crc = (crc & 1U) != 0 ? 0xEDB88320U ^ (crc >> 1) : crc >> 1;
    }
  }
  return ~crc;
}

std::string every_byte_value(std::size_t length) {
  std::string text;
  for (std::size_t i = 0; i < length; ++i) {
    // 37 is odd, so any 256 consecutive values of i give every byte value once, for example 11, 48
    // and 85 for i of 0, 1 and 2; lengths up to 300 therefore hold them all.
    text += static_cast<char>((i * 37 + 11) % 256);
  }
  return text;
}

TEST(Crc32, IsTheZipCrcOfEveryLengthAroundItsEightByteSteps) {
  EXPECT_EQ(crc_of("123456789"), 0xCBF43926U);
  EXPECT_EQ(crc_of(""), 0U);
  for (std::size_t length = 0; length <= 300; ++length) {
    const std::string text = every_byte_value(length);
    ASSERT_EQ(crc_of(text), bitwise_crc(text)) << length << " bytes";
  }
}

TEST(Crc32, TakenInPiecesIsTheWholeFilesCrc) {
  const std::string text = every_byte_value(1000);
  for (std::size_t split = 0; split <= text.size(); split += 7) {
    ASSERT_EQ(crc_of(text.substr(split), crc_of(text.substr(0, split))), crc_of(text)) << "split at " << split;
  }
}

}  // namespace
