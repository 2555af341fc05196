// The platform layer of the web page. The page's worker keeps the batch's
// Cheats folder and console, and supplies each operation as a function of
// `Module.platform` (web/platform_feed.js); bytes cross as views of the
// module's memory, which the worker copies before the call returns, and
// what it is told of each file comes with the call (platform_web.h). No
// input is opened here: the worker hands it to the conversion
// (web_entry.cpp).
#include "platform_web.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "crc32.h"
#include "platform.h"
#include "utf8.h"
#include "vocabulary.h"
#include "windows_names.h"

// Emscripten's EM_JS bodies are JavaScript, not C++: the names below are the
// worker's.
// NOLINTBEGIN
EM_JS(int, web_create_output, (const char* path, std::size_t length, double line, const char* refusal,
                               std::size_t refusal_length, const char* part, std::size_t part_length,
                               const char* folded, std::size_t folded_length), {
  return Module.platform.create_output(HEAPU8.subarray(path >>> 0, (path >>> 0) + length), line, {
    refusal: HEAPU8.subarray(refusal >>> 0, (refusal >>> 0) + refusal_length),
    part: HEAPU8.subarray(part >>> 0, (part >>> 0) + part_length),
    folded: HEAPU8.subarray(folded >>> 0, (folded >>> 0) + folded_length) });
});
EM_JS(int, web_write_file, (int file, const char* data, std::size_t size), {
  return Module.platform.write_file(file, HEAPU8.subarray(data >>> 0, (data >>> 0) + size)) ? 1 : 0;
});
EM_JS(int, web_close_file, (int file, std::uint32_t crc, double cheats, double idle_cheats, double lines,
                            double sections, double cheats_read), {
  return Module.platform.close_file(file, { crc: crc >>> 0, cheats, idle_cheats,
    read: { lines, sections, cheats: cheats_read } }) ? 1 : 0;
});
EM_JS(void, web_make_directory, (const char* path, std::size_t length), {
  Module.platform.make_directory(HEAPU8.subarray(path >>> 0, (path >>> 0) + length));
});
EM_JS(void, web_print, (const char* text, std::size_t size), {
  Module.platform.print(HEAPU8.subarray(text >>> 0, (text >>> 0) + size));
});
// NOLINTEND

namespace platform {

namespace {

ReadSoFar nothing_read() { return {}; }
ReadSoFar (*read_so_far_now)() = nothing_read;

// The conversion keeps one file open at a time: what had been read when it
// was opened, and its CRC-32 so far.
struct OpenFile {
  int file = no_file;
  ReadSoFar opened;
  std::uint32_t crc = 0;
};
OpenFile open_file;

double as_number(std::uint64_t count) { return static_cast<double>(count); }

}  // namespace

void set_read_so_far(ReadSoFar (*read_so_far)()) { read_so_far_now = read_so_far != nullptr ? read_so_far : nothing_read; }

// The page judges a whole batch's names for Windows, each file's by the
// judgement the account makes of a section's.
int create_output(const char* path) {
  const ReadSoFar opened = read_so_far_now();
  const std::string_view whole(path);
  // Past "<folder>/": the folder's name and its separator are as long as
  // the folder's array with its NUL.
  const std::string_view name = whole.substr(std::min(whole.size(), sizeof output_folder));
  const WindowsVerdict verdict = windows_verdict(name);
  const std::string_view refusal = name_in(windows_refusal_table, verdict.refusal);
  const std::string folded = windows_folded(name);
  const int file = web_create_output(path, whole.size(), as_number(opened.lines), refusal.data(), refusal.size(),
                                     verdict.part.data(), verdict.part.size(), folded.data(), folded.size());
  if (file < 0) {
    return no_file;
  }
  open_file = {file, opened, 0};
  return file;
}

// The worker fails a file only before the folder is made, which the retry
// makes.
NotCreatedCause why_not_created() { return NotCreatedCause::other; }

// The worker keeps files by their names as the browser decodes them: bytes
// that are not UTF-8 meet in U+FFFD.
void append_file_name_form(std::string& form, std::string_view file_name) { append_decoded_utf8(form, file_name); }

bool write_file(int file, const char* data, std::size_t size) {
  if (file == open_file.file) {
    open_file.crc = crc32_update(open_file.crc, reinterpret_cast<const unsigned char*>(data), size);
  }
  return web_write_file(file, data, size) != 0;
}

// A file's cheats are those counted between its opening and its closing.
bool close_file(int file) {
  const ReadSoFar closed = read_so_far_now();
  const OpenFile& was = open_file;
  const bool known = file == was.file;
  const bool done = web_close_file(file, known ? was.crc : 0, as_number(known ? closed.cheats - was.opened.cheats : 0),
                                   as_number(known ? closed.idle_cheats - was.opened.idle_cheats : 0),
                                   as_number(closed.lines), as_number(closed.sections), as_number(closed.cheats)) != 0;
  if (known) {
    open_file = {};
  }
  return done;
}

void make_directory(const char* path) { web_make_directory(path, std::string_view(path).size()); }

// The worker keeps files by name, whatever their bytes.
bool is_special_file_name(std::string_view) { return false; }

// The worker keeps every byte.
bool print(std::string_view text) {
  web_print(text.data(), text.size());
  return true;
}

void print_argument(std::string_view text) { print(text); }

}  // namespace platform
