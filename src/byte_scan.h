// The searches that look at the bytes of every line: the ends of lines, the
// end of an indentation, and the digits of an action's window. The first and
// the last have an SSE2 form (every x86-64 has SSE2) and a portable twin that
// gives the same answers; building with MESS2PELAGON_PORTABLE_SCAN selects
// the twins everywhere, so that the tests run both. Inline: they run for
// every line or two, and a call would cost as much as the search.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

#if defined(__SSE2__) && !defined(MESS2PELAGON_PORTABLE_SCAN)
#include <emmintrin.h>
#define MESS2PELAGON_SSE2_SCAN 1
#endif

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

#ifdef MESS2PELAGON_SSE2_SCAN

// Where the line feeds and 0x1A bytes stand among the 64 bytes at `text`:
// bit i of each mask tells of text[i]. One pass finds both, so that no byte
// is looked at twice, and the line reader takes line after line from the
// bits without a search per line.
inline LineEnds find_line_ends(const char* text) {
  const __m128i line_feeds = _mm_set1_epi8('\n');
  const __m128i ends = _mm_set1_epi8(end_of_text);
  LineEnds found{};
  for (unsigned part = 0; part < 4; ++part) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + std::size_t{16} * part));
    const auto feeds = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, line_feeds)));
    const auto text_ends = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, ends)));
    found.line_feeds |= static_cast<std::uint64_t>(feeds) << (16 * part);
    found.text_ends |= static_cast<std::uint64_t>(text_ends) << (16 * part);
  }
  return found;
}

// All 16 bytes in a handful of operations: a byte loop here costs as much as
// the rest of an action line's conversion.
inline HexClasses class_hex_digits(const char* text) {
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text));
  // Signed compares: bytes of 0x80 and above are below "0" and "a".
  const __m128i decimal =
      _mm_and_si128(_mm_cmpgt_epi8(bytes, _mm_set1_epi8('0' - 1)), _mm_cmplt_epi8(bytes, _mm_set1_epi8('9' + 1)));
  const __m128i folded = _mm_or_si128(bytes, _mm_set1_epi8(0x20));
  const __m128i letters =
      _mm_and_si128(_mm_cmpgt_epi8(folded, _mm_set1_epi8('a' - 1)), _mm_cmplt_epi8(folded, _mm_set1_epi8('f' + 1)));
  const __m128i upper = _mm_andnot_si128(_mm_and_si128(letters, _mm_set1_epi8(0x20)), bytes);
  HexClasses classes{};
  classes.hex_digits = static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(decimal, letters)));
  classes.zeros = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('0'))));
  classes.upper[0] = static_cast<std::uint64_t>(_mm_cvtsi128_si64(upper));
  classes.upper[1] = static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(upper, upper)));
  return classes;
}

#else

inline LineEnds find_line_ends(const char* text) {
  LineEnds found{};
  for (unsigned pos = 0; pos < 64; ++pos) {
    found.line_feeds |= static_cast<std::uint64_t>(text[pos] == '\n') << pos;
    found.text_ends |= static_cast<std::uint64_t>(text[pos] == end_of_text) << pos;
  }
  return found;
}

inline HexClasses class_hex_digits(const char* text) {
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

#endif

// How many spaces and tabs begin text[0, size). A byte loop, not 16 bytes
// at a time: indents follow the nesting, so its end is predicted, and the
// dispatch of the line starts before the count is known. Compared at once,
// every line waited for the compare (7% slower over a whole file).
inline std::size_t count_blanks(const char* text, std::size_t size) {
  std::size_t pos = 0;
  while (pos < size && (text[pos] == ' ' || text[pos] == '\t')) {
    ++pos;
  }
  return pos;
}
