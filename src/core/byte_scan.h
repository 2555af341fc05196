// The searches that look at the bytes of every line: the ends of lines, the
// end of an indentation, and the digits of an action's window. The first and
// the last have an SSE2 form (byte_scan_sse2.h) and a plain twin that gives
// the same answers (byte_scan_plain.h); the tests compare the two. Inline:
// they run for every line or two, and a call would cost as much as the
// search.
#pragma once

#include <cstddef>
#include <cstdint>

#include "byte_scan_plain.h"
#include "byte_scan_types.h"

// Chosen when compiling: every x86-64 has SSE2, and WebAssembly's SIMD takes
// it too, so there is nothing to detect at run time. MESS2PELAGON_PORTABLE_SCAN
// chooses the plain twins everywhere, so that a whole build runs on them.
#if defined(__SSE2__) && !defined(MESS2PELAGON_PORTABLE_SCAN)
#include "byte_scan_sse2.h"
#define MESS2PELAGON_SSE2_SCAN 1
#endif

inline LineEnds find_line_ends(const char* text) {
#ifdef MESS2PELAGON_SSE2_SCAN
  return find_line_ends_sse2(text);
#else
  return find_line_ends_plain(text);
#endif
}

inline HexClasses class_hex_digits(const char* text) {
#ifdef MESS2PELAGON_SSE2_SCAN
  return class_hex_digits_sse2(text);
#else
  return class_hex_digits_plain(text);
#endif
}

// How many spaces and tabs begin text[0, size). A byte loop, not 16 bytes
// at a time: indents follow the nesting, so its end is predicted, and the
// dispatch of the line starts before the count is known. Compared at once,
// every line waited for the compare, and a whole file took longer
// (docs/speed.md).
inline std::size_t count_blanks(const char* text, std::size_t size) {
  std::size_t pos = 0;
  while (pos < size && (text[pos] == ' ' || text[pos] == '\t')) {
    ++pos;
  }
  return pos;
}
