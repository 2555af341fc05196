// Helpers shared by the tests: private temporary folders, whole-file reading
// and writing, and running the built converter as a user would.
#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "conversion_cases.h"  // with_crlf

// A fresh folder of its own for each test, removed at the end.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

void write_bytes(const std::filesystem::path& file, std::string_view bytes);
std::string read_bytes(const std::filesystem::path& file);

// Every file below `folder`, by its path relative to it (written with "/"),
// with its content; folders appear as "name/" with an empty content.
std::map<std::string, std::string> tree_of(const std::filesystem::path& folder);

// A message as the console shows it: on Windows each LF reaches it as CR LF.
std::string console_text(std::string_view text);

// The separator of the output path: "Cheats/<name>.dat" or "Cheats\\<name>.dat".
#ifdef _WIN32
inline constexpr char path_separator = '\\';
#else
inline constexpr char path_separator = '/';
#endif

// A path from UTF-8 bytes, and back: on Windows a path's narrow string is
// in the ANSI code page, which cannot hold every name a test uses.
std::filesystem::path utf8_path(std::string_view utf8);
std::string utf8_text(const std::filesystem::path& path);

struct ProgramResult {
  int exit_status = -1;
  std::string output;  // standard output
  std::string errors;  // standard error
  long process_id = 0;
};

std::string converter_path();

// Longer than any test needs, shorter than CTest's own limit: CTest would end
// the test but leave the converter running.
inline constexpr std::chrono::seconds converter_time_limit{120};

// Runs the built converter in `working_folder` with the given arguments (the
// program's own name excluded, all UTF-8), invoked by the name `invoked_as`.
// A converter that runs past `time_limit` is ended and the test fails.
ProgramResult run_converter(const std::filesystem::path& working_folder, const std::vector<std::string>& arguments,
                            const std::string& invoked_as = converter_path(),
                            std::chrono::milliseconds time_limit = converter_time_limit);

bool process_is_running(long process_id);

// A standard output that takes nothing, as each system can give one: on
// Linux /dev/full, a file open for reading only, or none at all; on Windows
// a file open for reading only, a pipe whose reader has gone, or none. (On
// Linux a pipe without a reader ends a program by its signal, as it ends any.)
enum class RefusingOutput { full_disk, read_only, pipe_without_reader, closed };

#ifdef _WIN32
inline constexpr RefusingOutput refusing_outputs[] = {RefusingOutput::read_only, RefusingOutput::pipe_without_reader,
                                                      RefusingOutput::closed};
#else
inline constexpr RefusingOutput refusing_outputs[] = {RefusingOutput::full_disk, RefusingOutput::read_only,
                                                      RefusingOutput::closed};
#endif

// Runs the built converter as run_converter does, its standard output `output_to`.
ProgramResult run_converter_with_output_to(const std::filesystem::path& working_folder,
                                           const std::vector<std::string>& arguments, RefusingOutput output_to);

#ifndef _WIN32
// Where the converter's standard error goes: the result's `errors`, or a
// place that takes nothing.
enum class ErrorStream { captured, full_disk, pipe_without_reader, closed };

ProgramResult run_converter_with_errors_to(const std::filesystem::path& working_folder,
                                           const std::vector<std::string>& arguments, ErrorStream errors_to,
                                           const std::string& invoked_as = converter_path(),
                                           std::chrono::milliseconds time_limit = converter_time_limit);
#endif

// Makes a fresh folder the working folder for as long as it lives: the
// conversion in the tests' own process writes its sections there.
class WorkingFolder {
 public:
  WorkingFolder() : before_(std::filesystem::current_path()) { std::filesystem::current_path(folder_.path()); }
  ~WorkingFolder() { std::filesystem::current_path(before_); }
  WorkingFolder(const WorkingFolder&) = delete;
  WorkingFolder& operator=(const WorkingFolder&) = delete;
  const std::filesystem::path& path() const { return folder_.path(); }

 private:
  TempFolder folder_;
  std::filesystem::path before_;
};
