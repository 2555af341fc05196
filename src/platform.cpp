#include "platform.h"

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>

#include <fcntl.h>

#ifdef _WIN32
#include <direct.h>
#include <io.h>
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
bool is_folder(int file) {
  struct stat status {};
  return fstat(file, &status) == 0 && S_ISDIR(status.st_mode);
}
#endif

std::size_t chunk(std::size_t size) { return size < max_chunk ? size : max_chunk; }

}  // namespace

int open_input(const char* path) {
  const int file = sys_open(path, input_flags, 0);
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
  return file < 0 ? no_file : file;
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
bool is_special_file_name(std::string_view file_name) {
  if (file_name.find(':') != std::string_view::npos) {
    return true;
  }
  // A device is named by what stands before the first dot, blanks cut.
  std::string_view base = file_name.substr(0, file_name.find('.'));
  while (!base.empty() && base.back() == ' ') {
    base.remove_suffix(1);
  }
  const auto same_letters = [](std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
      return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
      const char lower = (a[i] >= 'A' && a[i] <= 'Z') ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
      if (lower != b[i]) {
        return false;
      }
    }
    return true;
  };
  for (const std::string_view device : {"con", "prn", "aux", "nul", "conin$", "conout$"}) {
    if (same_letters(base, device)) {
      return true;
    }
  }
  return base.size() == 4 && (same_letters(base.substr(0, 3), "com") || same_letters(base.substr(0, 3), "lpt")) &&
         base[3] >= '1' && base[3] <= '9';
}
#else
bool is_special_file_name(std::string_view) { return false; }
#endif

void print(std::string_view text) {
  // A console that cannot take the message cannot be told so either; the
  // exit status still says what happened.
  (void)std::fwrite(text.data(), 1, text.size(), stdout);
  (void)std::fflush(stdout);
}

}  // namespace platform
