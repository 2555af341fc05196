// What the scanner's searches answer, for both of their forms.
#pragma once

#include <cstdint>

inline constexpr char end_of_text = 0x1A;

struct LineEnds {
  std::uint64_t line_feeds;
  std::uint64_t text_ends;  // bytes 0x1A
};

// The 16 bytes at `text` classed for the copy of an action's numbers: bit i
// of each mask tells of text[i]; `upper` holds the bytes with the letters a-f
// in upper case, text[0] the lowest byte of upper[0] (little-endian words).
struct HexClasses {
  unsigned hex_digits;  // 0-9, a-f, A-F
  unsigned zeros;       // "0"
  std::uint64_t upper[2];
};
