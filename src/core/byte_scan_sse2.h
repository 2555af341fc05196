// The SSE2 forms of the scanner's searches (every x86-64 has SSE2), each
// giving the answers of its twin in byte_scan_plain.h.
#pragma once

#include <emmintrin.h>

#include <cstddef>
#include <cstdint>

#include "byte_scan_types.h"

// Where the line feeds and 0x1A bytes stand among the 64 bytes at `text`:
// bit i of each mask tells of text[i]. One pass finds both, so that no byte
// is looked at twice, and the line reader takes line after line from the
// bits without a search per line.
inline LineEnds find_line_ends_sse2(const char* text) {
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
inline HexClasses class_hex_digits_sse2(const char* text) {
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
