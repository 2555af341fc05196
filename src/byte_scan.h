// The two searches that look at every byte of the input: the end of a line
// and the end of its indentation. Each has an SSE2 form (every x86-64 has
// SSE2) and a portable twin that gives the same answers; building with
// MESS2PELAGON_PORTABLE_SCAN selects the twin everywhere, so that the tests
// run both. Inline: they run once or twice per line, and a call would cost
// as much as a short line's search.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__) && !defined(MESS2PELAGON_PORTABLE_SCAN)
#include <emmintrin.h>
#define MESS2PELAGON_SSE2_SCAN 1
#endif

inline constexpr char end_of_text = 0x1A;

#ifdef MESS2PELAGON_SSE2_SCAN

// The first line feed or 0x1A in text[0, size), or size. Both are found in
// one pass, so that no byte is looked at twice.
inline std::size_t find_line_end(const char* text, std::size_t size) {
  const __m128i line_feeds = _mm_set1_epi8('\n');
  const __m128i ends = _mm_set1_epi8(end_of_text);
  std::size_t pos = 0;
  for (; pos + 16 <= size; pos += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + pos));
    const auto found = static_cast<unsigned>(
        _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(bytes, line_feeds), _mm_cmpeq_epi8(bytes, ends))));
    if (found != 0) {
      return pos + static_cast<std::size_t>(std::countr_zero(found));
    }
  }
  for (; pos < size; ++pos) {
    if (text[pos] == '\n' || text[pos] == end_of_text) {
      break;
    }
  }
  return pos;
}

// How many spaces and tabs begin text[0, size). Indents differ from line to
// line, so a byte loop would mispredict its end; 16 bytes cover most indents
// in one step.
inline std::size_t count_blanks(const char* text, std::size_t size) {
  const __m128i spaces = _mm_set1_epi8(' ');
  const __m128i tabs = _mm_set1_epi8('\t');
  std::size_t pos = 0;
  for (; pos + 16 <= size; pos += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + pos));
    const auto blanks = static_cast<unsigned>(
        _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(bytes, spaces), _mm_cmpeq_epi8(bytes, tabs))));
    if (blanks != 0xFFFF) {
      return pos + static_cast<std::size_t>(std::countr_one(blanks));
    }
  }
  while (pos < size && (text[pos] == ' ' || text[pos] == '\t')) {
    ++pos;
  }
  return pos;
}

#else

// Eight bytes at a time in a 64-bit word: a byte equal to `c` becomes zero
// after the XOR, and the lowest zero byte's high bit is set exactly.
inline std::uint64_t bytes_equal_to(std::uint64_t word, char c) {
  constexpr std::uint64_t ones = 0x0101010101010101ULL;
  constexpr std::uint64_t highs = 0x8080808080808080ULL;
  const std::uint64_t differences = word ^ (ones * static_cast<unsigned char>(c));
  return (differences - ones) & ~differences & highs;
}

inline std::size_t find_line_end(const char* text, std::size_t size) {
  std::size_t pos = 0;
  if constexpr (std::endian::native == std::endian::little) {
    for (; pos + 8 <= size; pos += 8) {
      std::uint64_t word = 0;
      std::memcpy(&word, text + pos, 8);
      const std::uint64_t found = bytes_equal_to(word, '\n') | bytes_equal_to(word, end_of_text);
      if (found != 0) {
        return pos + static_cast<std::size_t>(std::countr_zero(found) / 8);
      }
    }
  }
  for (; pos < size; ++pos) {
    if (text[pos] == '\n' || text[pos] == end_of_text) {
      break;
    }
  }
  return pos;
}

inline std::size_t count_blanks(const char* text, std::size_t size) {
  std::size_t pos = 0;
  while (pos < size && (text[pos] == ' ' || text[pos] == '\t')) {
    ++pos;
  }
  return pos;
}

#endif
