// The command line, the messages and exit statuses, and the faults of the
// file system, each run by the built program in a fresh working folder.
#include <map>
#include <string>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "test_support.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>;

const std::string cannot_create =
    console_text("Cannot create output cheat files.\nManually create a \"Cheats\" folder and try again\n");

// A working folder "work" and an input "input.xml" beside it.
class CommandLine : public testing::Test {
 protected:
  CommandLine() { fs::create_directory(work()); }
  fs::path work() const { return root_.path() / "work"; }
  fs::path input() const { return root_.path() / "input.xml"; }
  ProgramResult convert(const std::string& input_text) {
    write_bytes(input(), input_text);
    return convert_file(input().string());
  }
  ProgramResult convert_file(const std::string& path, const std::vector<std::string>& more = {}) const {
    std::vector<std::string> arguments{path};
    arguments.insert(arguments.end(), more.begin(), more.end());
    return run_converter(work(), arguments);
  }
  fs::path root_path() const { return root_.path(); }

 private:
  TempFolder root_;
};

const std::string two_sections =
    "<cheat desc=\"-= First =-\"/>\n<cheat desc=\"A\">\n</cheat>\n<cheat desc=\"-= Second =-\"/>\n<cheat desc=\"B\">\n";
const std::string first_file = "[0]\r\nName=A\r\n0=Off\r\n";

TEST_F(CommandLine, WithoutArgumentPrintsUsageWithTheInvokedName) {
  for (const std::string invoked_as : {"mess2pelagon", "/opt/tools/conv", "./m2p"}) {
    const ProgramResult result = run_converter(work(), {}, invoked_as);
    EXPECT_EQ(result.exit_status, 1);
    EXPECT_EQ(result.output, console_text("\nMESS XML cheats to Pelagon cheat converter\nUsage: " + invoked_as +
                                          " [cheatfile.xml]\nNote: The converted files will be stored in a folder "
                                          "named \"Cheats\" with the extension .dat\n"));
    EXPECT_EQ(result.errors, "");
    EXPECT_TRUE(tree_of(work()).empty());
  }
}

// Their text is all that --help and --version do: when standard output
// takes none of it, they say so where it may still be seen, and fail.
TEST_F(CommandLine, HelpAndVersionFailWhenStandardOutputTakesNothing) {
  for (const RefusingOutput output_to : refusing_outputs) {
    for (const std::string option : {"--help", "--version"}) {
      SCOPED_TRACE(option + " with standard output " + std::to_string(static_cast<int>(output_to)));
      const ProgramResult result = run_converter_with_output_to(work(), {option}, output_to);
      EXPECT_EQ(result.exit_status, 1);
      EXPECT_EQ(result.errors, "mess2pelagon: standard output could not be written\n");
      EXPECT_TRUE(tree_of(work()).empty());
    }
  }
}

TEST_F(CommandLine, ExtraArgumentsAreIgnored) {
  write_bytes(input(), two_sections);
  const ProgramResult result = convert_file(input().string(), {"extra.xml", "--help", ""});
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_EQ(result.output, "");
  EXPECT_EQ(tree_of(work()), (Files{{"Cheats/", ""},
                                    {"Cheats/First.dat", first_file},
                                    {"Cheats/Second.dat", "[0]\r\nName=B\r\n0=Off\r\n"}}));
}

TEST_F(CommandLine, InputThatCannotBeOpenedIsNamedUnchanged) {
  fs::create_directory(root_path() / "a folder");
  for (const std::string& path : std::vector<std::string>{"missing.xml", (root_path() / "a folder").string(),
                                 ""}) {
    const ProgramResult result = convert_file(path);
    EXPECT_EQ(result.exit_status, 1) << path;
    EXPECT_EQ(result.output, console_text("Error opening input XML file " + path + "\n"));
    EXPECT_EQ(result.errors, "");
    EXPECT_TRUE(tree_of(work()).empty()) << "no Cheats folder is made";
  }
}

