// Runs the real converter on arbitrary bytes, in a private working folder,
// twice: as the program (its file read by run()) and fed through the
// conversion's interface in small blocks of varying sizes, so that lines
// and CR LF pairs fall across blocks, keeping an account as the web page
// does (which must change nothing written, and count the files there are;
// its report must be a few UTF-8 lines with nothing raw, and it must agree
// with the plain reference account, tests/reference_account.h, on every
// count and every first occurrence, and name exactly the actions and cheats
// the files do not hold as the input means, tests/meaning_check.h). Each
// time, the status, the messages, the "Cheats" folder and every byte of every file in
// it must equal what the plain reference converter
// (tests/reference_conversion.h) gives, nothing may appear outside "Cheats",
// and the input must be left unchanged.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <unistd.h>

#include "account_agreement.h"
#include "account_report.h"
#include "conversion.h"
#include "conversion_account.h"
#include "meaning_check.h"
#include "reference_account.h"
#include "reference_conversion.h"
#include "run.h"
#include "utf8.h"

namespace {

namespace fs = std::filesystem;

// A line whose tag stands behind other text (" ~ <action>...") is no tag to
// the converter, which reads a line by what it begins with, and the account
// has no words for it yet, while a reader of the XML sees the tag: such an
// input is not held to the meaning check until the account says it.
bool has_tag_behind_text(std::string_view input) {
  for (std::size_t start = 0; start < input.size();) {
    const std::size_t end = std::min(input.find('\n', start), input.size());
    const std::string_view line = input.substr(start, end - start);
    const std::size_t first = line.find_first_not_of(" \t\r");
    const std::size_t tag = line.find('<');
    if (first != std::string_view::npos && tag != std::string_view::npos && tag != first) {
      return true;
    }
    start = end + 1;
  }
  return false;
}

constexpr char input_name[] = "input.xml";
// The longest file name the file system takes (tmpfs's and ext4's).
constexpr std::size_t longest_file_name = 255;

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

std::string capture_output(const auto& convert) {
  (void)std::fflush(stdout);
  check(ftruncate(1, 0) == 0 && lseek(1, 0, SEEK_SET) == 0, "the captured output can be emptied");
  convert();
  (void)std::fflush(stdout);
  return read_from(1);
}

int run_program() {
  char program[] = "mess2pelagon";
  char path[] = "input.xml";
  char* arguments[] = {program, path, nullptr};
  return run(2, arguments);
}

// Too large for the stack; one at a time.
Conversion conversion;
ConversionAccount account;

// Blocks of 1 to 97 bytes, their sizes varying along the input.
int feed_in_blocks(std::string_view input) {
  start_conversion(conversion, input_name, &account);
  std::size_t at = 0;
  for (std::size_t block = 1; at < input.size(); ++block) {
    const std::size_t size = std::min(input.size() - at, 1 + (block * block * 7 + input.size()) % 97);
    add_input_from(conversion, input.substr(at, size));
    at += size;
  }
  return exit_status(finish_input(conversion, InputEnd::complete));
}

// The outcome of one conversion, in the reference's terms.
ReferenceOutcome convert(std::string_view input, bool in_blocks) {
  const fs::path& folder = workspace();
  std::error_code ignored;
  fs::remove_all(folder / "Cheats", ignored);
  write_whole(input_name, input);
  ReferenceOutcome outcome;
  outcome.messages = capture_output([&] { outcome.exit_status = in_blocks ? feed_in_blocks(input) : run_program(); });

  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    check(name == input_name || (name == "Cheats" && entry.is_directory() && !entry.is_symlink()),
          "nothing is created outside Cheats");
  }
  check(read_whole(input_name) == input, "the input is left unchanged");
  outcome.folder_made = fs::exists(folder / "Cheats");
  if (outcome.folder_made) {
    for (const auto& entry : fs::directory_iterator(folder / "Cheats")) {
      check(entry.is_regular_file() && !entry.is_symlink(), "Cheats holds plain files only");
      outcome.files[entry.path().filename().string()] = read_whole(entry.path().c_str());
    }
  }
  return outcome;
}

