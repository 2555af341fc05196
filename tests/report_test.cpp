// The account on the command line: --report and --report=json by the built
// program, which must convert exactly as without them and write to standard
// error what the core writes for the same input; how the options are read;
// and a standard error that takes nothing, which changes nothing.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "account_cases.h"
#include "account_json.h"
#include "account_report.h"
#include "conversion.h"
#include "conversion_account.h"
#include "test_support.h"

void PrintTo(const AccountCase& c, std::ostream* out) { *out << c.name; }

namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>;
using namespace std::string_literals;  // "..."s keeps NUL bytes

// Too large for the stack.
Conversion conversion;
ConversionAccount account;

// The input "in.xml" beside the working folder "work", which the program
// is run in and names it from.
struct ProgramRun {
  ProgramResult result;
  Files tree;
};

ProgramRun run_on(const std::string& input, const std::vector<std::string>& arguments) {
  const TempFolder root;
  fs::create_directory(root.path() / "work");
  write_bytes(root.path() / "in.xml", input);
  ProgramRun run{run_converter(root.path() / "work", arguments), {}};
  run.tree = tree_of(root.path() / "work");
  return run;
}

// The account of the same conversion in this process, by the core.
void convert_here(const std::string& input) {
  const WorkingFolder folder;
  testing::internal::CaptureStdout();
  start_conversion(conversion, "../in.xml", &account);
  add_input_from(conversion, input);
  finish_input(conversion, InputEnd::complete);
  testing::internal::GetCapturedStdout();
}

std::uint64_t dat_files_in(const Files& tree) {
  return static_cast<std::uint64_t>(std::count_if(tree.begin(), tree.end(), [](const auto& entry) {
    return entry.first.starts_with("Cheats/") && entry.first.ends_with(".dat");
  }));
}

// What the account says of files holds against the tree a fresh run left:
// every .dat file there is one it counts, and each section of a converted
// run made a file or replaced one.
void expect_counts_hold_on_disk(const AccountResult& counted, const Files& tree) {
  EXPECT_EQ(files_written(counted), dat_files_in(tree));
  if (counted.outcome == Outcome::converted) {
    EXPECT_EQ(counted.sections, files_written(counted) + finding(counted, Finding::section_replaced).count);
  }
}

class ReportedAccount : public testing::TestWithParam<AccountCase> {};

