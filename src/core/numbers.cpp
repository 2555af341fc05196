#include "numbers.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <numeric>

#include "byte_scan.h"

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

// std::byteswap is C++23; both compilers have the builtin.
std::uint64_t reverse_bytes(std::uint64_t word) { return __builtin_bswap64(word); }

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

namespace {

// A number as the whole text gives it, however long: its sign and its
// digits without leading zeros.
struct WholeNumber {
  bool negative = false;
  std::string_view digits;
};

// Reads one number at `pos` the way read_hex does, without a bound on its
// digits, and moves `pos` behind it.
bool read_whole_hex(std::string_view text, std::size_t& pos, WholeNumber& number) {
  while (pos < text.size() && byte_class(text[pos]) == blank) {
    ++pos;
  }
  number.negative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    number.negative = text[pos] == '-';
    ++pos;
  }
  if (pos + 1 < text.size() && text[pos] == '0' && (text[pos + 1] == 'x' || text[pos + 1] == 'X')) {
    pos += 2;
  }
  const std::size_t digits_start = pos;
  while (pos < text.size() && byte_class(text[pos]) < blank) {
    ++pos;
  }
  if (pos == digits_start) {
    return false;
  }
  std::size_t first_significant = digits_start;
  while (first_significant + 1 < pos && text[first_significant] == '0') {
    ++first_significant;
  }
  number.digits = text.substr(first_significant, pos - first_significant);
  return true;
}

// Whether `written` is what the number means: its digits fit 32 bits, and
// a minus sign gives the two's complement.
bool written_as_meant(const WholeNumber& number, std::uint32_t written) {
  if (number.digits.size() > max_hex_length) {
    return false;
  }
  const std::uint32_t magnitude =
      std::accumulate(number.digits.begin(), number.digits.end(), std::uint32_t{0},
                      [](std::uint32_t sum, char digit) { return (sum << 4) | byte_class(digit); });
  return (number.negative ? 0U - magnitude : magnitude) == written;
}

}  // namespace

ActionReading read_action_meaning(std::string_view text) {
  text = text.substr(0, text.find(action_suffix));
  std::size_t pos = 0;
  WholeNumber address;
  WholeNumber value;
  const bool pair_meant = read_whole_hex(text, pos, address) && pos < text.size() && text[pos] == '=' &&
                          read_whole_hex(text, ++pos, value);
  if (!pair_meant) {
    return ActionReading::no_pair_meant;
  }
  std::uint32_t written_address = 0;
  std::uint32_t written_value = 0;
  const bool pair_written = read_hex_pair(text.substr(0, action_window_size), written_address, written_value) == 2;
  return pair_written && written_as_meant(address, written_address) && written_as_meant(value, written_value)
             ? ActionReading::as_meant
             : ActionReading::cut_by_window;
}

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

// One nibble per byte, the most significant first in memory, turned into
// ASCII digits and stored at once: no loop and no branch on the length.
std::size_t format_hex(std::uint32_t number, char* into) {
  const auto length = static_cast<std::size_t>((std::bit_width(number | 1U) + 3) / 4);
  if constexpr (std::endian::native == std::endian::little) {
    std::uint64_t nibbles = number;
    nibbles = (nibbles | (nibbles << 16)) & 0x0000FFFF0000FFFFULL;
    nibbles = (nibbles | (nibbles << 8)) & 0x00FF00FF00FF00FFULL;
    nibbles = (nibbles | (nibbles << 4)) & 0x0F0F0F0F0F0F0F0FULL;
    nibbles = reverse_bytes(nibbles);
    // Each nibble above 9 gets the 7 that lies between '9' and 'A'.
    const std::uint64_t letters = ((nibbles + 0x0606060606060606ULL) >> 4) & 0x0101010101010101ULL;
    const std::uint64_t digits = nibbles + 0x3030303030303030ULL + letters * 7;
    const std::uint64_t kept = digits >> (8 * (max_hex_length - length));
    std::memcpy(into, &kept, sizeof kept);
    return length;
  }
  for (std::size_t pos = length; pos > 0; --pos) {
    into[pos - 1] = hex_digits[number & 0xF];
    number >>= 4;
  }
  return length;
}

namespace {

// The usual window, "<digits>=<digits>" in all of its 9 characters, copied
// as "<DIGITS>:<DIGITS>": upper case, leading zeros cut, which is what the
// two numbers give when formatted, without reading them. The 16 bytes from
// the window's start are classed at once, and the two runs of digits shifted
// out of the upper-cased words. Returns 0 for anything else (blanks, signs,
// "0x", long numbers, no "="), which is read as numbers.
std::size_t copy_plain_hex_pair(const char* window, char* into) {
  if (std::endian::native != std::endian::little) {
    return 0;
  }
  const HexClasses classes = class_hex_digits(window);
  const auto address_digits = static_cast<unsigned>(std::countr_one(classes.hex_digits));
  if (address_digits == 0 || address_digits > 7 || window[address_digits] != '=') {
    return 0;
  }
  // Digits behind the window do not count.
  const unsigned value_start = address_digits + 1;
  const unsigned value_digits = std::min(static_cast<unsigned>(std::countr_one(classes.hex_digits >> value_start)),
                                         static_cast<unsigned>(action_window_size) - value_start);
  const unsigned value_end = value_start + value_digits;
  if (value_digits == 0) {
    return 0;
  }
  // A lone "0" followed by "x" may begin "0x": the general reader decides.
  if (value_digits == 1 && window[value_start] == '0' && value_end < action_window_size &&
      (window[value_end] | 0x20) == 'x') {
    return 0;
  }
  const unsigned address_zeros =
      std::min(static_cast<unsigned>(std::countr_one(classes.zeros)), address_digits - 1);
  const unsigned value_zeros =
      std::min(static_cast<unsigned>(std::countr_one(classes.zeros >> value_start)), value_digits - 1);
  const unsigned value_from = value_start + value_zeros;  // 2 to 8
  const std::uint64_t address = classes.upper[0] >> (8 * address_zeros);
  // The value may end on the ninth byte, the first of upper[1]. The shift is
  // made in two steps, so that a value from byte 8 never shifts by 64.
  const std::uint64_t value =
      ((classes.upper[0] >> (8 * value_from - 8)) >> 8) | (classes.upper[1] << (8 * (8 - value_from)));
  const std::size_t address_length = address_digits - address_zeros;
  std::memcpy(into, &address, sizeof address);
  into[address_length] = ':';
  std::memcpy(into + address_length + 1, &value, sizeof value);
  return address_length + 1 + value_end - value_from;
}

}  // namespace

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

std::size_t write_hex_pair(std::string_view text, char* into) {
  if (text.size() >= hex_class_width) {
    const std::size_t copied = copy_plain_hex_pair(text.data(), into);
    if (copied != 0) {
      return copied;
    }
  }
  return write_hex_pair_by_reading(text, into);
}

std::size_t write_hex_pair_by_reading(std::string_view text, char* into) {
  const std::string_view window = text.substr(0, action_window_size);
  std::uint32_t address = 0;
  std::uint32_t value = 0;
  if (read_hex_pair(window, address, value) != 2) {
    return 0;
  }
  const std::size_t address_length = format_hex(address, into);
  into[address_length] = ':';
  return address_length + 1 + format_hex(value, into + address_length + 1);
}
