// The platform layer of the programs: POSIX and Windows. The web page's is
// platform_web.cpp.
#ifndef __EMSCRIPTEN__
#include "platform.h"

#include <algorithm>
#include <cerrno>
#include <iterator>
#include <cstdio>
#include <sys/stat.h>

#include <fcntl.h>

#ifdef _WIN32
#include <direct.h>
#include <io.h>
#include <string>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include "platform_text.h"
#else
#include <unistd.h>
#endif

namespace platform {

namespace {

#ifdef _WIN32
constexpr int input_flags = _O_RDONLY | _O_BINARY | _O_NOINHERIT;
constexpr int output_flags = _O_WRONLY | _O_CREAT | _O_TRUNC | _O_BINARY | _O_NOINHERIT;
constexpr int output_mode = _S_IREAD | _S_IWRITE;
constexpr unsigned max_chunk = 1U << 30;  // _read and _write take an unsigned count

int sys_open(const char* path, int flags, int mode) { return _open(path, flags, mode); }
// The input path arrives as WTF-8 (see platform_text.h) and is opened by its
// UTF-16 name: the ANSI call would take a look-alike for a character that
// the code page lacks.
int open_by_wide_name(const char* path, int flags) {
  const std::optional<std::u16string> wide = utf16_from_wtf8(path);
  return wide ? _wopen(reinterpret_cast<const wchar_t*>(wide->c_str()), flags) : -1;
}
// A device or a pipe under a name that passed every check still gets no
// records: only a file on disk is an output.
bool is_disk_file(int file) {
  return GetFileType(reinterpret_cast<HANDLE>(_get_osfhandle(file))) == FILE_TYPE_DISK;
}
long sys_read(int file, char* into, std::size_t size) {
  return _read(file, into, static_cast<unsigned>(size));
}
long sys_write(int file, const char* data, std::size_t size) {
  return _write(file, data, static_cast<unsigned>(size));
}
int sys_close(int file) { return _close(file); }
bool is_folder(int file) {
  struct _stat64 status {};
  return _fstat64(file, &status) == 0 && (status.st_mode & _S_IFDIR) != 0;
}
#else
constexpr int input_flags = O_RDONLY | O_CLOEXEC;
constexpr int output_flags = O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC;
constexpr int output_mode = 0666;
constexpr std::size_t max_chunk = 1U << 30;

int sys_open(const char* path, int flags, int mode) {
  int file = 0;
  do {
    file = open(path, flags, mode);
  } while (file < 0 && errno == EINTR);
  return file;
}
long sys_read(int file, char* into, std::size_t size) { return read(file, into, size); }
long sys_write(int file, const char* data, std::size_t size) { return write(file, data, size); }
int sys_close(int file) { return close(file); }
int open_by_wide_name(const char* path, int flags) { return sys_open(path, flags, 0); }
bool is_disk_file(int) { return true; }
bool is_folder(int file) {
  struct stat status {};
  return fstat(file, &status) == 0 && S_ISDIR(status.st_mode);
}
#endif

std::size_t chunk(std::size_t size) { return size < max_chunk ? size : max_chunk; }

// A console that cannot take the message cannot be told so either; the exit
// status still says what happened.
void write_console(const char* text, std::size_t size) {
  (void)std::fwrite(text, 1, size, stdout);
  (void)std::fflush(stdout);
}

}  // namespace

int open_input(const char* path) {
  const int file = open_by_wide_name(path, input_flags);
  if (file < 0) {
    return no_file;
  }
  if (is_folder(file)) {
    sys_close(file);
    return no_file;
  }
  return file;
}

long read_file(int file, char* into, std::size_t capacity) {
  long got = 0;
  do {
    got = sys_read(file, into, chunk(capacity));
  } while (got < 0 && errno == EINTR);
  return got;
}

int create_output(const char* path) {
  const int file = sys_open(path, output_flags, output_mode);
  if (file < 0) {
    return no_file;
  }
  if (!is_disk_file(file)) {
    sys_close(file);
    return no_file;
  }
  return file;
}

bool write_file(int file, const char* data, std::size_t size) {
  while (size > 0) {
    const long written = sys_write(file, data, chunk(size));
    if (written < 0 && errno == EINTR) {
      continue;
    }
    if (written <= 0) {
      return false;
    }
    data += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

bool close_file(int file) { return sys_close(file) == 0; }

void make_directory(const char* path) {
#ifdef _WIN32
  _mkdir(path);
#else
  mkdir(path, 0777);
#endif
}

#ifdef _WIN32
namespace {

std::wstring from_code_page(unsigned code_page, std::string_view text) {
  const int size = static_cast<int>(text.size());
  const int wide_size = MultiByteToWideChar(code_page, 0, text.data(), size, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(wide_size), L'\0');
  MultiByteToWideChar(code_page, 0, text.data(), size, wide.data(), wide_size);
  return wide;
}

bool same_letters(std::wstring_view name, std::wstring_view lower_case) {
  if (name.size() != lower_case.size()) {
    return false;
  }
  for (std::size_t i = 0; i < name.size(); ++i) {
    const wchar_t c = name[i];
    if ((c >= L'A' && c <= L'Z' ? c - L'A' + L'a' : c) != lower_case[i]) {
      return false;
    }
  }
  return true;
}

// Windows numbers its ports with the digits and with the superscripts 1 to 3.
bool is_port_number(wchar_t c) { return (c >= L'0' && c <= L'9') || c == L'\u00B9' || c == L'\u00B2' || c == L'\u00B3'; }

}  // namespace

bool is_special_file_name(std::string_view file_name) {
  // The bytes reach the file system through the ANSI code page: judge the
  // name Windows will read, not the bytes.
  const std::wstring name = from_code_page(CP_ACP, file_name);
  if (name.find_first_of(L":/\\") != std::wstring::npos) {
    return true;
  }
  // A device is named by what stands before the first dot, blanks cut.
  std::wstring_view base = std::wstring_view(name).substr(0, name.find(L'.'));
  while (!base.empty() && base.back() == L' ') {
    base.remove_suffix(1);
  }
  const std::wstring_view devices[] = {L"con", L"prn", L"aux", L"nul", L"conin$", L"conout$"};
  if (std::any_of(std::begin(devices), std::end(devices),
                  [base](std::wstring_view device) { return same_letters(base, device); })) {
    return true;
  }
  return base.size() == 4 && (same_letters(base.substr(0, 3), L"com") || same_letters(base.substr(0, 3), L"lpt")) &&
         is_port_number(base[3]);
}

void print_argument(std::string_view text) {
  const std::optional<std::u16string> utf16 = utf16_from_wtf8(text);
  if (!utf16) {
    print(text);
    return;
  }
  const std::wstring_view wide(reinterpret_cast<const wchar_t*>(utf16->data()), utf16->size());
  (void)std::fflush(stdout);
  const HANDLE console = GetStdHandle(STD_OUTPUT_HANDLE);
  DWORD mode = 0;
  DWORD written = 0;
  if (GetConsoleMode(console, &mode) && WriteConsoleW(console, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr)) {
    return;
  }
  // A file or a pipe gets the ANSI code page, as a console program's output
  // always has; a character the code page lacks shows as "?", never as a
  // look-alike.
  const unsigned code_page = GetACP();
  const DWORD flags = code_page == CP_UTF8 ? 0 : WC_NO_BEST_FIT_CHARS;
  const int size = static_cast<int>(wide.size());
  const int narrow_size = WideCharToMultiByte(code_page, flags, wide.data(), size, nullptr, 0, nullptr, nullptr);
  std::string narrow(static_cast<std::size_t>(narrow_size), '\0');
  WideCharToMultiByte(code_page, flags, wide.data(), size, narrow.data(), narrow_size, nullptr, nullptr);
  write_console(narrow.data(), narrow.size());
}

std::vector<std::string> arguments_from_utf16(int argument_count, wchar_t** arguments) {
  std::vector<std::string> texts;
  for (int i = 0; i < argument_count; ++i) {
    texts.push_back(wtf8_from_utf16(reinterpret_cast<const char16_t*>(arguments[i])));
  }
  return texts;
}
#else
bool is_special_file_name(std::string_view) { return false; }
void print_argument(std::string_view text) { print(text); }
#endif

void print(std::string_view text) { write_console(text.data(), text.size()); }

}  // namespace platform
#endif  // __EMSCRIPTEN__
