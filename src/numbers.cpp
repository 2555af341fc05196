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

constexpr std::uint64_t byte_ones = 0x0101010101010101ULL;
constexpr std::uint64_t byte_highs = 0x8080808080808080ULL;

// The high bit of each byte that lies in [low, high]; bytes of 0x80 and
// above never do. Each byte is compared on its own, without carries.
std::uint64_t bytes_in_range(std::uint64_t word, unsigned char low, unsigned char high) {
  const std::uint64_t seven_bits = word & ~byte_highs;
  const std::uint64_t at_least_low = seven_bits + byte_ones * (0x80U - low);
  const std::uint64_t above_high = seven_bits + byte_ones * (0x7FU - high);
  return at_least_low & ~above_high & ~word & byte_highs;
}

// The high bits of the 8 bytes gathered into bits 0 to 7: each moves by a
// different power of two, and no two meet.
unsigned gather_high_bits(std::uint64_t marks) {
  return static_cast<unsigned>(((marks >> 7) * 0x0102040810204080ULL) >> 56);
}

// The 8 digit values (one per byte, 0 to 15) as the 8 nibbles of a number,
// the first byte the most significant.
std::uint64_t packed_nibbles(std::uint64_t values) {
  std::uint64_t nibbles = reverse_bytes(values);
  nibbles = (nibbles | (nibbles >> 4)) & 0x00FF00FF00FF00FFULL;
  nibbles = (nibbles | (nibbles >> 8)) & 0x0000FFFF0000FFFFULL;
  return (nibbles | (nibbles >> 16)) & 0x00000000FFFFFFFFULL;
}

// The usual window, "<digits>=<digits>" in all of its 9 characters, read
// with a few operations on whole words: the bytes are classed at once into a
// mask of digits, and the 9 digit values packed into one number, from which
// both numbers are shifted out. False for anything else (blanks, signs,
// "0x", long numbers, no "="), which the general reader takes.
bool read_plain_hex_pair(std::string_view window, std::uint32_t& first, std::uint32_t& second) {
  if (std::endian::native != std::endian::little || window.size() != action_window_size) {
    return false;
  }
  std::uint64_t word = 0;
  std::memcpy(&word, window.data(), sizeof word);
  const auto last = static_cast<unsigned char>(window[8]);
  const unsigned last_class = byte_classes[last];
  const std::uint64_t digit_bytes =
      bytes_in_range(word, '0', '9') | bytes_in_range(word | (byte_ones * 0x20), 'a', 'f');
  const unsigned digits = gather_high_bits(digit_bytes) | (last_class < 16 ? 0x100U : 0U);
  const auto address_digits = static_cast<unsigned>(std::countr_one(digits));
  if (address_digits == 0 || address_digits > 7 || window[address_digits] != '=') {
    return false;
  }
  const unsigned value_start = address_digits + 1;
  const auto value_digits = static_cast<unsigned>(std::countr_one(digits >> value_start));
  if (value_digits == 0 || value_digits > 7) {
    return false;
  }
  // A lone "0" followed by "x" may begin "0x": the general reader decides.
  const unsigned value_end = value_start + value_digits;
  if (value_digits == 1 && window[value_start] == '0' && value_end < action_window_size &&
      (window[value_end] | 0x20) == 'x') {
    return false;
  }
  // Nibble i of `all` (from the top of 36 bits) is the value of character i.
  const std::uint64_t values = (word & (byte_ones * 0x0F)) + ((word >> 6) & byte_ones) * 9;
  const std::uint64_t all = (packed_nibbles(values) << 4) | (last_class & 0x0FU);
  first = static_cast<std::uint32_t>(all >> (4 * (action_window_size - address_digits)));
  second = static_cast<std::uint32_t>((all >> (4 * (action_window_size - value_end))) &
                                      ((std::uint64_t{1} << (4 * value_digits)) - 1));
  return true;
}

}  // namespace

int read_hex_pair(std::string_view window, std::uint32_t& first, std::uint32_t& second) {
  if (read_plain_hex_pair(window, first, second)) {
    return 2;
  }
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
