// The two searches that look at the bytes of every line: the ends of lines
// and the end of an indentation. The first has an SSE2 form (every x86-64
// has SSE2) and a portable twin that gives the same answers; building with
// MESS2PELAGON_PORTABLE_SCAN selects the twin everywhere, so that the tests
// run both. Inline: they run for every line or two, and a call would cost
// as much as the search.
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

#else

inline LineEnds find_line_ends(const char* text) {
  LineEnds found{};
  for (unsigned pos = 0; pos < 64; ++pos) {
    found.line_feeds |= static_cast<std::uint64_t>(text[pos] == '\n') << pos;
    found.text_ends |= static_cast<std::uint64_t>(text[pos] == end_of_text) << pos;
  }
  return found;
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