TEST_P(ReportedAccount, IsTheCoresAndTheConversionIsUnchanged) {
  for (const std::string& input : {GetParam().input, with_crlf(GetParam().input)}) {
    SCOPED_TRACE(&input == &GetParam().input ? "LF" : "CR LF");
    const ProgramRun plain = run_on(input, {"../in.xml"});
    EXPECT_EQ(plain.result.exit_status, GetParam().exit_status);
    EXPECT_EQ(plain.result.errors, "");
    convert_here(input);
    std::string report;
    write_account_report(account, "../in.xml", report);
    std::string json;
    write_account_json(account, json);
    const struct {
      std::string option;
      std::string errors;
    } forms[] = {{"--report", report}, {"--report=json", json + "\n"}};
    for (const auto& form : forms) {
      SCOPED_TRACE(form.option);
      const ProgramRun reported = run_on(input, {form.option, "../in.xml"});
      EXPECT_EQ(reported.result.exit_status, plain.result.exit_status);
      EXPECT_EQ(reported.result.output, plain.result.output);
      EXPECT_EQ(reported.tree, plain.tree);
      EXPECT_EQ(reported.result.errors, form.errors);
    }
    expect_counts_hold_on_disk(account, plain.tree);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ReportedAccount, testing::ValuesIn(account_cases()),
                         [](const testing::TestParamInfo<AccountCase>& param_info) { return std::string(param_info.param.name); });

const std::string one_section = "<cheat desc=\"-= S =-\"/>\n<cheat desc=\"A\">\n</cheat>\n";
const Files one_file{{"Cheats/", ""}, {"Cheats/S.dat", "[0]\r\nName=A\r\n0=Off\r\n"}};

// The end of --help names where the package put the manual: on Linux the
// install's folder of documents below /usr, as the .deb and .rpm have it;
// on Windows the .zip, which holds README.md beside the program.
#ifdef _WIN32
const std::string manual_lines = "The manual: README.md, which the .zip holds beside mess2pelagon.exe.\n";
#else
const std::string manual_lines = "The manual: man mess2pelagon, or README.md in /usr/" MESS2PELAGON_DOC_DIR "\n"
                                 "(in the .tar.gz, usr/" MESS2PELAGON_DOC_DIR ").\n";
#endif

// Only the first argument is an option, spelled exactly so; "--" before
// the path ends the options, so that a file named like one is reachable.
// --help and --version answer on standard output and convert nothing.
TEST(ReportOptions, AreReadOnlyWhereTheyStand) {
  const std::string summary = ": 3 lines, 1 section, 1 file written holding 1 cheat and 0 address-and-value pairs\n";
  const std::string usage_start = "\nMESS XML cheats to Pelagon cheat converter\nUsage: ";
  const struct {
    std::vector<std::string> arguments;
    std::string output;  // its start, for the usage text
    std::string errors;  // a part of it
    int exit_status;
    bool converted;
  } cases[] = {
      {{"--report", "--report"}, "", "--report" + summary, 0, true},
      {{"--", "--report"}, "", "", 0, true},
      {{"--report", "--", "--report"}, "", "--report" + summary, 0, true},
      {{"--report=json", "--", "--report"}, "", "{\"outcome\":\"converted\",\"lines\":3,", 0, true},
      {{"--report", "in.xml", "--report"}, "", "in.xml" + summary, 0, true},
      {{"in.xml", "--report"}, "", "", 0, true},
      {{"in.xml", "--report=json", "more"}, "", "", 0, true},
      {{"--reprot", "in.xml"}, "Error opening input XML file --reprot\n", "", 1, false},
      {{"--REPORT=JSON", "in.xml"}, "Error opening input XML file --REPORT=JSON\n", "", 1, false},
      {{"--report=text", "in.xml"}, "Error opening input XML file --report=text\n", "", 1, false},
      {{"-", "in.xml"}, "Error opening input XML file -\n", "", 1, false},
      {{"--report", "missing.xml"}, "Error opening input XML file missing.xml\n", "", 1, false},
      {{"--report"}, usage_start, "", 1, false},
      {{"--"}, usage_start, "", 1, false},
      {{"--report", "--"}, usage_start, "", 1, false},
      {{"--version"}, "mess2pelagon " MESS2PELAGON_VERSION "\n", "", 0, false},
      {{"--version", "in.xml"}, "mess2pelagon " MESS2PELAGON_VERSION "\n", "", 0, false},
      {{"--help", "in.xml"}, "Usage: mess2pelagon [--report | --report=json] [--] CHEATFILE.xml\n", "", 0, false},
      {{"--", "--version"}, "Error opening input XML file --version\n", "", 1, false},
      {{"--report", "--help"}, "Error opening input XML file --help\n", "", 1, false},
      {{"--Version"}, "Error opening input XML file --Version\n", "", 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.arguments));
    const TempFolder work;
    write_bytes(work.path() / "in.xml", one_section);
    write_bytes(work.path() / "--report", one_section);
    const ProgramResult result = run_converter(work.path(), c.arguments);
    EXPECT_EQ(result.exit_status, c.exit_status);
    EXPECT_TRUE(result.output.starts_with(console_text(c.output))) << result.output;
    if (c.output.empty() || c.arguments[0] == "--version") {
      EXPECT_EQ(result.output, console_text(c.output));
    }
    if (c.arguments[0] == "--help") {
      for (const char* named : {"--report=json", "--version"}) {
        EXPECT_NE(result.output.find(named), std::string::npos) << named;
      }
      EXPECT_TRUE(result.output.ends_with(console_text(manual_lines))) << result.output;
    }
    EXPECT_NE(result.errors.find(c.errors), std::string::npos) << result.errors;
    if (c.errors.empty()) {
      EXPECT_EQ(result.errors, "");
    }
    Files expected{{"--report", one_section}, {"in.xml", one_section}};
    if (c.converted) {
      expected.insert(one_file.begin(), one_file.end());
    }
    EXPECT_EQ(tree_of(work.path()), expected);
  }
}

// The same bytes on every system, to a file or a pipe: UTF-8 with LF line
// ends, the input's name as given, and nothing of the input raw.
TEST(ReportOptions, ReportIsTheSameBytesOnEverySystem) {
  const TempFolder work;
  const std::string name = "Spiele \xC3\x84\xE2\x82\xAC.xml";
  write_bytes(work.path() / utf8_path(name),
              "<cheat desc=\"-= S =-\"/>\r\n<cheat desc=\"Lives\">\r\n<script state=\"run\">\r\n"
              "<action>\xE4\x00\x1B[2J\r</action>\r\n</script>\r\n</cheat>\r\n"s);
  const ProgramResult result = run_converter(work.path(), {"--report", name});
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_EQ(result.output, "");
  EXPECT_EQ(result.errors,
            name + ":4:1: warning: action in a run script gave no address and value; left out: "
                   "<action>\\xE4\\x00\\x1B[2J\\x0D</action>\n" +
                name + ":2:1: warning: cheat wrote no address and value: Pelagon can switch it on, to no effect: "
                       "<cheat desc=\"Lives\">\n" +
                name + ": 6 lines, 1 section, 1 file written holding 1 cheat and 0 address-and-value pairs\n");
}

