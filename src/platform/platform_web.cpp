// The platform layer of the web page. The page's worker keeps the batch's
// Cheats folder and console, and supplies each operation as a function of
// `Module.platform` (web/conversion.js); bytes cross as views of the
// module's memory, which the worker copies before the call returns. No input
// is opened here: the worker hands it to the conversion (web_entry.cpp).
#include <emscripten.h>

#include "platform.h"
#include "utf8.h"

// Emscripten's EM_JS bodies are JavaScript, not C++: the names below are the
// worker's.
// NOLINTBEGIN
EM_JS(int, web_create_output, (const char* path, std::size_t length), {
  return Module.platform.create_output(HEAPU8.subarray(path >>> 0, (path >>> 0) + length));
});
EM_JS(int, web_write_file, (int file, const char* data, std::size_t size), {
  return Module.platform.write_file(file, HEAPU8.subarray(data >>> 0, (data >>> 0) + size), data >>> 0) ? 1 : 0;
});
EM_JS(int, web_close_file, (int file), { return Module.platform.close_file(file) ? 1 : 0; });
EM_JS(void, web_make_directory, (const char* path, std::size_t length), {
  Module.platform.make_directory(HEAPU8.subarray(path >>> 0, (path >>> 0) + length));
});
EM_JS(void, web_print, (const char* text, std::size_t size), {
  Module.platform.print(HEAPU8.subarray(text >>> 0, (text >>> 0) + size));
});
// NOLINTEND

namespace platform {

int create_output(const char* path) {
  const int file = web_create_output(path, std::string_view(path).size());
  return file < 0 ? no_file : file;
}

// The worker fails a file only before the folder is made, which the retry
// makes.
NotCreatedCause why_not_created() { return NotCreatedCause::other; }

// The worker keeps files by their names as the browser decodes them: bytes
// that are not UTF-8 meet in U+FFFD.
void append_file_name_form(std::string& form, std::string_view file_name) { append_decoded_utf8(form, file_name); }

bool write_file(int file, const char* data, std::size_t size) { return web_write_file(file, data, size) != 0; }

bool close_file(int file) { return web_close_file(file) != 0; }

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
