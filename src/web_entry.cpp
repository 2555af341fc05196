// The web page's entry, in place of main: the worker starts a conversion for
// each file of a batch and hands it the file a slice at a time, as the
// browser reads it, writing each slice straight into the line reader's
// block. What the conversion writes and prints reaches the worker through
// the platform layer (platform_web.cpp).
#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <cstddef>
#include <cstdint>
#include <span>

#include "crc32.h"
#include "line_reader.h"
#include "run.h"

namespace {

// Half a megabyte: kept in static storage, and one at a time.
Conversion conversion;
std::span<char> space;
// The input's name as messages show it, NUL-terminated.
char input_path[4096];

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE char* web_input_path() { return input_path; }
EMSCRIPTEN_KEEPALIVE std::size_t web_input_path_capacity() { return sizeof input_path; }

EMSCRIPTEN_KEEPALIVE void web_start() { start_conversion(conversion); }

// Where the next slice goes, and how much of it fits.
EMSCRIPTEN_KEEPALIVE char* web_input_space() {
  space = input_space(conversion.reader);
  return space.data();
}
EMSCRIPTEN_KEEPALIVE std::size_t web_input_room() { return space.size(); }

// Each returns needs_input while the conversion wants more, else its exit
// status: it may end before its input does (0x1A, an error).
EMSCRIPTEN_KEEPALIVE int web_add_input(std::size_t count) {
  add_input(conversion.reader, count);
  return continue_conversion(conversion, input_path);
}

EMSCRIPTEN_KEEPALIVE int web_end_input(int read_failed) {
  end_input(conversion.reader, read_failed != 0);
  return continue_conversion(conversion, input_path);
}

// The CRC-32 of a zip entry, `crc` the value of the bytes before these (0 at
// the start): the worker takes it on each write, while the bytes are in
// this module's memory.
EMSCRIPTEN_KEEPALIVE std::uint32_t web_crc32(std::uint32_t crc, const unsigned char* bytes, std::size_t size) {
  return crc32_update(crc, bytes, size);
}

}  // extern "C"
#endif  // __EMSCRIPTEN__