// A run that stopped says why, below the messages it printed: the cause
// the system gave, at the separator's line and column.
TEST(ReportOptions, RunThatStoppedSaysWhy) {
  const TempFolder work;
  write_bytes(work.path() / "in.xml", "  " + one_section);
  write_bytes(work.path() / "Cheats", "a file where the folder should be");
  const ProgramResult result = run_converter(work.path(), {"--report", "in.xml"});
  EXPECT_EQ(result.exit_status, 1);
  EXPECT_EQ(result.output,
            console_text("Cannot create output cheat files.\nManually create a \"Cheats\" folder and try again\n"));
  EXPECT_EQ(result.errors,
            "in.xml:1:3: error: section's file could not be created: a file named Cheats stands where the folder "
            "should be; the conversion stopped here: <cheat desc=\"-= S =-\"/>\n"
            "in.xml: 1 line, 1 section, 0 files written holding 0 cheats and 0 address-and-value pairs\n");
  const ProgramResult json = run_converter(work.path(), {"--report=json", "in.xml"});
  EXPECT_NE(json.errors.find("\"cause\":\"cheats_not_a_folder\""), std::string::npos) << json.errors;
}

// What the file system answered is the same cause on Linux and Windows:
// a file name of 255 characters is made, one of 256 is too long on either.
TEST(ReportOptions, CauseOfAFileNotCreatedIsTheSameOnEverySystem) {
  const struct {
    std::string name;
    std::string in_the_way;  // made before the run: a file, or a folder if it ends in "/"
    std::string cause;  // "none": converted
  } cases[] = {
      {std::string(251, 'n'), "", "none"},
      {std::string(252, 'n'), "", "name_too_long"},
      {std::string(300, 'n'), "", "name_too_long"},
      {"S", "Cheats", "cheats_not_a_folder"},
      {"S", "Cheats/S.dat/", "folder_in_the_way"},
  };
  const std::string finding = "\"section_file_not_created\":{\"severity\":\"error\",\"needs_look\":true,"
                              "\"scope\":\"line\",";
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.name.size()) + " characters, " + c.cause);
    const TempFolder work;
    write_bytes(work.path() / "in.xml", "<cheat desc=\"-= " + c.name + " =-\"/>\n<cheat desc=\"A\">\n");
    if (c.in_the_way.ends_with('/')) {
      fs::create_directories(work.path() / c.in_the_way);
    } else if (!c.in_the_way.empty()) {
      write_bytes(work.path() / c.in_the_way, "in the way");
    }
    const ProgramResult result = run_converter(work.path(), {"--report=json", "in.xml"});
    if (c.cause == "none") {
      EXPECT_EQ(result.exit_status, 0);
      EXPECT_EQ(read_bytes(work.path() / "Cheats" / (c.name + ".dat")), "[0]\r\nName=A\r\n0=Off\r\n");
      EXPECT_NE(result.errors.find(finding + "\"count\":0,\"first\":[]}"), std::string::npos) << result.errors;
    } else {
      EXPECT_EQ(result.exit_status, 1);
      EXPECT_EQ(result.output,
                console_text("Cannot create output cheat files.\nManually create a \"Cheats\" folder and try again\n"));
      EXPECT_NE(result.errors.find(finding + "\"count\":1,\"first\":[{\"line\":1,\"column\":1,\"earlier_line\":0,"
                                             "\"cheat_line\":0,\"action_form\":\"none\",\"cause\":\"" + c.cause + "\""),
                std::string::npos)
          << result.errors;
    }
  }
}

// Names that the system takes for one file make one file, and the account
// says the later replaced the earlier: on Windows letter case aside, elsewhere
// only the same bytes. Control characters go into a name where the system
// takes them, and the account says so.
TEST(ReportOptions, NamesMeetInAFileAsTheSystemsFilesDo) {
  const std::string input = "<cheat desc=\"-= Game =-\"/>\n<cheat desc=\"-= GAME =-\"/>\n"
                            "<cheat desc=\"-= Esc\x1B[1m =-\"/>\n";
  const ProgramRun run = run_on(input, {"../in.xml"});
  convert_here(input);
  expect_counts_hold_on_disk(account, run.tree);
#ifdef _WIN32
  EXPECT_EQ(finding(account, Finding::section_replaced).count, 1U);
#else
  EXPECT_EQ(run.result.exit_status, 0);
  EXPECT_EQ(finding(account, Finding::section_replaced).count, 0U);
  EXPECT_EQ(finding(account, Finding::section_name_has_control).count, 1U);
  EXPECT_EQ(finding(account, Finding::section_name_has_control).first[0].line, 3U);
#endif
}

