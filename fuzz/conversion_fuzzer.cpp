// Runs the real conversion on arbitrary bytes, in a private working folder,
// and checks what must hold for every input:
// - nothing appears outside "Cheats" and the input is left unchanged;
// - status 0 with no message, or status 1 with one of the converter's messages;
// - the same bytes give the same files twice;
// - writing every LF that no CR precedes as CR LF gives the same files;
// - whatever follows a byte 0x1A changes nothing.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <unistd.h>

#include "run.h"

namespace {

namespace fs = std::filesystem;

constexpr char input_name[] = "input.xml";
constexpr std::string_view cannot_create =
    "Cannot create output cheat files.\nManually create a \"Cheats\" folder and try again\n";
constexpr std::string_view write_error = "Error writing output cheat file Cheats/";

struct Outcome {
  int status = -1;
  std::string output;
  std::map<std::string, std::string> files;  // the files of "Cheats"
  bool operator==(const Outcome&) const = default;
};

[[noreturn]] void fail(const char* property) {
  (void)std::fprintf(stderr, "property broken: %s\n", property);
  std::abort();
}

void check(bool holds, const char* property) {
  if (!holds) {
    fail(property);
  }
}

// Bare system calls: the target runs the converter four times per input,
// and file-system calls are most of its cost.
std::string read_from(int file) {
  std::string bytes;
  char block[16384];
  long got = 0;
  for (off_t offset = 0; (got = pread(file, block, sizeof block, offset)) > 0; offset += got) {
    bytes.append(block, static_cast<std::size_t>(got));
  }
  return bytes;
}

std::string read_whole(const char* path) {
  const int file = open(path, O_RDONLY | O_CLOEXEC);
  check(file >= 0, "a written file can be read back");
  std::string bytes = read_from(file);
  close(file);
  return bytes;
}

void write_whole(const char* path, std::string_view bytes) {
  const int file = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  check(file >= 0 && write(file, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) && close(file) == 0,
        "the input can be written");
}

// A private folder per process: "work" is the working folder, and standard
// output goes for good to a file beside it, emptied before each run.
const fs::path& workspace() {
  static const fs::path folder = [] {
    std::string pattern = (fs::temp_directory_path() / "mess2pelagon-fuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
      fail("a private folder can be made");
    }
    fs::path work = fs::path(pattern) / "work";
    fs::create_directory(work);
    if (chdir(work.c_str()) != 0) {
      fail("the private folder can be entered");
    }
    const int capture = open("../output", O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    check(capture >= 0 && dup2(capture, 1) == 1, "standard output can be captured");
    close(capture);
    // Plain storage: the handler runs after static objects are destroyed.
    static char root[4096];
    (void)std::snprintf(root, sizeof root, "%s", pattern.c_str());
    (void)std::atexit([] {
      std::error_code ignored;
      fs::current_path(fs::temp_directory_path(), ignored);
      fs::remove_all(root, ignored);
    });
    return work;
  }();
  return folder;
}

std::string capture_output(int& status, int argument_count, char** arguments) {
  (void)std::fflush(stdout);
  check(ftruncate(1, 0) == 0 && lseek(1, 0, SEEK_SET) == 0, "the captured output can be emptied");
  status = run(argument_count, arguments);
  (void)std::fflush(stdout);
  return read_from(1);
}

Outcome convert(std::string_view input) {
  const fs::path& folder = workspace();
  std::error_code ignored;
  fs::remove_all(folder / "Cheats", ignored);
  write_whole(input_name, input);
  char program[] = "mess2pelagon";
  char path[] = "input.xml";
  char* arguments[] = {program, path, nullptr};
  Outcome outcome;
  outcome.output = capture_output(outcome.status, 2, arguments);

  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    check(name == input_name || (name == "Cheats" && entry.is_directory() && !entry.is_symlink()),
          "nothing is created outside Cheats");
  }
  check(read_whole(input_name) == input, "the input is left unchanged");
  if (fs::exists(folder / "Cheats")) {
    for (const auto& entry : fs::directory_iterator(folder / "Cheats")) {
      check(entry.is_regular_file() && !entry.is_symlink(), "Cheats holds plain files only");
      outcome.files[entry.path().filename().string()] = read_whole(entry.path().c_str());
    }
  }

  const std::string_view output = outcome.output;
  check(outcome.status == 0 || outcome.status == 1, "the status is 0 or 1");
  check(outcome.status == 1 || output.empty(), "success prints nothing");
  check(outcome.status == 0 || output == cannot_create || output.starts_with(write_error),
        "a failure prints one of the messages");
  return outcome;
}

std::string with_crlf(std::string_view input) {
  std::string converted;
  converted.reserve(input.size() * 2);
  for (std::size_t i = 0; i < input.size(); ++i) {
    if (input[i] == '\n' && (i == 0 || input[i - 1] != '\r')) {
      converted += '\r';
    }
    converted += input[i];
  }
  return converted;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const Outcome first = convert(input);
  check(convert(input) == first, "the same bytes give the same files");
  check(convert(with_crlf(input)) == first, "CR LF line ends give the same files");

  const std::size_t end_of_text = input.find('\x1A');
  const std::string other_tail = "\n<cheat desc=\"-= Tail =-\"/>\n<cheat desc=\"T\">\n";
  const std::string changed = end_of_text == std::string_view::npos
                                  ? std::string(input) + '\x1A' + other_tail
                                  : std::string(input.substr(0, end_of_text + 1)) + other_tail;
  check(convert(changed) == first, "what follows 0x1A changes nothing");
  return 0;
}