TEST_F(CommandLine, WildcardInThePathIsNotExpanded) {
  write_bytes(work() / "cheats.xml", two_sections);
  const ProgramResult result = convert_file("*.xml");
  EXPECT_EQ(result.exit_status, 1);
  EXPECT_EQ(result.output, console_text("Error opening input XML file *.xml\n"));
  EXPECT_EQ(tree_of(work()), (Files{{"cheats.xml", two_sections}}));
}

TEST_F(CommandLine, ReadErrorIsReportedNotTakenForTheEnd) {
#ifdef _WIN32
  GTEST_SKIP() << "needs a file that opens but cannot be read: /proc/self/mem exists on Linux only";
#endif
  // Reading a process's own memory at offset 0 fails: nothing is mapped there.
  const ProgramResult result = convert_file("/proc/self/mem");
  EXPECT_EQ(result.exit_status, 1);
  EXPECT_EQ(result.output, "Error reading input XML file /proc/self/mem\n");
  EXPECT_TRUE(tree_of(work()).empty());
}

TEST_F(CommandLine, ExistingCheatsFolderIsUsed) {
  fs::create_directory(work() / "Cheats");
  write_bytes(work() / "Cheats/First.dat", "old content that is replaced\n");
  write_bytes(work() / "Cheats/Other.dat", "kept");
  const ProgramResult result = convert(two_sections);
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_EQ(tree_of(work()), (Files{{"Cheats/", ""},
                                    {"Cheats/First.dat", first_file},
                                    {"Cheats/Other.dat", "kept"},
                                    {"Cheats/Second.dat", "[0]\r\nName=B\r\n0=Off\r\n"}}));
}

TEST_F(CommandLine, CheatsThatIsAFileCannotHoldSections) {
  write_bytes(work() / "Cheats", "a file, not a folder");
  const ProgramResult result = convert(two_sections);
  EXPECT_EQ(result.exit_status, 1);
  EXPECT_EQ(result.output, cannot_create);
  EXPECT_EQ(tree_of(work()), (Files{{"Cheats", "a file, not a folder"}}));
}

// A later section that cannot get its file ends the run; the earlier file is
// complete and nothing is written anywhere else.
TEST_F(CommandLine, RefusedSectionNameEndsTheRunAfterEarlierFiles) {
  const std::string names[] = {"a/b", "../escape", "/tmp/abs", "a\\b", std::string("nul\0name", 8),
                               std::string(300, 'n')};
  for (const std::string& name : names) {
    fs::remove_all(work());
    fs::create_directory(work());
    fs::create_directory(work() / "a");
    const ProgramResult result =
        convert("<cheat desc=\"-= First =-\"/>\n<cheat desc=\"A\">\n</cheat>\n<cheat desc=\"-= " + name +
                " =-\"/>\n<cheat desc=\"B\">\n");
    EXPECT_EQ(result.exit_status, 1) << name;
    EXPECT_EQ(result.output, cannot_create) << name;
    EXPECT_EQ(tree_of(work()), (Files{{"Cheats/", ""}, {"Cheats/First.dat", first_file}, {"a/", ""}})) << name;
    EXPECT_EQ(tree_of(root_path()).size(), 5U) << "input.xml, work/, and the three above";
  }
}

TEST_F(CommandLine, SectionWhoseFileIsAFolderEndsTheRun) {
  fs::create_directories(work() / "Cheats/Second.dat/inside");
  const ProgramResult result = convert(two_sections);
  EXPECT_EQ(result.exit_status, 1);
  EXPECT_EQ(result.output, cannot_create);
  EXPECT_EQ(tree_of(work()), (Files{{"Cheats/", ""},
                                    {"Cheats/First.dat", first_file},
                                    {"Cheats/Second.dat/", ""},
                                    {"Cheats/Second.dat/inside/", ""}}));
}

