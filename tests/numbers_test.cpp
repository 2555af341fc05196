#include "numbers.h"

#include <climits>
#include <cstdint>
#include <cstring>
#include <memory>
#include <random>
#include <string>

#include <gtest/gtest.h>

namespace {

std::string decimal(std::int32_t number) {
  char digits[max_decimal_length];
  return {digits, format_decimal(number, digits)};
}

std::string hex(std::uint32_t number) {
  char digits[max_hex_length];
  return {digits, format_hex(number, digits)};
}

TEST(FormatDecimal, WritesSignedNumbersWithoutPadding) {
  const struct {
    std::int32_t number;
    const char* text;
  } cases[] = {
      {0, "0"},         {7, "7"},           {10, "10"},           {99, "99"},
      {100, "100"},     {101, "101"},       {1009, "1009"},       {123456789, "123456789"},
      {-1, "-1"},       {-100, "-100"},     {INT32_MAX, "2147483647"}, {INT32_MIN, "-2147483648"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(decimal(c.number), c.text) << c.number;
  }
}

TEST(FormatHex, WritesUpperCaseDigitsWithoutLeadingZeros) {
  const struct {
    std::uint32_t number;
    const char* text;
  } cases[] = {
      {0, "0"}, {5, "5"}, {0xA, "A"}, {0xFF, "FF"}, {0x100, "100"}, {0x1F0123, "1F0123"},
      {0xABCDEF, "ABCDEF"}, {0x10000000, "10000000"}, {0xFFFFFFFF, "FFFFFFFF"},
      {0x9ABCDEF0, "9ABCDEF0"}, {0x1234567, "1234567"}, {0xF0F0F, "F0F0F"}, {0xA0000000, "A0000000"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(hex(c.number), c.text) << c.number;
  }
}

// Reading "%X=%X": how many numbers a window gives, and what they are.
struct HexPairCase {
  const char* window;
  int count;
  std::uint32_t first;
  std::uint32_t second;
};
const HexPairCase hex_pair_cases[] = {
    {"1F0123=05", 2, 0x1F0123, 0x05},
    {"F8F1=0A<", 2, 0xF8F1, 0x0A},
    {"1F0123=01", 2, 0x1F0123, 0x01},  // a four-digit value cut by the window
    {"ab=cd", 2, 0xAB, 0xCD},          // lower case
    {"0=0", 2, 0, 0},
    {" \t1=\r\n2", 2, 1, 2},           // blanks before either number
    {"\v\f3= 4", 2, 3, 4},
    {"1F=0x3", 2, 0x1F, 3},
    {"0X1F=0Xa", 2, 0x1F, 0xA},
    {"1F=-1", 2, 0x1F, 0xFFFFFFFF},
    {"-2=+5", 2, 0xFFFFFFFE, 5},
    {"123456789=1", 2, 0x23456789, 1},  // only the last eight digits count
    {"1F=5</act", 2, 0x1F, 5},
    {"1F =5", 1, 0x1F, 0},              // "=" must follow at once
    {"1F", 1, 0x1F, 0},
    {"1F=", 1, 0x1F, 0},
    {"1F=x", 1, 0x1F, 0},
    {"1F=-", 1, 0x1F, 0},               // a sign alone is no number
    {"1F=0x", 1, 0x1F, 0},              // nor is "0x" alone
    {"1F=0xG", 1, 0x1F, 0},
    {"", 0, 0, 0},
    {"=5", 0, 0, 0},
    {"0x=5", 0, 0, 0},
    {"+=5", 0, 0, 0},
    {"- 5=1", 0, 0, 0},
    {"G1=5", 0, 0, 0},
    // Every digit count of the usual "digits=digits" window, and the bytes
    // on either side of the digit and letter ranges.
    {"1234567=8", 2, 0x1234567, 8},
    {"9=fedcba9", 2, 9, 0xFEDCBA9},
    {"12345678=", 1, 0x12345678, 0},
    {"aBcDeF0=9", 2, 0xABCDEF0, 9},
    {"1=05x", 2, 1, 5},
    {"1=0", 2, 1, 0},
    {"1=2\x80", 2, 1, 2},
    {"1\xB1=2", 1, 1, 0},   // 0xB1 is "1" with the high bit set: no digit
    {"A\xC1=2", 1, 0xA, 0},  // 0xC1 likewise "A"
    {"/=1", 0, 0, 0},
    {":=1", 0, 0, 0},
    {"@=1", 0, 0, 0},
    {"`=1", 0, 0, 0},
    {"g=1", 0, 0, 0},
    {"1=G", 1, 1, 0},
    // Leading zeros, which the writer cuts
    {"0001f=00<", 2, 0x1F, 0},
    {"0000000=0", 2, 0, 0},
    {"0=0000000", 2, 0, 0},
    {"00a=0B0</", 2, 0xA, 0xB0},
    {"1=00x5</a", 2, 1, 0},
    {"1=0x5</ac", 2, 1, 5},
    {"1=0X</act", 1, 1, 0},
};
TEST(ReadHexPair, FollowsTheRulesOfFormattedInput) {
  for (const auto& c : hex_pair_cases) {
    std::uint32_t first = 0;
    std::uint32_t second = 0;
    EXPECT_EQ(read_hex_pair(c.window, first, second), c.count) << c.window;
    EXPECT_EQ(first, c.first) << c.window;
    EXPECT_EQ(second, c.second) << c.window;
  }
}

std::string written_pair(std::string_view text) {
  char written[hex_pair_room];
  return {written, write_hex_pair(text, written)};
}

// Each window alone, and (when it fills the window) with the rest of an
// action line behind it, long enough for the bytes to be classed at once.
TEST(WriteHexPair, WritesTheNumbersTheWindowGives) {
  for (const auto& c : hex_pair_cases) {
    const std::string window = c.window;
    if (window.size() > action_window_size) {
      continue;  // longer than any action's window
    }
    const std::string expected = c.count == 2 ? hex(c.first) + ":" + hex(c.second) : "";
    EXPECT_EQ(written_pair(window), expected) << window;
    if (window.size() == action_window_size) {
      EXPECT_EQ(written_pair(window + "</action>"), expected) << window;
      EXPECT_EQ(written_pair(window + "1234567"), expected) << window;
    }
  }
}

// Windows of the usual shape, digits "=" digits with many zeros and letters of
// both cases, and windows of random bytes, each followed by random bytes
// (digits among them, which must not count): the copy of the digits must give
// what reading the numbers and formatting them gives, and stay in its room.
TEST(WriteHexPair, CopiesWhatReadingAndFormattingGive) {
  std::mt19937 random(2026);  // NOLINT(cert-msc32-c,cert-msc51-cpp): the same windows in every run
  const std::string digits = "0000123456789abcdefABCDEF";
  const std::string others = "=xX+- \t<G\x80";
  const auto random_byte = [&] {
    return random() % 4 == 0 ? others[random() % others.size()] : digits[random() % digits.size()];
  };
  for (int round = 0; round < 50000; ++round) {
    std::string window(action_window_size, ' ');
    for (char& c : window) {
      c = random_byte();
    }
    if (round % 2 == 0) {
      for (char& c : window) {
        c = digits[random() % digits.size()];
      }
      window[1 + random() % 7] = '=';
      window[8 - random() % 3] = random() % 2 == 0 ? '<' : 'x';
    }
    std::string text = window;
    for (std::size_t rest = random() % 12; rest > 0; --rest) {
      text += random_byte();
    }
    std::uint32_t first = 0;
    std::uint32_t second = 0;
    const std::string expected = read_hex_pair(window, first, second) == 2 ? hex(first) + ":" + hex(second) : "";
    char written[hex_pair_room + 8];
    std::memset(written, '#', sizeof written);
    const std::size_t length = write_hex_pair(text, written);
    ASSERT_EQ(std::string(written, length), expected) << text;
    ASSERT_EQ(std::string(written + hex_pair_room, 8), "########") << text;
  }
}

TEST(ReadHexPair, LeavesUnreadFieldsAsTheyWere) {
  std::uint32_t first = 0x111;
  std::uint32_t second = 0x222;
  EXPECT_EQ(read_hex_pair("zz", first, second), 0);
  EXPECT_EQ(first, 0x111U);
  EXPECT_EQ(second, 0x222U);
  EXPECT_EQ(read_hex_pair("5=", first, second), 1);
  EXPECT_EQ(first, 5U);
  EXPECT_EQ(second, 0x222U);
}

TEST(ReadHexPair, TreatsNulAsAnOrdinaryByte) {
  std::uint32_t first = 0;
  std::uint32_t second = 0;
  EXPECT_EQ(read_hex_pair(std::string_view("\0" "1=2", 4), first, second), 0);
  EXPECT_EQ(read_hex_pair(std::string_view("1=\0" "2", 4), first, second), 1);
}

// Each text in an allocation of exactly its size, so that a reader that
// looks one byte past its end (a blank skip that runs to the end, a sign or
// an "0x" there) reads outside it, which the sanitizers' builds stop at.
TEST(ReadHexPair, ReadsNothingPastTheEndOfItsText) {
  const std::string_view texts[] = {" ", "\t \v", "1", "1=", "1= \t", "1=+", "1=-", "1=0", "1=0x", " +0X",
                                    "12345678=", "1F0123=  ", "1F0123=0x", "1F0123456", "=", ""};
  for (const std::string_view text : texts) {
    SCOPED_TRACE(testing::PrintToString(std::string(text)));
    const auto allocation = std::make_unique<char[]>(text.size());
    std::memcpy(allocation.get(), text.data(), text.size());
    const std::string_view exact(allocation.get(), text.size());
    std::uint32_t first = 0;
    std::uint32_t second = 0;
    const int count = read_hex_pair(exact, first, second);
    char written[hex_pair_room];
    EXPECT_EQ(write_hex_pair(exact, written) != 0, count == 2);
    EXPECT_EQ(write_hex_pair_by_reading(exact, written) != 0, count == 2);
    // Nothing lies behind the window: the whole text means what it gives.
    EXPECT_EQ(read_action_meaning(exact), count == 2 ? ActionReading::as_meant : ActionReading::no_pair_meant);
  }
}

// The whole text, read with numbers of any length, against what the
// window of 9 gives: a pair cut by it, whether written wrong or not at all,
// is told from one written as meant and from a text that means no pair.
TEST(ReadActionMeaning, HoldsTheWindowToTheWholeText) {
  using enum ActionReading;
  const struct {
    std::string_view text;  // from the window's start
    ActionReading reading;
  } cases[] = {
      {"1F0123=05</action>", as_meant},
      {"1F0123=FFFF</action>", cut_by_window},
      {"1F01234=05</action>", cut_by_window},  // the value is read as 0
      {"1F0123=05AB", cut_by_window},
      {"1F0123=05 AB", as_meant},
      {"1F0123456=05", cut_by_window},  // no "=" in the window: nothing written
      {"1F01234567", no_pair_meant},
      {"1F012345 =05", no_pair_meant},  // "=" must follow the address at once
      {"1F=5 ABCD12", as_meant},
      {"1F=0000005F", cut_by_window},
      {"1F0123=0x5</action>", cut_by_window},  // the window splits "0x5": no value read there
      {"12345=0x1F</action>", cut_by_window},  // written 12345:1
      {"1F01=+0x12</action>", cut_by_window},  // written 1F01:1
      {"1F01=-0x12</action>", cut_by_window},  // written 1F01:FFFFFFFF
      {"1F0123=+0x12</action>", cut_by_window},  // written 1F0123:0
      {"1234567=0x5</action>", cut_by_window},  // written 1234567:0
      {"0x1F0123=05</action>", cut_by_window},
      {"1F0123=000</action>", as_meant},  // leading zeros change nothing
      {"1F0123=00005</action>", cut_by_window},
      {"1F=-1</action>", as_meant},  // minus one is written FFFFFFFF, as meant
      {"1F=-100000000</action>", cut_by_window},  // past 32 bits, however it is written
      {"1=0000000005", cut_by_window},
      {"1F=5</action>99", as_meant},  // what stands behind </action> is not its text
      {"1F0123=</action>", no_pair_meant},
      {"=1</action>", no_pair_meant},
      {"zz0123=05F", no_pair_meant},
      {"1F0123=-5F", cut_by_window},
      {"1F0123= 5F", cut_by_window},
      {"1F\xC3\xA9=05", no_pair_meant},
      {"", no_pair_meant},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(read_action_meaning(c.text), c.reading) << c.text;
  }
}

}  // namespace
