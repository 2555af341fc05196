#include "numbers.h"

#include <array>
#include <bit>
#include <cstring>

namespace {

constexpr char hex_digits[] = "0123456789ABCDEF";

// Two decimal digits at a time: "00" "01" ... "99".
constexpr char digit_pairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// What each byte is to the reader of "%X": a digit's value, blank, or other.
// A table, because this runs for every action line.
constexpr unsigned char blank = 16;
constexpr unsigned char other = 17;
constexpr auto byte_classes = [] {
  std::array<unsigned char, 256> classes{};
  for (unsigned c = 0; c < 256; ++c) {
    classes[c] = other;
  }
  for (unsigned c = 0; c < 10; ++c) {
    classes['0' + c] = static_cast<unsigned char>(c);
  }
  for (unsigned c = 0; c < 6; ++c) {
    classes['a' + c] = static_cast<unsigned char>(10 + c);
    classes['A' + c] = static_cast<unsigned char>(10 + c);
  }
  for (const char c : {' ', '\t', '\n', '\v', '\f', '\r'}) {
    classes[static_cast<unsigned char>(c)] = blank;
  }
  return classes;
}();

unsigned char byte_class(char c) { return byte_classes[static_cast<unsigned char>(c)]; }

// Reads one number at `pos` and moves `pos` behind it. On failure `pos` is
// left anywhere; the caller stops reading.
bool read_hex(std::string_view text, std::size_t& pos, std::uint32_t& number) {
  while (pos < text.size() && byte_class(text[pos]) == blank) {
    ++pos;
  }
  bool negative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    negative = text[pos] == '-';
    ++pos;
  }
  if (pos + 1 < text.size() && text[pos] == '0' && (text[pos + 1] == 'x' || text[pos + 1] == 'X')) {
    pos += 2;
  }
  const std::size_t digits_start = pos;
  std::uint32_t value = 0;
  for (unsigned char digit = 0; pos < text.size() && (digit = byte_class(text[pos])) < blank; ++pos) {
    value = (value << 4) | digit;
  }
  if (pos == digits_start) {
    return false;
  }
  number = negative ? 0U - value : value;
  return true;
}

}  // namespace

std::size_t format_decimal(std::int32_t number, char* into) {
  std::size_t length = 0;
  std::uint32_t magnitude = static_cast<std::uint32_t>(number);
  if (number < 0) {
    into[length++] = '-';
    magnitude = 0U - magnitude;
  }
  char digits[max_decimal_length] = {};
  std::size_t start = sizeof digits;
  while (magnitude >= 100) {
    const std::uint32_t pair = magnitude % 100;
    magnitude /= 100;
    start -= 2;
    std::memcpy(digits + start, digit_pairs + std::size_t{2} * pair, 2);
  }
  if (magnitude >= 10) {
    start -= 2;
    std::memcpy(digits + start, digit_pairs + std::size_t{2} * magnitude, 2);
  } else {
    digits[--start] = static_cast<char>('0' + magnitude);
  }
  std::memcpy(into + length, digits + start, sizeof digits - start);
  return length + sizeof digits - start;
}

std::size_t format_hex(std::uint32_t number, char* into) {
  const auto length = static_cast<std::size_t>((std::bit_width(number | 1U) + 3) / 4);
  for (std::size_t pos = length; pos > 0; --pos) {
    into[pos - 1] = hex_digits[number & 0xF];
    number >>= 4;
  }
  return length;
}

int read_hex_pair(std::string_view window, std::uint32_t& first, std::uint32_t& second) {
  std::size_t pos = 0;
  if (!read_hex(window, pos, first)) {
    return 0;
  }
  if (pos >= window.size() || window[pos] != '=') {
    return 1;
  }
  ++pos;
  return read_hex(window, pos, second) ? 2 : 1;
}
