// The output file of the current section, written through a buffer of our own.
// A write that fails is remembered, not reported: the one report is made when
// the file is closed, so that a full disk can never pass for success.
#pragma once

#include <cstddef>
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
  char path[max_output_path];
  char buffer[256 * 1024];
};

inline bool is_open(const OutputFile& file) { return file.handle != platform::no_file; }

// Sends the buffer to the file; on failure drops it and sets write_failed.
void flush_output(OutputFile& file);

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

// Appends bytes unchanged: every line end in a cheat file is written as
// CR LF by the caller, on every platform. No record piece comes near the
// buffer's size: a line holds at most 1023 characters.
inline void put_text(OutputFile& file, std::string_view text) {
  char* out = reserve_output(file, text.size());
  std::memcpy(out, text.data(), text.size());
  end_output(file, out + text.size());
}
