// The one place that knows which system we run on: file handles, the path
// separator, folder creation and the console. Each home has a file of its
// own, and the build compiles the one that serves it: platform_posix.cpp,
// platform_windows.cpp (both over platform_descriptor.cpp) and
// platform_web.cpp. Everything above sees plain byte streams; files are
// opened in binary mode, so the line-end rules are applied by our own code
// and nothing is translated twice.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "not_created_cause.h"

namespace platform {

#ifdef _WIN32
inline constexpr char path_separator = '\\';
// Names reach the file system through the ANSI code page, which maps each
// byte to a character of its own: a name is not kept as its bytes stand.
inline constexpr bool names_files_by_code_page = true;
#else
inline constexpr char path_separator = '/';
inline constexpr bool names_files_by_code_page = false;
#endif

inline constexpr int no_file = -1;

// The input file for reading; no_file when it cannot be opened or is a
// folder. On Windows the path is WTF-8 (see platform_text.h), opened by its
// UTF-16 name. Only the programs open their input: the page is handed it.
int open_input(const char* path);

// Bytes read, 0 at the end of the file, -1 on a read error.
long read_file(int file, char* into, std::size_t capacity);

// Creates the file or cuts an existing one to length zero. On Windows a
// name that opens a device or a pipe gives no_file: only a file on disk
// takes records. Elsewhere whatever the name opens is written to.
int create_output(const char* path);

// Why the last create_output gave no_file, as the system told it.
NotCreatedCause why_not_created();

// Appends the form of a file name by which this system tells files apart:
// two names of one form are one file (on Windows, letter case aside).
void append_file_name_form(std::string& form, std::string_view file_name);

// False unless every byte reached the file.
bool write_file(int file, const char* data, std::size_t size);

bool close_file(int file);

// The outcome is not reported: the folder may exist already.
void make_directory(const char* path);

// True for a file name that the system takes for something other than a file
// of its own: on Windows a device ("NUL.dat", "com1.dat") or a stream of
// another file ("a:b.dat"). Never on other systems.
bool is_special_file_name(std::string_view file_name);

// Console messages go to standard output in text mode, so that on Windows
// each line feed reaches the console as CR LF. False unless every byte
// reached it: the conversion's messages stand whatever became of them, but
// the text of --help and --version is all those do.
bool print(std::string_view text);

// Prints a command-line argument (the input path, the program's name) as well
// as the console can show it. On Windows the argument is WTF-8: a console
// shows it whole; a file or pipe gets the ANSI code page, "?" for what it
// lacks. Elsewhere the bytes go out unchanged.
void print_argument(std::string_view text);

// The end of --help: where this system's package puts the manual. Only the
// programs have a --help.
std::string_view where_the_manual_is();

// The account a program was asked for, on standard error, as it stands: a
// file or a pipe gets its bytes unchanged (UTF-8, LF line ends) on every
// system; a Windows console shows its characters. What cannot be written is
// dropped without a word: the conversion's own outcome stands.
void print_to_standard_error(std::string_view text);

inline void print_with_argument(std::string_view before, std::string_view argument, std::string_view after) {
  print(before);
  print_argument(argument);
  print(after);
}

}  // namespace platform