#ifndef _WIN32

// A file that could not be written whole is not counted as written; the
// error names it, the line of the separator that opened it, and the line
// where the run stopped. The count is held against the disk: the files
// this run completed are those the reference gives whole. The sections
// behind the line where it stopped were not reached, and are counted.
TEST(ReportOptions, FullDiskSaysWhichFileAndWhereTheRunStopped) {
  const std::string input = "<cheat desc=\"-= A =-\"/>\n<cheat desc=\"X\">\n<script state=\"run\">\n"
                            "  <action>XXXXXXXX1=2</action>\n</script>\n</cheat>\n"
                            "<cheat desc=\"-= B =-\"/>\n<cheat desc=\"Y\">\n</cheat>\n<cheat desc=\"-= C =-\"/>\n";
  const struct {
    const char* full;  // the file that is a link to /dev/full
    std::string error;
    std::string summary;
    std::uint64_t files;
    std::uint64_t not_reached;
  } cases[] = {
      // A's file is closed at B's separator; its cheat and pair never
      // reached the disk, and the run stopped before B's file was made.
      {"A.dat", "in.xml:7:1: warning: section not reached: the conversion stopped before it, so its file was not "
                "made: <cheat desc=\"-= B =-\"/>\n"
                "in.xml:10:1: warning: section not reached: the conversion stopped before it, so its file was not "
                "made: <cheat desc=\"-= C =-\"/>\n"
                "in.xml:7:1: error: the cheat file Cheats/A.dat of the section on line 1 could not be written whole; "
                "the conversion stopped here\n",
       "in.xml: 7 lines, 2 sections, 0 files written holding 0 cheats and 0 address-and-value pairs\n",
       0, 2},
      {"B.dat", "in.xml:10:1: warning: section not reached: the conversion stopped before it, so its file was not "
                "made: <cheat desc=\"-= C =-\"/>\n"
                "in.xml:10:1: error: the cheat file Cheats/B.dat of the section on line 7 could not be written whole; "
                "the conversion stopped here\n",
       "in.xml: 10 lines, 3 sections, 1 file written holding 1 cheat and 1 address-and-value pair\n",
       1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.full);
    for (const std::string option : {"--report", "--report=json"}) {
      const TempFolder work;
      write_bytes(work.path() / "in.xml", input);
      fs::create_directory(work.path() / "Cheats");
      fs::create_symlink("/dev/full", work.path() / "Cheats" / c.full);
      const ProgramResult result = run_converter(work.path(), {option, "in.xml"});
      EXPECT_EQ(result.exit_status, 1);
      EXPECT_EQ(result.output, "Error writing output cheat file Cheats/" + std::string(c.full) + "\n");
      std::uint64_t whole_files = 0;
      for (const auto& entry : fs::directory_iterator(work.path() / "Cheats")) {
        whole_files += !entry.is_symlink() && entry.path().extension() == ".dat";
      }
      EXPECT_EQ(whole_files, c.files);
      if (option == "--report") {
        EXPECT_TRUE(result.errors.ends_with(c.error + c.summary)) << result.errors;
      } else {
        EXPECT_NE(result.errors.find("\"files\":" + std::to_string(c.files) + ","), std::string::npos) << result.errors;
        EXPECT_NE(result.errors.find("\"section_not_reached\":{\"severity\":\"warning\",\"needs_look\":true,"
                                     "\"scope\":\"line\",\"count\":" + std::to_string(c.not_reached) + ","),
                  std::string::npos)
            << result.errors;
        EXPECT_NE(result.errors.find("\"unwritten_file\":{\"path\":\"Cheats/" + std::string(c.full) + "\""),
                  std::string::npos)
            << result.errors;
      }
    }
  }
}

// A number the JSON gives after `key`, or after "count": within the kind
// `key` names; ~0 when it is not there.
std::uint64_t json_count(const std::string& json, const std::string& key) {
  const std::string field = key.starts_with('"') ? key : "\"" + key + "\":{";
  std::size_t at = json.find(field);
  if (at == std::string::npos) {
    return ~std::uint64_t{0};
  }
  at += field.size();
  if (!key.starts_with('"')) {
    at = json.find("\"count\":", at) + 8;
  }
  return std::stoull(json.substr(at));
}