TEST_F(CommandLine, FullDiskIsAnErrorNotSuccess) {
#ifdef _WIN32
  GTEST_SKIP() << "a full disk is made with a link to /dev/full, which Windows does not have";
#endif
  fs::create_directory(work() / "Cheats");
  fs::create_symlink("/dev/full", work() / "Cheats/Second.dat");
  const ProgramResult result = convert(two_sections + "<cheat desc=\"-= Third =-\"/>\n");
  EXPECT_EQ(result.exit_status, 1);
  EXPECT_EQ(result.output, console_text("Error writing output cheat file Cheats/Second.dat\n"));
  EXPECT_EQ(read_bytes(work() / "Cheats/First.dat"), first_file);
  EXPECT_FALSE(fs::exists(work() / "Cheats/Third.dat")) << "the run ends at the failed file";
}

TEST_F(CommandLine, FullDiskInTheMiddleOfALargeSectionEndsTheRunAtOnce) {
#ifdef _WIN32
  GTEST_SKIP() << "a full disk is made with a link to /dev/full, which Windows does not have";
#endif
  fs::create_directory(work() / "Cheats");
  fs::create_symlink("/dev/full", work() / "Cheats/First.dat");
  std::string input = "<cheat desc=\"-= First =-\"/>\n";
  for (int i = 0; i < 20000; ++i) {
    input += "<cheat desc=\"A cheat with a description\">\n</cheat>\n";
  }
  const ProgramResult result = convert(input + "<cheat desc=\"-= Second =-\"/>\n");
  EXPECT_EQ(result.exit_status, 1);
  EXPECT_EQ(result.output, console_text("Error writing output cheat file Cheats/First.dat\n"));
  EXPECT_FALSE(fs::exists(work() / "Cheats/Second.dat"));
}

// On Windows the file system takes names that differ in letter case only for
// the same file, so the later section replaces the earlier one there.
TEST_F(CommandLine, NamesThatDifferInCaseOnly) {
  const ProgramResult result =
      convert("<cheat desc=\"-= Game =-\"/>\n<cheat desc=\"A\">\n<cheat desc=\"-= GAME =-\"/>\n<cheat desc=\"B\">\n");
  EXPECT_EQ(result.exit_status, 0);
#ifdef _WIN32
  EXPECT_EQ(tree_of(work()), (Files{{"Cheats/", ""}, {"Cheats/Game.dat", "[0]\r\nName=B\r\n0=Off\r\n"}}));
#else
  EXPECT_EQ(tree_of(work()), (Files{{"Cheats/", ""},
                                    {"Cheats/GAME.dat", "[0]\r\nName=B\r\n0=Off\r\n"},
                                    {"Cheats/Game.dat", "[0]\r\nName=A\r\n0=Off\r\n"}}));
#endif
}

// On Windows "NUL.dat" and its like are devices, and "a:b.dat" is a stream
// of the file "a": writing there would lose the section, so such a name is
// refused.
// The superscript digits are written in the code page 1252, as Windows reads
// section names here.
TEST_F(CommandLine, DeviceAndStreamNamesOnWindows) {
#ifdef _WIN32
  ASSERT_EQ(GetACP(), 1252U) << "the superscripts below are written for the code page 1252";
#endif
  for (const std::string name : {"NUL", "con", "Aux", "COM1", "lpt9", "nul.txt", "CON ", "a:b", "COM\xB2", "com\xB9",
                                 "LPT\xB3.txt", "COM0"}) {
    fs::remove_all(work());
    fs::create_directory(work());
    const ProgramResult result = convert("<cheat desc=\"-= " + name + " =-\"/>\n<cheat desc=\"A\">\n");
#ifdef _WIN32
    EXPECT_EQ(result.exit_status, 1) << name;
    EXPECT_EQ(result.output, cannot_create) << name;
#else
    EXPECT_EQ(result.exit_status, 0) << name;
    EXPECT_EQ(tree_of(work()), (Files{{"Cheats/", ""}, {"Cheats/" + name + ".dat", first_file}})) << name;
#endif
  }
}

// Names from scripts that the usual Western code page lacks: on Windows they
// reach the program only through its UTF-16 command line.
const std::string foreign_names[] = {"\u03A9\u03BC\u03AD\u03B3\u03B1.xml",        // Greek
                                     "\u0141\u00F3d\u017A-\u017C\u00F3\u0142w.xml",  // Polish
                                     "\U0001F3AE games.xml"};                       // an emoji and a blank

