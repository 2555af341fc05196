#include "test_support.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

#ifdef _WIN32
#include <random>

#include <windows.h>
#else
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

TempFolder::TempFolder() {
#ifdef _WIN32
  std::random_device entropy;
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
  std::string pattern = (fs::temp_directory_path() / "mess2pelagon-test-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    throw std::runtime_error("cannot create a temporary folder");
  }
  path_ = pattern;
#endif
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

void write_bytes(const fs::path& file, std::string_view bytes) {
  std::ofstream stream(file, std::ios::binary | std::ios::trunc);
  stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!stream) {
    throw std::runtime_error("cannot write " + file.string());
  }
}

std::string read_bytes(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) {
    throw std::runtime_error("cannot read " + file.string());
  }
  return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

std::map<std::string, std::string> tree_of(const fs::path& folder) {
  std::map<std::string, std::string> tree;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const std::string name = fs::relative(entry.path(), folder).generic_string();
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

std::string with_crlf(std::string_view text) {
  std::string converted;
  for (const char c : text) {
    if (c == '\n') {
      converted += '\r';
    }
    converted += c;
  }
  return converted;
}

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
  return path.starts_with("/") ? "Z:" + path : path;
}

namespace {

// Quoted so that the program's start-up code splits it back into `argument`.
std::string quoted(const std::string& argument) {
  if (!argument.empty() && argument.find_first_of(" \t\"") == std::string::npos) {
    return argument;
  }
  std::string text = "\"";
  std::size_t backslashes = 0;
  for (const char c : argument) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    text.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
    backslashes = 0;
    text += c;
  }
  text.append(2 * backslashes, '\\');
  return text + "\"";
}

HANDLE inheritable_file(const fs::path& path, DWORD access, DWORD disposition) {
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  return CreateFileW(path.wstring().c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, disposition,
                     FILE_ATTRIBUTE_NORMAL, nullptr);
}

}  // namespace

ProgramResult run_converter(const fs::path& working_folder, const std::vector<std::string>& arguments,
                            const std::string& invoked_as) {
  const TempFolder capture;
  const fs::path output_file = capture.path() / "stdout";
  const fs::path errors_file = capture.path() / "stderr";
  std::string command_line = quoted(invoked_as);
  for (const std::string& argument : arguments) {
    command_line += " " + quoted(argument);
  }
  ProgramResult result;
  {
    const HANDLE input = inheritable_file("NUL", GENERIC_READ, OPEN_EXISTING);
    const HANDLE output = inheritable_file(output_file, GENERIC_WRITE, CREATE_ALWAYS);
    const HANDLE errors = inheritable_file(errors_file, GENERIC_WRITE, CREATE_ALWAYS);
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = input;
    startup.hStdOutput = output;
    startup.hStdError = errors;
    PROCESS_INFORMATION process{};
    const std::string program = converter_path();
    const std::string folder = working_folder.string();
    if (!CreateProcessA(program.c_str(), command_line.data(), nullptr, nullptr, TRUE, 0, nullptr, folder.c_str(),
                        &startup, &process)) {
      throw std::runtime_error("cannot start " + program);
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD exit_code = 0;
    GetExitCodeProcess(process.hProcess, &exit_code);
    result.exit_status = static_cast<int>(exit_code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    CloseHandle(input);
    CloseHandle(output);
    CloseHandle(errors);
  }
  result.output = read_bytes(output_file);
  result.errors = read_bytes(errors_file);
  return result;
}

#else

std::string converter_path() { return MESS2PELAGON_PATH; }

ProgramResult run_converter(const fs::path& working_folder, const std::vector<std::string>& arguments,
                            const std::string& invoked_as) {
  // The captured streams sit beside the working folder, not in it.
  const TempFolder capture;
  const fs::path output_file = capture.path() / "stdout";
  const fs::path errors_file = capture.path() / "stderr";

  std::vector<std::string> argument_texts{invoked_as};
  argument_texts.insert(argument_texts.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  argv.reserve(argument_texts.size() + 1);
  for (std::string& text : argument_texts) {
    argv.push_back(text.data());
  }
  argv.push_back(nullptr);

  const pid_t child = fork();
  if (child < 0) {
    throw std::runtime_error("cannot start the converter");
  }
  if (child == 0) {
    const int out = open(output_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = open(errors_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out < 0 || err < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0 || chdir(working_folder.c_str()) != 0) {
      _exit(126);
    }
    execv(MESS2PELAGON_PATH, argv.data());
    _exit(127);
  }
  int wait_status = 0;
  while (waitpid(child, &wait_status, 0) < 0) {
  }
  ProgramResult result;
  result.exit_status = WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : 128 + WTERMSIG(wait_status);
  result.output = read_bytes(output_file);
  result.errors = read_bytes(errors_file);
  return result;
}

#endif
