// The output file of the current section, written through a buffer of our own.
// A write that fails is remembered, not reported: the one report is made when
// the file is closed, so that a full disk can never pass for success.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "platform.h"

// A section name fills at most one line less its prefix; the path adds the
// folder, the separator and ".dat".
inline constexpr std::size_t max_output_path = 1024 + 16;

struct OutputFile {
  int handle = platform::no_file;
  bool write_failed = false;
  std::size_t buffered = 0;
  char path[max_output_path] = {};
  char buffer[64 * 1024] = {};
};

inline bool is_open(const OutputFile& file) { return file.handle != platform::no_file; }

// Sends the buffer to the file; on failure drops it and sets write_failed.
void flush_output(OutputFile& file);

// Appends bytes unchanged; the caller writes line ends with put_line_end.
inline void put_text(OutputFile& file, std::string_view text) {
  if (text.size() > sizeof file.buffer - file.buffered) {
    flush_output(file);
    if (text.size() > sizeof file.buffer) {
      file.write_failed |= !platform::write_file(file.handle, text.data(), text.size());
      return;
    }
  }
  std::memcpy(file.buffer + file.buffered, text.data(), text.size());
  file.buffered += text.size();
}

// Room for `size` more bytes, for the writers of a record that build it in
// place; end_output then takes what was written up to `end`.
inline char* reserve_output(OutputFile& file, std::size_t size) {
  if (sizeof file.buffer - file.buffered < size) {
    flush_output(file);
  }
  return file.buffer + file.buffered;
}

inline void end_output(OutputFile& file, const char* end) {
  file.buffered = static_cast<std::size_t>(end - file.buffer);
}

// Every line end in a cheat file is CR LF, on every platform.
inline void put_line_end(OutputFile& file) { put_text(file, "\r\n"); }

void put_decimal(OutputFile& file, std::int32_t number);
void put_hex(OutputFile& file, std::uint32_t number);
