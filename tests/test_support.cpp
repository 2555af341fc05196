/*
 * Gives the tests private temporary folders, whole-file byte reading and writing, a snapshot of a
 * folder tree, and conversion between paths and UTF-8 bytes, then runs the built converter as a
 * child process with its standard streams redirected. On Windows a quoted command line is built
 * and the process is created with inherited handles; a run that Wine's own client kills is made
 * once more. Elsewhere the child is forked, sets up its output, then its errors, then closes
 * output if asked, changes folder and execs, while the parent polls waitpid until a deadline. Both
 * paths capture the streams in files in a separate TempFolder, read only after the child has
 * ended; a run past the limit is killed, reported as a test failure, and keeps exit status -1.
 */
#include "test_support.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>

#ifdef _WIN32
#include <random>

#include <windows.h>
#else
#include <csignal>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

TempFolder::TempFolder() {
#ifdef _WIN32
  std::random_device entropy;
  // Up to 100 random names are tried; create_directory returns false for a name that already
  // exists, so a clash just moves on to the next number.
  for (int attempt = 0; attempt < 100 && path_.empty(); ++attempt) {
    const fs::path candidate = fs::temp_directory_path() / ("mess2pelagon-test-" + std::to_string(entropy()));
    if (fs::create_directory(candidate)) {
      path_ = candidate;
    }
  }
  if (path_.empty()) {
    throw std::runtime_error("cannot create a temporary folder");
  }
#else
  // mkdtemp rewrites the trailing XXXXXX in place, which is why the string's own buffer is passed
  // and then kept as the path.
  std::string pattern = (fs::temp_directory_path() / "mess2pelagon-test-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    throw std::runtime_error("cannot create a temporary folder");
  }
  path_ = pattern;
#endif
}

TempFolder::~TempFolder() {
  // The error_code overload keeps a failed removal from throwing out of a destructor.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

void write_bytes(const fs::path& file, std::string_view bytes) {
  std::ofstream stream(file, std::ios::binary | std::ios::trunc);
  stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // One check after the write covers both a file that could not be opened and a write that failed.
  if (!stream) {
    throw std::runtime_error("cannot write " + file.string());
  }
}

std::string read_bytes(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) {
    throw std::runtime_error("cannot read " + file.string());
  }
  // In binary mode the iterators keep every byte, CR and NUL included, so a test can compare exact
  // output.
  return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

std::map<std::string, std::string> tree_of(const fs::path& folder) {
  std::map<std::string, std::string> tree;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    // generic_string writes "/" on every system, so keys such as "Cheats/a.dat" match on Windows
    // too.
    const std::string name = fs::relative(entry.path(), folder).generic_string();
    // The iterator does not descend into a linked folder; such a link is neither listed with "/"
    // nor read, and falls to the last branch, while a link to a file is read through.
    if (entry.is_directory() && !entry.is_symlink()) {
      tree[name + "/"] = "";
    } else if (entry.is_regular_file()) {
      tree[name] = read_bytes(entry.path());
    } else {
      tree[name] = "(not a regular file)";
    }
  }
  return tree;
}

fs::path utf8_path(std::string_view utf8) {
  // Going through char8_t makes the path take the bytes as UTF-8 rather than in the narrow
  // encoding.
  return fs::path(std::u8string(reinterpret_cast<const char8_t*>(utf8.data()), utf8.size()));
}

std::string utf8_text(const fs::path& path) {
  const std::u8string text = path.u8string();
  return {reinterpret_cast<const char*>(text.data()), text.size()};
}

namespace {

void report_time_limit(std::chrono::milliseconds time_limit) {
  // ADD_FAILURE fails the test without returning, so the caller still gets the run's result.
  ADD_FAILURE() << "the converter ran past " << time_limit.count() << " ms and was ended";
}

}  // namespace

std::string console_text(std::string_view text) {
#ifdef _WIN32
  return with_crlf(text);
#else
  return std::string(text);
#endif
}

#ifdef _WIN32

// Under Wine the build's paths are Unix paths; its drive Z: is the root.
std::string converter_path() {
  std::string path = MESS2PELAGON_PATH;
  // For example "/build/mess2pelagon.exe" becomes "Z:/build/mess2pelagon.exe"; a path that already
  // has a drive is left as it is.
  return path.starts_with("/") ? "Z:" + path : path;
}

