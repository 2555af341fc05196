#include "numbers.h"

#include <cstring>

namespace {

constexpr char hex_digits[] = "0123456789ABCDEF";

// Two decimal digits at a time: "00" "01" ... "99".
constexpr char digit_pairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

int hex_digit_value(char c) {
  if (c >= '0' && c <= '9') {
    return c - '0';
  }
  if (c >= 'a' && c <= 'f') {
    return c - 'a' + 10;
  }
  if (c >= 'A' && c <= 'F') {
    return c - 'A' + 10;
  }
  return -1;
}

bool is_input_space(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Reads one number at `pos` and moves `pos` behind it. On failure `pos` is
// left anywhere; the caller stops reading.
bool read_hex(std::string_view text, std::size_t& pos, std::uint32_t& number) {
  while (pos < text.size() && is_input_space(text[pos])) {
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
  for (int digit = 0; pos < text.size() && (digit = hex_digit_value(text[pos])) >= 0; ++pos) {
    value = (value << 4) | static_cast<std::uint32_t>(digit);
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
  std::size_t length = 1;
  for (std::uint32_t rest = number >> 4; rest != 0; rest >>= 4) {
    ++length;
  }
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