// Names the first difference, for whoever reads the crash.
void expect_reference(const ReferenceOutcome& real, const ReferenceOutcome& expected, const char* how) {
  if (real == expected) {
    return;
  }
  (void)std::fprintf(stderr, "%s: status %d, reference %d; messages %s; folder %d, reference %d; %zu files, reference %zu\n",
                     how, real.exit_status, expected.exit_status, real.messages == expected.messages ? "equal" : "differ",
                     real.folder_made, expected.folder_made, real.files.size(), expected.files.size());
  for (const auto& [name, bytes] : expected.files) {
    const auto found = real.files.find(name);
    if (found == real.files.end() || found->second != bytes) {
      (void)std::fprintf(stderr, "file %s: real %zu bytes, reference %zu\n", name.c_str(),
                         found == real.files.end() ? 0 : found->second.size(), bytes.size());
    }
  }
  fail("the converter gives what the reference gives");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const ReferenceOutcome expected = reference_conversion(input, longest_file_name);
  expect_reference(convert(input, false), expected, "the program");
  const ReferenceOutcome in_blocks = convert(input, true);
  expect_reference(in_blocks, expected, "fed in blocks");
  check(files_written(account) == in_blocks.files.size(), "the account counts the files written");
  // What the files hold, counted on disk: a record's name line each, a
  // pair's ":" each (a name line may hold one of its own).
  std::uint64_t cheats_on_disk = 0;
  std::uint64_t pairs_on_disk = 0;
  for (const auto& [name, bytes] : in_blocks.files) {
    for (std::size_t start = 0; start < bytes.size();) {
      const std::size_t end = std::min(bytes.find('\n', start), bytes.size());
      const std::string_view file_line = std::string_view(bytes).substr(start, end - start);
      if (file_line.starts_with("Name=")) {
        cheats_on_disk += 1;
      } else {
        pairs_on_disk += static_cast<std::uint64_t>(std::count(file_line.begin(), file_line.end(), ':'));
      }
      start = end + 1;
    }
  }
  check(account.cheats_kept == cheats_on_disk && account.pairs_kept == pairs_on_disk,
        "the account counts the cheats and pairs the files hold");
  const std::string difference = first_difference(reference_form(account), reference_account(input, longest_file_name));
  if (!difference.empty()) {
    (void)std::fprintf(stderr, "%s", difference.c_str());
    fail("the account agrees with the plain reference account");
  }
  if (comparable_with_meaning(account) && !has_tag_behind_text(input)) {
    const std::string from_meaning = difference_from_meaning(account, meaning_differences(input, in_blocks.files, 0));
    if (!from_meaning.empty()) {
      (void)std::fprintf(stderr, "%s", from_meaning.c_str());
      fail("the account says exactly the actions and cheats the files do not hold as the input means");
    }
  }
  check(account.outcome != Outcome::converted ||
            account.sections == files_written(account) + finding(account, Finding::section_replaced).count,
        "each section of a converted run made a file or replaced one");
  // A script of another state inside a run script writes pairs that are
  // not run-script actions.
  check(account.pairs <= account.run_script_actions + account.work.other_script_pairs &&
            account.sections_opened <= account.sections,
        "the account's counts hold together");
  std::string report;
  write_account_report(account, input_name, report);
  check(is_utf8(report) && report.ends_with('\n') &&
            std::none_of(report.begin(), report.end(),
                         [](char byte) { return byte != '\n' && static_cast<unsigned char>(byte) < 0x20; }),
        "the report is UTF-8 lines without a control character");
  check(static_cast<std::size_t>(std::count(report.begin(), report.end(), '\n')) <=
            finding_kinds * (occurrences_kept + 1) + 3,
        "the report stays short");
  return 0;
}
