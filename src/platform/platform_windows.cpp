// The platform layer on Windows.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <iterator>
#include <optional>
#include <string>

#include <direct.h>
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include "platform.h"
#include "platform_descriptor.h"
#include "platform_text.h"

namespace platform {

namespace {

bool is_disk_file(int file) {
  return GetFileType(reinterpret_cast<HANDLE>(_get_osfhandle(file))) == FILE_TYPE_DISK;
}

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

namespace {

NotCreatedCause last_create_failure = NotCreatedCause::none;
NotCreatedCause last_folder_failure = NotCreatedCause::none;
int last_create_errno = 0;

DWORD attributes_of(std::string_view path) { return GetFileAttributesW(from_code_page(CP_ACP, path).c_str()); }

bool is_folder_attributes(DWORD attributes) {
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// NTFS and FAT alike take at most 255 UTF-16 units in a name. Windows and
// Wine refuse a longer one with different errors (Wine says "not found"),
// so the length decides.
constexpr std::size_t longest_file_name = 255;

bool is_name_too_long(std::string_view path) {
  const std::string_view file_name = path.substr(path.rfind(path_separator) + 1);
  return from_code_page(CP_ACP, file_name).size() > longest_file_name;
}

// What _open's errno means for a section's file.
NotCreatedCause create_failure(int error, const char* path) {
  const std::string_view file_path = path;
  const DWORD folder_attributes = attributes_of(file_path.substr(0, file_path.rfind(path_separator)));
  if (folder_attributes != INVALID_FILE_ATTRIBUTES && !is_folder_attributes(folder_attributes)) {
    return NotCreatedCause::cheats_not_a_folder;
  }
  // Windows answers EACCES for a folder in the file's place too.
  if (error == EACCES && is_folder_attributes(attributes_of(path))) {
    return NotCreatedCause::folder_in_the_way;
  }
  if (is_name_too_long(file_path)) {
    return NotCreatedCause::name_too_long;
  }
  return descriptor::cause_of_create_error(error);
}

}  // namespace

// The section's name reaches the file system through the ANSI code page, as
// the program's files always have.
int create_output(const char* path) {
  const int file = _open(path, _O_WRONLY | _O_CREAT | _O_TRUNC | _O_BINARY | _O_NOINHERIT, _S_IREAD | _S_IWRITE);
  if (file < 0) {
    last_create_errno = errno;
    last_create_failure = create_failure(errno, path);
    return no_file;
  }
  // What the system opened tells the cause, not what the name looks like:
  // a device's name is refused before any file is tried.
  if (!is_disk_file(file)) {
    _close(file);
    last_create_failure = NotCreatedCause::device_in_the_way;
    last_create_errno = 0;
    return no_file;
  }
  last_create_failure = NotCreatedCause::none;
  last_create_errno = 0;
  return file;
}

NotCreatedCause why_not_created() {
  return last_create_errno == ENOENT && last_folder_failure != NotCreatedCause::none ? last_folder_failure
                                                                                      : last_create_failure;
}

// Windows reads the name through the code page and tells names apart
// without their letter case, as the invariant locale's upper case gives it.
void append_file_name_form(std::string& form, std::string_view file_name) {
  std::wstring name = from_code_page(CP_ACP, file_name);
  const int size = static_cast<int>(name.size());
  std::wstring upper(name.size(), L'\0');
  if (size > 0 && LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_UPPERCASE, name.data(), size, upper.data(), size,
                                nullptr, nullptr, 0) == size) {
    name = upper;
  }
  form += wtf8_from_utf16(std::u16string_view(reinterpret_cast<const char16_t*>(name.data()), name.size()));
}

bool close_file(int file) { return _close(file) == 0; }

void make_directory(const char* path) {
  // A file whose folder could not be made fails for want of it: what the
  // system said of the folder is the cause.
  last_folder_failure = _mkdir(path) != 0 && errno != EEXIST ? descriptor::cause_of_create_error(errno)
                                                               : NotCreatedCause::none;
}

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
  descriptor::write_console(narrow.data(), narrow.size());
}

// Windows has no manual pages; the program may have been moved out of its
// folder, but the .zip keeps them together.
std::string_view where_the_manual_is() {
  return "The manual: README.md, which the .zip holds beside mess2pelagon.exe.\n";
}

// The C runtime's descriptor 2 would turn each LF into CR LF: the handle is
// written as it is.
void print_to_standard_error(std::string_view text) {
  const HANDLE handle = GetStdHandle(STD_ERROR_HANDLE);
  if (handle == nullptr || handle == INVALID_HANDLE_VALUE) {
    return;
  }
  (void)std::fflush(stdout);
  DWORD mode = 0;
  DWORD written = 0;
  if (GetConsoleMode(handle, &mode)) {
    const std::optional<std::u16string> utf16 = utf16_from_wtf8(text);
    if (utf16) {
      (void)WriteConsoleW(handle, utf16->data(), static_cast<DWORD>(utf16->size()), &written, nullptr);
      return;
    }
  }
  while (!text.empty() && WriteFile(handle, text.data(), static_cast<DWORD>(std::min<std::size_t>(text.size(), 1U << 30)),
                                    &written, nullptr) && written > 0) {
    text.remove_prefix(written);
  }
}

namespace descriptor {

// The path arrives as WTF-8 (see platform_text.h) and is opened by its
// UTF-16 name: the ANSI call would take a look-alike for a character that
// the code page lacks.
int open_for_reading(const char* path) {
  const std::optional<std::u16string> wide = utf16_from_wtf8(path);
  return wide ? _wopen(reinterpret_cast<const wchar_t*>(wide->c_str()), _O_RDONLY | _O_BINARY | _O_NOINHERIT) : -1;
}

bool is_folder(int file) {
  struct _stat64 status {};
  return _fstat64(file, &status) == 0 && (status.st_mode & _S_IFDIR) != 0;
}

long read_some(int file, char* into, std::size_t size) { return _read(file, into, static_cast<unsigned>(size)); }

long write_some(int file, const char* data, std::size_t size) {
  return _write(file, data, static_cast<unsigned>(size));
}

}  // namespace descriptor

}  // namespace platform