namespace {

// Quoted so that the program's start-up code splits it back into `argument`.
std::wstring quoted(const std::string& utf8_argument) {
  const std::wstring argument = utf8_path(utf8_argument).wstring();
  // Only a non-empty argument with no space, tab or quote goes bare; an empty one needs "" to
  // survive as an argument.
  if (!argument.empty() && argument.find_first_of(L" \t\"") == std::wstring::npos) {
    return argument;
  }
  std::wstring text = L"\"";
  std::size_t backslashes = 0;
  for (const wchar_t c : argument) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    // Backslashes are doubled only before a quote: a\"b is written "a\\\"b", one backslash
    // becoming three plus the escaped quote; elsewhere they stay single.
    text.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
    backslashes = 0;
    text += c;
  }
  text.append(2 * backslashes, L'\\');
  return text + L"\"";
}

HANDLE inheritable_file(const fs::path& path, DWORD access, DWORD disposition) {
  // Inheritable so that CreateProcessW, called with inheritance on, hands the handle to the child.
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  return CreateFileW(path.wstring().c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, disposition,
                     FILE_ATTRIBUTE_NORMAL, nullptr);
}

// The converter's standard output: the file captured, or one that takes nothing.
HANDLE output_handle(const std::optional<RefusingOutput>& output_to, const fs::path& output_file) {
  if (!output_to) {
    return inheritable_file(output_file, GENERIC_WRITE, CREATE_ALWAYS);
  }
  switch (*output_to) {
    case RefusingOutput::read_only:
      // Opened for reading only, so every write to it fails.
      return inheritable_file(output_file, GENERIC_READ, CREATE_ALWAYS);
    case RefusingOutput::pipe_without_reader: {
      SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
      HANDLE reader = nullptr;
      HANDLE writer = nullptr;
      if (!CreatePipe(&reader, &writer, &inherit, 0)) {
        throw std::runtime_error("cannot make a pipe");
      }
      // With the read end closed no reader remains, and each write to the writer end fails.
      CloseHandle(reader);
      return writer;
    }
    case RefusingOutput::closed:
      return nullptr;
    case RefusingOutput::full_disk:
      break;
  }
  // full_disk ends here and is refused rather than run.
  throw std::runtime_error("Windows has no /dev/full");
}

ProgramResult run_converter_once(const fs::path& working_folder, const std::vector<std::string>& arguments,
                                 const std::string& invoked_as, std::chrono::milliseconds time_limit,
                                 const std::optional<RefusingOutput>& output_to) {
  const TempFolder capture;
  const fs::path output_file = capture.path() / "stdout";
  const fs::path errors_file = capture.path() / "stderr";
  std::wstring command_line = quoted(invoked_as);
  for (const std::string& argument : arguments) {
    command_line += L" " + quoted(argument);
  }
  ProgramResult result;
  {
    // These handles are closed at the end of this block, before the captured files are read and
    // before capture removes its folder.
    const HANDLE input = inheritable_file("NUL", GENERIC_READ, OPEN_EXISTING);
    const HANDLE output = output_handle(output_to, output_file);
    const HANDLE errors = inheritable_file(errors_file, GENERIC_WRITE, CREATE_ALWAYS);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = input;
    startup.hStdOutput = output;
    startup.hStdError = errors;
    PROCESS_INFORMATION process{};
    const std::wstring program = utf8_path(converter_path()).wstring();
    const std::wstring folder = working_folder.wstring();
    // The program is named explicitly, so invoked_as only sets the name the converter sees itself
    // called by.
    if (!CreateProcessW(program.c_str(), command_line.data(), nullptr, nullptr, TRUE, 0, nullptr, folder.c_str(),
                        &startup, &process)) {
      throw std::runtime_error("cannot start " + converter_path());
    }
    result.process_id = static_cast<long>(process.dwProcessId);
    const bool ended_in_time =
        WaitForSingleObject(process.hProcess, static_cast<DWORD>(time_limit.count())) != WAIT_TIMEOUT;
    if (!ended_in_time) {
      TerminateProcess(process.hProcess, 1);
      // Waiting again after TerminateProcess makes sure the process has ended before its exit code
      // and files are read.
      WaitForSingleObject(process.hProcess, INFINITE);
      report_time_limit(time_limit);
    }
    DWORD exit_code = 0;
    GetExitCodeProcess(process.hProcess, &exit_code);
    result.exit_status = ended_in_time ? static_cast<int>(exit_code) : -1;
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    CloseHandle(input);
    if (output != nullptr) {
      CloseHandle(output);
    }
    CloseHandle(errors);
  }
  // A refusing output captured nothing, so the output is left empty rather than read.
  result.output = output_to ? "" : read_bytes(output_file);
  result.errors = read_bytes(errors_file);
  return result;
}

