// The scanner's searches a byte at a time: the twins of byte_scan_sse2.h,
// and the code wherever SSE2 is missing or MESS2PELAGON_PORTABLE_SCAN asks
// for them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "byte_scan_types.h"

inline LineEnds find_line_ends_plain(const char* text) {
  LineEnds found{};
  for (unsigned pos = 0; pos < 64; ++pos) {
    found.line_feeds |= static_cast<std::uint64_t>(text[pos] == '\n') << pos;
    found.text_ends |= static_cast<std::uint64_t>(text[pos] == end_of_text) << pos;
  }
  return found;
}

inline HexClasses class_hex_digits_plain(const char* text) {
  HexClasses classes{};
  for (unsigned pos = 0; pos < 16; ++pos) {
    const auto byte = static_cast<unsigned char>(text[pos]);
    const auto folded = static_cast<unsigned char>(byte | 0x20U);
    const bool letter = folded >= 'a' && folded <= 'f';
    const bool hex_digit = letter || (byte >= '0' && byte <= '9');
    classes.hex_digits |= static_cast<unsigned>(hex_digit) << pos;
    classes.zeros |= static_cast<unsigned>(byte == '0') << pos;
    const auto upper = static_cast<unsigned char>(letter ? byte & ~0x20U : byte);
    classes.upper[pos / 8] |= std::uint64_t{upper} << (8 * (pos % 8));
  }
  return classes;
}
