// The platform layer on Linux and other POSIX systems.
#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform.h"
#include "platform_descriptor.h"

namespace platform {

namespace {

int open_retrying(const char* path, int flags, mode_t mode) {
  int file = 0;
  do {
    file = open(path, flags, mode);
  } while (file < 0 && errno == EINTR);
  return file;
}

}  // namespace

namespace {

int last_create_error = 0;
// Why the folder was not made; 0 when it was, or was there already.
int last_folder_error = 0;

}  // namespace

int create_output(const char* path) {
  const int file = open_retrying(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  last_create_error = file < 0 ? errno : 0;
  return file < 0 ? no_file : file;
}

// A file whose folder is missing fails for want of the folder: what the
// system said when the folder was to be made is the cause.
NotCreatedCause why_not_created() {
  const bool folder_missing = last_create_error == ENOENT && last_folder_error != 0;
  return descriptor::cause_of_create_error(folder_missing ? last_folder_error : last_create_error);
}

// A name is its bytes.
void append_file_name_form(std::string& form, std::string_view file_name) { form += file_name; }

bool close_file(int file) { return close(file) == 0; }

void make_directory(const char* path) {
  last_folder_error = mkdir(path, 0777) == 0 || errno == EEXIST ? 0 : errno;
}

bool is_special_file_name(std::string_view) { return false; }

void print_argument(std::string_view text) { print(text); }

// The .deb and the .rpm install below /usr; the .tar.gz holds the same tree.
std::string_view where_the_manual_is() {
  return "The manual: man mess2pelagon, or README.md in /usr/share/doc/mess2pelagon\n"
         "(in the .tar.gz, usr/share/doc/mess2pelagon).\n";
}

void print_to_standard_error(std::string_view text) {
  // A reader that has gone away must not end the process: its exit status
  // is the conversion's.
  (void)std::signal(SIGPIPE, SIG_IGN);
  (void)write_file(STDERR_FILENO, text.data(), text.size());
}

namespace descriptor {

int open_for_reading(const char* path) { return open_retrying(path, O_RDONLY | O_CLOEXEC, 0); }

bool is_folder(int file) {
  struct stat status {};
  return fstat(file, &status) == 0 && S_ISDIR(status.st_mode);
}

long read_some(int file, char* into, std::size_t size) {
  ssize_t got = 0;
  do {
    got = read(file, into, size);
  } while (got < 0 && errno == EINTR);
  return got;
}

long write_some(int file, const char* data, std::size_t size) {
  ssize_t written = 0;
  do {
    written = write(file, data, size);
  } while (written < 0 && errno == EINTR);
  return written;
}

}  // namespace descriptor

}  // namespace platform