// Under Wine, Wine's own client can die before the program runs ("wine
// client error ... Connection reset by peer"): nothing printed, a failing
// status. That run says nothing of the converter.
bool died_of_wine_client(const ProgramResult& result) {
  // All three must hold: a converter that fails and prints its own message keeps its result.
  return result.exit_status != 0 && result.output.empty() && result.errors.find("wine client error") != std::string::npos;
}

// Such a run is made once more, and the log says so; every other failure stands.
ProgramResult run_converter_retried(const fs::path& working_folder, const std::vector<std::string>& arguments,
                                    const std::string& invoked_as, std::chrono::milliseconds time_limit,
                                    const std::optional<RefusingOutput>& output_to) {
  ProgramResult result = run_converter_once(working_folder, arguments, invoked_as, time_limit, output_to);
  if (died_of_wine_client(result)) {
    // Only the first line of Wine's message goes to the log.
    std::fprintf(stderr, "note: Wine's client died before the converter ran (%s); running it once more\n",
                 result.errors.substr(0, result.errors.find('\n')).c_str());
    result = run_converter_once(working_folder, arguments, invoked_as, time_limit, output_to);
  }
  return result;
}

}  // namespace

ProgramResult run_converter(const fs::path& working_folder, const std::vector<std::string>& arguments,
                            const std::string& invoked_as, std::chrono::milliseconds time_limit) {
  return run_converter_retried(working_folder, arguments, invoked_as, time_limit, std::nullopt);
}

ProgramResult run_converter_with_output_to(const fs::path& working_folder, const std::vector<std::string>& arguments,
                                           RefusingOutput output_to) {
  return run_converter_retried(working_folder, arguments, converter_path(), converter_time_limit, output_to);
}

bool process_is_running(long process_id) {
  // OpenProcess fails for an id with no process; a zero wait times out only while the process
  // still runs.
  const HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(process_id));
  if (process == nullptr) {
    return false;
  }
  const bool running = WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
  CloseHandle(process);
  return running;
}

#else

std::string converter_path() { return MESS2PELAGON_PATH; }