TEST_F(CommandLine, InputNamedOutsideTheCodePageIsConverted) {
  for (const std::string& name : foreign_names) {
    const fs::path input_file = root_path() / utf8_path(name);
    write_bytes(input_file, two_sections);
    for (const std::string& path : {utf8_text(input_file), "../" + name}) {
      fs::remove_all(work() / "Cheats");
      const ProgramResult result = convert_file(path);
      EXPECT_EQ(result.exit_status, 0) << path;
      EXPECT_EQ(result.output, "") << path;
      EXPECT_EQ(tree_of(work()), (Files{{"Cheats/", ""},
                                        {"Cheats/First.dat", first_file},
                                        {"Cheats/Second.dat", "[0]\r\nName=B\r\n0=Off\r\n"}}))
          << path;
    }
  }
}

// Best-fit mapping would turn the name asked for into one of these.
TEST_F(CommandLine, LookAlikesBesideTheInputAreNeverConverted) {
  const std::string named = "\u03A9mega-\u0141\u00F3d\u017A.xml";
  write_bytes(work() / utf8_path(named), "<cheat desc=\"-= Named =-\"/>\n");
  for (const std::string look_alike : {"Omega-L\u00F3dz.xml", "Omega-Lodz.xml"}) {
    write_bytes(work() / utf8_path(look_alike), "<cheat desc=\"-= Look-alike =-\"/>\n");
  }
  const ProgramResult result = convert_file(named);
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_TRUE(fs::exists(work() / "Cheats/Named.dat"));
  EXPECT_FALSE(fs::exists(work() / "Cheats/Look-alike.dat"));
}

// The path is shown as well as the output can show it: whole on Linux, in
// the ANSI code page on Windows, with "?" for what the code page lacks and
// never a look-alike.
TEST_F(CommandLine, MissingInputNamedOutsideTheCodePageKeepsTheMessageForm) {
  const std::string missing = "\u03A9missing-\u0141\u00F3d\u017A.xml";
  const ProgramResult result = convert_file(missing);
  EXPECT_EQ(result.exit_status, 1);
  EXPECT_TRUE(tree_of(work()).empty());
#ifdef _WIN32
  if (GetACP() != 1252) {
    GTEST_SKIP() << "the expected text is written for the code page 1252";
  }
  EXPECT_EQ(result.output, "Error opening input XML file ?missing-?\xF3" "d?.xml\r\n");
#else
  EXPECT_EQ(result.output, "Error opening input XML file " + missing + "\n");
#endif
}

// A FIFO without a writer (a pipe on Windows) keeps the converter waiting
// for its input for ever: the harness must end it, and say so.
TEST_F(CommandLine, HarnessEndsAConverterThatHangs) {
#ifdef _WIN32
  const std::string pipe_name = "\\\\.\\pipe\\mess2pelagon-test-" + std::to_string(GetCurrentProcessId());
  const HANDLE pipe = CreateNamedPipeA(pipe_name.c_str(), PIPE_ACCESS_OUTBOUND, PIPE_TYPE_BYTE, 1, 0, 0, 0, nullptr);
  ASSERT_NE(pipe, INVALID_HANDLE_VALUE);
  const std::string input_path = pipe_name;
#else
  const std::string input_path = (root_path() / "fifo").string();
  ASSERT_EQ(mkfifo(input_path.c_str(), 0600), 0);
#endif
  ProgramResult result;
  EXPECT_NONFATAL_FAILURE(result = run_converter(work(), {input_path}, converter_path(), std::chrono::seconds(2)),
                          "ran past 2000 ms and was ended");
  EXPECT_EQ(result.exit_status, -1);
  EXPECT_FALSE(process_is_running(result.process_id));
#ifdef _WIN32
  CloseHandle(pipe);
#else
  // Nobody reads the FIFO any more: the converter is gone.
  EXPECT_LT(open(input_path.c_str(), O_WRONLY | O_NONBLOCK), 0);
#endif
}

}  // namespace
