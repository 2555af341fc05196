// The command line, the messages and exit statuses, and the faults of the
// file system, each run by the built program in a fresh working folder.
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "test_support.h"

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
TEST_F(CommandLine, DeviceAndStreamNamesOnWindows) {
  for (const std::string name : {"NUL", "con", "Aux", "COM1", "lpt9", "nul.txt", "CON ", "a:b"}) {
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

}  // namespace