namespace {

// In the child, before it becomes the converter: standard error as asked.
bool set_up_errors(ErrorStream errors_to, const fs::path& errors_file, int pipe_without_reader) {
  int errors = -1;
  switch (errors_to) {
    case ErrorStream::captured:
      errors = open(errors_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      break;
    case ErrorStream::full_disk:
      errors = open("/dev/full", O_WRONLY);
      break;
    case ErrorStream::pipe_without_reader:
      errors = pipe_without_reader;
      break;
    case ErrorStream::closed:
      // Closing descriptor 2 leaves the converter with no standard error at all.
      return close(2) == 0;
  }
  return errors >= 0 && dup2(errors, 2) >= 0;
}

// In the child: standard output as asked. A closed one is closed last, when
// no descriptor opened after it can take its number.
bool set_up_output(const std::optional<RefusingOutput>& output_to, const fs::path& output_file) {
  int out = -1;
  if (!output_to) {
    // pipe_without_reader reaches the last branch and returns false, so the child ends with 126;
    // closed returns true having opened nothing.
    out = open(output_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  } else if (*output_to == RefusingOutput::full_disk) {
    out = open("/dev/full", O_WRONLY);
  } else if (*output_to == RefusingOutput::read_only) {
    // Created if missing but opened read-only, so writes to descriptor 1 fail.
    out = open(output_file.c_str(), O_RDONLY | O_CREAT, 0644);
  } else {
    return *output_to == RefusingOutput::closed;
  }
  return out >= 0 && dup2(out, 1) >= 0;
}

ProgramResult run_converter_redirected(const fs::path& working_folder, const std::vector<std::string>& arguments,
                                       const std::optional<RefusingOutput>& output_to, ErrorStream errors_to,
                                       const std::string& invoked_as, std::chrono::milliseconds time_limit) {
  // The captured streams sit beside the working folder, not in it.
  const TempFolder capture;
  const fs::path output_file = capture.path() / "stdout";
  const fs::path errors_file = capture.path() / "stderr";

#ifdef MESS2PELAGON_EMULATOR
  // A cross-built converter runs under the same emulator as the tests; qemu's
  // -0 hands it the name it was invoked as.
  std::vector<std::string> argument_texts{MESS2PELAGON_EMULATOR};
  const std::string program = argument_texts.front();
  // The emulator is the program run; its argv is the emulator, -0, invoked_as, the converter's
  // path, then the arguments.
  argument_texts.insert(argument_texts.end(), {"-0", invoked_as, MESS2PELAGON_PATH});
#else
  const std::string program = MESS2PELAGON_PATH;
  // argv[0] is invoked_as while execv runs MESS2PELAGON_PATH, so a test can call the converter by
  // another name.
  std::vector<std::string> argument_texts{invoked_as};
#endif
  argument_texts.insert(argument_texts.end(), arguments.begin(), arguments.end());
  // argv points into argument_texts, which must outlive execv; the list ends with a null pointer
  // as execv requires.
  std::vector<char*> argv;
  argv.reserve(argument_texts.size() + 1);
  for (std::string& text : argument_texts) {
    argv.push_back(text.data());
  }
  argv.push_back(nullptr);

  // Its reader is gone before the converter starts: every write fails.
  int pipe_ends[2] = {-1, -1};
  // The read end is closed before fork, so neither process ever holds a reader.
  if (errors_to == ErrorStream::pipe_without_reader && (pipe(pipe_ends) != 0 || close(pipe_ends[0]) != 0)) {
    throw std::runtime_error("cannot make a pipe");
  }
  const pid_t child = fork();
  if (child < 0) {
    throw std::runtime_error("cannot start the converter");
  }
  if (child == 0) {
    // Output is set up first so a closed output is closed last: otherwise opening the errors file
    // could take descriptor 1.
    if (!set_up_output(output_to, output_file) || !set_up_errors(errors_to, errors_file, pipe_ends[1]) ||
        (output_to == RefusingOutput::closed && close(1) != 0) || chdir(working_folder.c_str()) != 0) {
      // 126 for a failed set-up and 127 for a failed execv tell the two apart in exit_status;
      // _exit skips the copied process's exit handlers.
      _exit(126);
    }
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  // The parent drops its write end so only the child holds it.
  if (pipe_ends[1] >= 0) {
    close(pipe_ends[1]);
  }
  // Polled, so that a hang ends here; most runs end within the first waits.
  const auto deadline = std::chrono::steady_clock::now() + time_limit;
  // The pause doubles from 200 µs (200, 400, 800…) up to a cap of 20 ms, so a quick run is noticed
  // within a fraction of a millisecond and a long one costs few wakeups.
  auto pause = std::chrono::microseconds(200);
  int wait_status = 0;
  pid_t ended = 0;
  for (;;) {
    ended = waitpid(child, &wait_status, WNOHANG);
    // An interrupted wait is not an error; the loop simply tries again.
    if (ended < 0 && errno != EINTR) {
      throw std::runtime_error("cannot wait for the converter");
    }
    if (ended > 0 || std::chrono::steady_clock::now() >= deadline) {
      break;
    }
    std::this_thread::sleep_for(pause);
    pause = std::min(pause * 2, std::chrono::microseconds(20000));
  }
  ProgramResult result;
  result.process_id = child;
  if (ended > 0) {
    // A death by signal reads as 128 plus its number, as shells report it: SIGSEGV, 11, gives 139.
    result.exit_status = WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : 128 + WTERMSIG(wait_status);
  } else {
    // The blocking waitpid after SIGKILL reaps the child; exit_status keeps its -1.
    kill(child, SIGKILL);
    while (waitpid(child, &wait_status, 0) < 0 && errno == EINTR) {
    }
    report_time_limit(time_limit);
  }
  result.output = output_to ? "" : read_bytes(output_file);
  // Standard error is read only when it went to the file.
  if (errors_to == ErrorStream::captured) {
    result.errors = read_bytes(errors_file);
  }
  return result;
}

}  // namespace

ProgramResult run_converter(const fs::path& working_folder, const std::vector<std::string>& arguments,
                            const std::string& invoked_as, std::chrono::milliseconds time_limit) {
  return run_converter_redirected(working_folder, arguments, std::nullopt, ErrorStream::captured, invoked_as,
                                  time_limit);
}

ProgramResult run_converter_with_errors_to(const fs::path& working_folder, const std::vector<std::string>& arguments,
                                           ErrorStream errors_to, const std::string& invoked_as,
                                           std::chrono::milliseconds time_limit) {
  return run_converter_redirected(working_folder, arguments, std::nullopt, errors_to, invoked_as, time_limit);
}

ProgramResult run_converter_with_output_to(const fs::path& working_folder, const std::vector<std::string>& arguments,
                                           RefusingOutput output_to) {
  if (output_to == RefusingOutput::pipe_without_reader) {
    // Such a write would end the converter by SIGPIPE, so the case is refused rather than run.
    throw std::runtime_error("on Linux a pipe without a reader ends the converter by its signal");
  }
  return run_converter_redirected(working_folder, arguments, output_to, ErrorStream::captured, converter_path(),
                                  converter_time_limit);
}

// Signal 0 sends nothing and only checks whether the id can be signalled; a refused permission
// also reads as not running.
bool process_is_running(long process_id) { return kill(static_cast<pid_t>(process_id), 0) == 0; }

#endif