// Every separator is one file kept, a section replaced, the file not
// written whole, a file not created, or a section not reached, whenever
// the disk fails: at the file's close (a small section) or in the middle of
// its section (one larger than what is held before it is written).
TEST(ReportOptions, EverySeparatorIsAccountedForOnceHoweverTheDiskFails) {
  for (const int cheats_of_b : {1, 20000}) {
    SCOPED_TRACE(cheats_of_b);
    std::string input = "<cheat desc=\"-= A =-\"/>\n<cheat desc=\"-= B =-\"/>\n";
    for (int cheat = 0; cheat < cheats_of_b; ++cheat) {
      input += "<cheat desc=\"Y\xC3\xA9\">\n<script state=\"run\">\n<action>XXXXXXXX1F=01</action>\n</script>\n</cheat>\n";
    }
    input += "<cheat desc=\"-= C =-\"/>\n<cheat desc=\"-= A =-\"/>\n<cheat desc=\"-= D =-\"/>\n";
    const TempFolder work;
    write_bytes(work.path() / "in.xml", input);
    fs::create_directory(work.path() / "Cheats");
    fs::create_symlink("/dev/full", work.path() / "Cheats" / "B.dat");
    const ProgramResult result = run_converter(work.path(), {"--report=json", "in.xml"});
    EXPECT_EQ(result.exit_status, 1);
    const std::string& json = result.errors;
    const std::uint64_t unwritten = json.find("\"unwritten_file\":{\"path\":\"Cheats/B.dat\"") != std::string::npos ? 1 : 0;
    EXPECT_EQ(unwritten, 1U) << json;
    EXPECT_EQ(json_count(json, "\"files\":"), 1U) << json;  // A's, on disk
    EXPECT_EQ(json_count(json, "\"files\":") + json_count(json, "section_replaced") + unwritten +
                  json_count(json, "section_file_not_created") + json_count(json, "section_not_reached"),
              5U)
        << json;
    EXPECT_EQ(json_count(json, "section_not_reached"), 3U) << json;  // C, A again and D
  }
}

// An input that fails to read is not called empty: it says where reading
// stopped, and nothing else of the whole file.
TEST(ReportOptions, InputThatCannotBeReadIsNotCalledEmpty) {
  const TempFolder work;
  for (const std::string option : {"--report", "--report=json"}) {
    const ProgramResult result = run_converter(work.path(), {option, "/proc/self/mem"});
    EXPECT_EQ(result.exit_status, 1);
    EXPECT_EQ(result.output, "Error reading input XML file /proc/self/mem\n");
    if (option == "--report") {
      EXPECT_EQ(result.errors, "/proc/self/mem:1:1: error: the input could not be read to its end; reading failed after "
                               "line 0\n/proc/self/mem: 0 lines, 0 sections, 0 files written holding 0 cheats and 0 "
                               "address-and-value pairs\n");
    } else {
      EXPECT_NE(result.errors.find("\"outcome\":\"input_not_read\""), std::string::npos);
      EXPECT_NE(result.errors.find("\"input_empty\":{\"severity\":\"warning\",\"needs_look\":true,"
                                   "\"scope\":\"file\",\"count\":0,"),
                std::string::npos)
          << result.errors;
    }
  }
}

// Whatever standard error is, the files, the messages and the exit status
// are those of the run without the option: a pipe whose reader has gone
// must not end the program by its signal.
TEST(ReportOptions, StandardErrorThatTakesNothingChangesNothing) {
  const std::string refused = one_section + "<cheat desc=\"-= a/b =-\"/>\n";
  for (const std::string& input : {one_section, refused}) {
    const TempFolder plain;
    write_bytes(plain.path() / "in.xml", input);
    const ProgramResult expected = run_converter(plain.path(), {"in.xml"});
    for (const ErrorStream errors_to : {ErrorStream::full_disk, ErrorStream::pipe_without_reader, ErrorStream::closed}) {
      for (const std::string option : {"--report", "--report=json"}) {
        SCOPED_TRACE(option + " with standard error " + std::to_string(static_cast<int>(errors_to)));
        const TempFolder work;
        write_bytes(work.path() / "in.xml", input);
        const ProgramResult result = run_converter_with_errors_to(work.path(), {option, "in.xml"}, errors_to);
        EXPECT_EQ(result.exit_status, expected.exit_status);
        EXPECT_EQ(result.output, expected.output);
        EXPECT_EQ(tree_of(work.path()), tree_of(plain.path()));
      }
    }
  }
}

#endif

}  // namespace
