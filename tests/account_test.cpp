// The account of a conversion, against the account table: every kind of
// finding, its count, its first lines and the run's totals, with LF and
// CR LF line ends and fed whole or a few bytes at a time, so that lines and
// pieces cross the ends of the blocks. Then the account as the program
// reports it in a terminal.
#include <algorithm>
#include <cstring>
#include <numeric>
#include <sstream>
#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "account_agreement.h"
#include "account_cases.h"
#include "account_report.h"
#include "conversion.h"
#include "conversion_account.h"
#include "conversion_cases.h"
#include "platform.h"
#include "reference_account.h"
#include "shown_bytes.h"
#include "shown_bytes_cases.h"
#include "windows_names.h"
#include "utf8.h"
#include "test_support.h"

void PrintTo(const AccountCase& c, std::ostream* out) { *out << c.name; }

namespace {

// Too large for the stack.
Conversion conversion;
ConversionAccount account;

ConversionStatus convert(std::string_view input, std::size_t block_size) {
  start_conversion(conversion, "in.xml", &account);
  for (std::size_t at = 0; at < input.size(); at += block_size) {
    add_input_from(conversion, input.substr(at, block_size));
  }
  return finish_input(conversion, InputEnd::complete);
}

std::string occurrence_text(const Occurrence& occurrence) {
  return std::string(occurrence.text, occurrence.text_length);
}

// Where the tag of the input's line `line` begins, counted from 1: behind
// its spaces and tabs.
std::uint32_t column_of(const std::string& input, std::uint64_t line) {
  std::size_t start = 0;
  for (std::uint64_t passed = 1; passed < line; ++passed) {
    start = input.find('\n', start) + 1;
  }
  return static_cast<std::uint32_t>(input.find_first_not_of(" \t", start) - start + 1);
}

// Where the first occurrence stands: as the case gives it, else where the
// tag of its line begins; a 0x1A's column is where the byte stands in its
// line, and a finding of the whole file has none.
std::uint64_t expected_column(const ExpectedFinding& expected, const std::string& input) {
  if (expected.column != 0 || expected.first_line == 0) {
    return expected.column;
  }
  if (expected.kind == Finding::input_ended_at_end_mark) {
    const std::size_t mark = input.find('\x1A');
    const std::size_t line_start = mark == 0 ? 0 : input.rfind('\n', mark - 1) + 1;
    return mark - (line_start > mark ? 0 : line_start) + 1;
  }
  return column_of(input, expected.first_line);
}

void expect_account(const AccountCase& c, const std::string& input) {
  EXPECT_EQ(account.lines, c.lines);
  EXPECT_EQ(account.sections, c.sections);
  EXPECT_EQ(files_written(account), c.files);
  EXPECT_EQ(account.cheats, c.cheats);
  EXPECT_EQ(account.cheats_before_section, c.cheats_before_section);
  EXPECT_EQ(account.run_script_actions, c.run_script_actions);
  EXPECT_EQ(account.pairs, c.pairs);
  for (std::size_t index = 0; index < finding_kinds; ++index) {
    const auto kind = static_cast<Finding>(index);
    SCOPED_TRACE(std::string(finding_name(kind)));
    const FindingRecord& record = finding(account, kind);
    const auto expected = std::find_if(c.findings.begin(), c.findings.end(),
                                       [kind](const ExpectedFinding& found) { return found.kind == kind; });
    if (expected == c.findings.end()) {
      EXPECT_EQ(record.count, 0U);
      continue;
    }
    EXPECT_EQ(record.count, expected->count);
    const Occurrence& first = record.first[0];
    EXPECT_EQ(first.line, expected->first_line);
    EXPECT_EQ(occurrence_text(first), expected->first_text);
    EXPECT_EQ(first.text_cut, expected->text_cut);
    EXPECT_EQ(first.earlier_line, expected->earlier_line);
    EXPECT_EQ(first.cause, expected->cause);
    EXPECT_EQ(first.column, expected_column(*expected, input));
    EXPECT_EQ(first.taken_to_line_end, expected->taken_to_line_end);
    EXPECT_EQ(first.hidden_form, expected->hidden_form);
    // The first few are kept in the order met, each on a later line.
    for (std::size_t kept = 1; kept < std::min<std::uint64_t>(record.count, occurrences_kept); ++kept) {
      EXPECT_GT(record.first[kept].line, record.first[kept - 1].line);
    }
  }
  EXPECT_EQ(account.ended_at_mark, finding(account, Finding::input_ended_at_end_mark).count != 0);
  if (account.ended_at_mark) {
    EXPECT_EQ(account.end_mark_offset, input.find('\x1A'));
  }
}

class Account : public testing::TestWithParam<AccountCase> {};

TEST_P(Account, CountsWhatTheConversionRead) {
  const AccountCase& c = GetParam();
  const WorkingFolder folder;
  testing::internal::CaptureStdout();
  for (const std::string& input : {c.input, with_crlf(c.input)}) {
    for (const std::size_t block_size : {input.size() + 1, std::size_t{3}}) {
      SCOPED_TRACE(testing::Message() << (&input == &c.input ? "LF" : "CR LF") << ", blocks of " << block_size);
      EXPECT_EQ(exit_status(convert(input, block_size)), c.exit_status);
      expect_account(c, input);
    }
  }
  testing::internal::GetCapturedStdout();
}

// What the account says of actions and cheats is what the files left on
// disk show against what the input means, read back by a check that knows
// nothing of the converter.
TEST_P(Account, SaysWhatTheFilesDoNotHoldAsTheInputMeans) {
  const AccountCase& c = GetParam();
  const WorkingFolder folder;
  testing::internal::CaptureStdout();
  convert(c.input, c.input.size() + 1);
  testing::internal::GetCapturedStdout();
  if (!comparable_with_meaning(account)) {
    GTEST_SKIP() << "the run stopped, or a section replaced another: its own findings say so";
  }
  // Windows names a file by reading its section's bytes in the code page:
  // the file's name is then not the section's bytes, which the check takes.
  if (platform::names_files_by_code_page &&
      std::any_of(c.input.begin(), c.input.end(), [](char byte) { return static_cast<unsigned char>(byte) >= 0x80; })) {
    GTEST_SKIP() << "a name beyond ASCII is another name on Windows";
  }
  std::map<std::string, std::string> files;
  std::error_code missing;
  for (const auto& entry : std::filesystem::directory_iterator("Cheats", missing)) {
    files[entry.path().filename().string()] = read_bytes(entry.path());
  }
  EXPECT_EQ(difference_from_meaning(account, meaning_differences(c.input, files, 0)), "");
}

INSTANTIATE_TEST_SUITE_P(Cases, Account, testing::ValuesIn(account_cases()),
                         [](const testing::TestParamInfo<AccountCase>& param_info) { return std::string(param_info.param.name); });

// The plain reference account, written from the rules alone, agrees with
// the account on every case of both tables, with LF and CR LF, fed whole
// and a few bytes at a time: every count, each kind's count and its first
// occurrences' lines, columns, causes and texts.
TEST(AccountAgreement, TheReferenceAccountAgreesOnEveryCase) {
  std::vector<std::pair<std::string, std::string>> inputs;
  for (const AccountCase& c : account_cases()) {
    inputs.emplace_back(c.name, c.input);
  }
  for (const ConversionCase& c : conversion_cases()) {
    inputs.emplace_back(c.name, c.input);
  }
  const WorkingFolder folder;
  std::size_t compared = 0;
  testing::internal::CaptureStdout();
  for (const auto& [name, lf_input] : inputs) {
    for (const std::string& input : {lf_input, with_crlf(lf_input)}) {
      for (const std::size_t block_size : {input.size() + 1, std::size_t{5}}) {
        std::error_code ignored;
        std::filesystem::remove_all("Cheats", ignored);
        convert(input, block_size);
        EXPECT_EQ(first_difference(reference_form(account), reference_account(input)), "")
            << name << (&input == &lf_input ? "" : ", CR LF") << ", blocks of " << block_size;
        compared += 1;
      }
    }
  }
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(compared, inputs.size() * 4);
}

std::vector<std::uint64_t> lines_kept(Finding kind) {
  const FindingRecord& record = finding(account, kind);
  std::vector<std::uint64_t> lines;
  for (std::uint64_t index = 0; index < std::min<std::uint64_t>(record.count, occurrences_kept); ++index) {
    lines.push_back(record.first[index].line);
  }
  return lines;
}

// The page says of each name why Windows refuses it, by the part of the
// name that makes it refuse: the first such character, or the device's
// name as the name writes it; the name it compares by folds A to Z alone.
TEST(WindowsNames, EachRefusalSaysWhyAndWhichPart) {
  struct Case {
    std::string_view name;
    WindowsRefusal refusal;
    std::string_view part;
  };
  const Case cases[] = {
      {"Die Schl\xC3\xBCmpfe: Gr\xC3\xB6\xC3\x9F" "enwahn.dat", WindowsRefusal::reserved_character, ":"},
      {"a?b*c.dat", WindowsRefusal::reserved_character, "?"},
      {"\"quoted\".dat", WindowsRefusal::reserved_character, "\""},
      {"t\x01u|v.dat", WindowsRefusal::control_character, "\x01"},
      {"x\x7F.dat", WindowsRefusal::control_character, "\x7F"},
      {"CON.dat", WindowsRefusal::device_name, "CON"},
      {"con .x.dat", WindowsRefusal::device_name, "con"},
      {"Lpt9.dat", WindowsRefusal::device_name, "Lpt9"},
      {"conout$.dat", WindowsRefusal::device_name, "conout$"},
      {"nul:.dat", WindowsRefusal::reserved_character, ":"},
      {"COM10.dat", WindowsRefusal::none, ""},
      {"Console.dat", WindowsRefusal::none, ""},
      {"a..dat", WindowsRefusal::none, ""},
      {"\xE6\x97\xA5\xE6\x9C\xAC.dat", WindowsRefusal::none, ""},
  };
  for (const Case& each : cases) {
    const WindowsVerdict verdict = windows_verdict(each.name);
    EXPECT_EQ(name_in(windows_refusal_table, verdict.refusal), name_in(windows_refusal_table, each.refusal)) << each.name;
    EXPECT_EQ(verdict.part, each.part) << each.name;
  }
  EXPECT_EQ(windows_folded("Ninja Gaiden \xC3\xA9.dat"), "NINJA GAIDEN \xC3\xA9.DAT");
}

// Where the system makes files of names Windows will not hold, a note says
// which, so that a collection made here can be mended before it reaches
// Windows; Windows itself refuses or replaces them, and says so. A name
// ends in ".dat" on disk, so a trailing dot or blank is no matter.
TEST(AccountNotes, NamesWindowsWillNotHoldAreNoted) {
  const WorkingFolder folder;
  testing::internal::CaptureStdout();
  if (platform::names_files_by_code_page) {
    convert("<cheat desc=\"-= Game =-\"/>\n<cheat desc=\"-= GAME =-\"/>\n", 64);
    EXPECT_EQ(lines_kept(Finding::section_replaced), std::vector<std::uint64_t>{2});
    EXPECT_EQ(finding(account, Finding::section_name_case_twin).count, 0U);
    convert("<cheat desc=\"-= a:b =-\"/>\n", 64);
    EXPECT_EQ(finding(account, Finding::section_file_not_created).count, 1U);
    EXPECT_EQ(finding(account, Finding::section_name_not_on_windows).count, 0U);
  } else {
    const std::string names[] = {"CON",  "a:b",      "a*b",  "Con .x", "lpt9",    "COM10",     "Console", "a.",
                                 "b ",   "Game",     "GAME", "game",   "S\xC3\xA9", "s\xC3\xA9",   "x<y",     "q?",
                                 "p|q",  "\"quoted\"", "NUL.txt", "conout$", "t\x01u"};
    std::string input;
    for (const std::string& name : names) {
      input += "<cheat desc=\"-= " + name + " =-\"/>\n";
    }
    EXPECT_EQ(convert(input, 7), ConversionStatus::converted);
    const FindingRecord& refused = finding(account, Finding::section_name_not_on_windows);
    EXPECT_EQ(refused.count, 12U);  // none of COM10, Console, "a.", "b " and the names that differ in case
    EXPECT_EQ(lines_kept(Finding::section_name_not_on_windows), (std::vector<std::uint64_t>{1, 2, 3}));
    // Letter case of A to Z alone: "Sé" and "sé" differ only in the "S".
    const FindingRecord& twins = finding(account, Finding::section_name_case_twin);
    ASSERT_EQ(twins.count, 3U);
    EXPECT_EQ(twins.first[0].line, 11U);
    EXPECT_EQ(twins.first[0].earlier_line, 10U);
    EXPECT_EQ(twins.first[1].line, 12U);
    EXPECT_EQ(twins.first[1].earlier_line, 11U);
    EXPECT_EQ(twins.first[2].line, 14U);
    EXPECT_EQ(twins.first[2].earlier_line, 13U);
    EXPECT_FALSE(finding_facts(Finding::section_name_not_on_windows).needs_look);
    EXPECT_FALSE(finding_facts(Finding::section_name_case_twin).needs_look);
    // A name used twice is replaced, not a twin.
    convert("<cheat desc=\"-= Game =-\"/>\n<cheat desc=\"-= Game =-\"/>\n", 64);
    EXPECT_EQ(finding(account, Finding::section_name_case_twin).count, 0U);
    EXPECT_EQ(finding(account, Finding::section_replaced).count, 1U);
  }
  testing::internal::GetCapturedStdout();
}

// However many findings, the account keeps their count and the first few,
// and a conversion without one keeps nothing at all.
TEST(AccountSize, KeepsCountsAndTheFirstFew) {
  const WorkingFolder folder;
  std::string input = "<cheat desc=\"-= S =-\"/>\n<cheat desc=\"C\">\n<script state=\"run\">\n";
  for (int action = 0; action < 100000; ++action) {
    input += "<action>maincpu.pb@" + std::to_string(action) + "=1</action>\n";
  }
  EXPECT_EQ(convert(input, 4096), ConversionStatus::converted);
  const FindingRecord& record = finding(account, Finding::action_without_pair);
  EXPECT_EQ(record.count, 100000U);
  EXPECT_EQ(record.first[0].line, 4U);
  EXPECT_EQ(record.first[2].line, 6U);
  EXPECT_EQ(account.lines, 100003U);
}

// The names are kept whole however many there are: far more sections than
// any fixed table held, and each name met again is found, by its form, with
// the line it was last met on; no name is taken for another.
TEST(AccountNames, EveryNameIsRememberedExactly) {
  start_account(account);
  constexpr std::uint64_t sections = 40000;
  for (std::uint64_t section = 0; section < sections; ++section) {
    ASSERT_EQ(remember_section_name(account, "n" + std::to_string(section), section + 1), 0U) << section;
  }
  for (std::uint64_t again = 0; again < 2; ++again) {
    for (std::uint64_t section = 0; section < 100; ++section) {
      const std::uint64_t line = sections + again * 100 + section + 1;
      EXPECT_EQ(remember_section_name(account, "n" + std::to_string(section * 7), line),
                again == 0 ? section * 7 + 1 : line - 100);
    }
  }
  EXPECT_EQ(remember_section_name(account, std::string("n1\0", 3), 1), 0U);
  EXPECT_FALSE(account.names_unchecked);
  // A new run forgets them all.
  start_account(account);
  EXPECT_EQ(remember_section_name(account, "n0", 7), 0U);
}

// The bytes of a character alone, between letters, and twice.
std::vector<std::string> settings_of(std::string_view bytes) {
  const std::string alone(bytes);
  return {alone, "a" + alone + "b", alone + alone};
}

// A name is UTF-8 exactly when a browser's decoder keeps every byte of it;
// a surrogate, which only WTF-8 carries, is none.
TEST(AccountUtf8, JudgesNamesAsABrowserDecodesThem) {
  for (const CodePointCase& c : code_point_cases()) {
    SCOPED_TRACE(testing::Message() << "U+" << std::hex << c.code_point);
    for (const std::string& bytes : settings_of(c.utf8)) {
      EXPECT_EQ(is_utf8(bytes), c.shown_as != ShownAs::surrogate) << testing::PrintToString(bytes);
    }
    const Utf8Character read = decode_utf8(c.utf8, true);
    EXPECT_EQ(read.code_point, c.code_point);
    EXPECT_EQ(read.length, c.utf8.size());
  }
  for (const ByteStringCase& c : byte_string_cases()) {
    EXPECT_EQ(is_utf8(c.bytes), c.utf8) << testing::PrintToString(std::string(c.bytes));
  }
}

}  // namespace

namespace {

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) {
    lines.push_back(line);
  }
  return lines;
}

std::string report_of(const std::string& input_name = "in.xml") {
  std::string report;
  write_account_report(account, input_name, report);
  return report;
}

bool is_printable_ascii(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char byte) { return byte >= 0x20 && byte < 0x7F; });
}

// Each finding of the table at its line, with its severity and, where the
// line is plain, its text; then the summary. Every line is UTF-8 and holds
// no control character, whatever the input held.
TEST_P(Account, ReportSaysEachFindingAtItsLine) {
  const AccountCase& c = GetParam();
  const WorkingFolder folder;
  testing::internal::CaptureStdout();
  convert(c.input, c.input.size() + 1);
  testing::internal::GetCapturedStdout();
  const std::string report = report_of();
  const std::vector<std::string> lines = lines_of(report);
  ASSERT_FALSE(lines.empty());
  EXPECT_TRUE(report.ends_with('\n'));
  for (const std::string& line : lines) {
    EXPECT_TRUE(line.starts_with("in.xml:")) << line;
    EXPECT_TRUE(is_utf8(line)) << line;
    EXPECT_TRUE(std::none_of(line.begin(), line.end(), [](char byte) { return byte >= 0 && byte < 0x20; })) << line;
  }
  std::size_t finding_lines = 0;
  for (const ExpectedFinding& expected : c.findings) {
    SCOPED_TRACE(std::string(finding_name(expected.kind)));
    // What concerns the whole file stands at no line, a 0x1A at no column.
    std::string at;
    if (expected.first_line != 0) {
      at = std::to_string(expected.first_line) + ":" + std::to_string(expected_column(expected, c.input)) + ":";
    }
    const std::string start = "in.xml:" + at + " " + std::string(severity_name(finding_facts(expected.kind).severity)) + ": ";
    const std::string cut = expected.text_cut ? "\xE2\x80\xA6" : "";
    const auto found = std::find_if(lines.begin(), lines.end(), [&](const std::string& line) {
      return line.starts_with(start) && (!is_printable_ascii(expected.first_text) || expected.first_text.empty() ||
                                         line.ends_with(": " + expected.first_text + cut));
    });
    EXPECT_NE(found, lines.end()) << report;
    finding_lines += std::min<std::uint64_t>(expected.count, occurrences_kept) + (expected.count > occurrences_kept);
  }
  EXPECT_EQ(lines.size(), finding_lines + 1) << report;
  // What the files hold, counted on disk: a record's name line each, a
  // pair's ":" each (a name line may hold one of its own).
  std::uint64_t cheats_on_disk = 0;
  std::uint64_t pairs_on_disk = 0;
  std::error_code missing;
  for (const auto& entry : std::filesystem::directory_iterator("Cheats", missing)) {
    std::istringstream file(read_bytes(entry.path()));
    for (std::string file_line; std::getline(file, file_line);) {
      if (file_line.starts_with("Name=")) {
        cheats_on_disk += 1;
      } else {
        pairs_on_disk += static_cast<std::uint64_t>(std::count(file_line.begin(), file_line.end(), ':'));
      }
    }
  }
  // The counts the summary says (AccountReport.SummarySaysEachCountInWords
  // holds its words to them): those of the input as the table gives them,
  // and what the files hold as the disk does. The last line is the summary.
  EXPECT_EQ(account.lines, c.lines);
  EXPECT_EQ(account.sections, c.sections);
  EXPECT_EQ(files_written(account), c.files);
  EXPECT_EQ(account.cheats_kept, cheats_on_disk);
  EXPECT_EQ(account.pairs_kept, pairs_on_disk);
  EXPECT_EQ(account.cheats_before_section, c.cheats_before_section);
  EXPECT_TRUE(lines.back().starts_with("in.xml: " + std::to_string(c.lines) + " line")) << lines.back();
}

// A whole report, as a terminal shows it: warnings by kind, the first three
// of each and how many more, the error that stopped the run last, bytes
// that are not UTF-8 and control characters escaped, UTF-8 kept.
TEST(AccountReport, WholeReportOfAFileThatStopped) {
  using namespace std::string_literals;
  const std::string input =
      "<cheat desc=\"-= G\xE4me =-\"/>\n"
      "<cheat desc=\"Lives\x01 \xE2\x82\xAC\">\n<script state=\"run\">\n"
      "<action>maincpu.pb@1=2</action>\n<action>maincpu.pb@2=2</action>\n<action>maincpu.pb@3=2</action>\n"
      "<action>maincpu.pb@4=2</action>\n<action>\xC2\x9B\x00\r</action>\n"
      "</script>\n</cheat>\n<cheat desc=\"-= a/b =-\"/>\n<cheat desc=\"-= Never =-\"/>\n"s;
  // Windows names a file through its code page; elsewhere the bytes are the name.
  const std::string not_utf8_words = platform::names_files_by_code_page
                                         ? "Windows names its file by reading each byte in the ANSI code page"
                                         : "its file is named with its bytes as they stand";
  const std::string expected =
      "G\xC3\xA4me \xE2\x82\xAC.xml:4:1: warning: action in a run script gave no address and value; left out. Its address is in the form CPU@ADDRESS, which Pelagon's cheat files cannot hold: "
      "<action>maincpu.pb@1=2</action>\n"
      "G\xC3\xA4me \xE2\x82\xAC.xml:5:1: warning: action in a run script gave no address and value; left out. Its address is in the form CPU@ADDRESS, which Pelagon's cheat files cannot hold: "
      "<action>maincpu.pb@2=2</action>\n"
      "G\xC3\xA4me \xE2\x82\xAC.xml:6:1: warning: action in a run script gave no address and value; left out. Its address is in the form CPU@ADDRESS, which Pelagon's cheat files cannot hold: "
      "<action>maincpu.pb@3=2</action>\n"
      "G\xC3\xA4me \xE2\x82\xAC.xml: note: 2 more of this kind, 5 in all\n"
      "G\xC3\xA4me \xE2\x82\xAC.xml:1:1: warning: section name is not UTF-8; " + not_utf8_words +
      ": <cheat desc=\"-= G\\xE4me =-\"/>\n"
      "G\xC3\xA4me \xE2\x82\xAC.xml:2:1: warning: cheat wrote no address and value: Pelagon can switch it on, to no "
      "effect: <cheat desc=\"Lives\\x01 \xE2\x82\xAC\">\n"
      "G\xC3\xA4me \xE2\x82\xAC.xml:12:1: warning: section not reached: the conversion stopped before it, so its "
      "file was not made: <cheat desc=\"-= Never =-\"/>\n"
      "G\xC3\xA4me \xE2\x82\xAC.xml:11:1: error: section's file could not be created: its name holds a \"/\", which "
      "would reach outside the Cheats folder; the conversion stopped here: <cheat desc=\"-= a/b =-\"/>\n"
      "G\xC3\xA4me \xE2\x82\xAC.xml: 11 lines, 2 sections, 1 file written holding 1 cheat and 0 address-and-value pairs\n";
  const WorkingFolder folder;
  for (const std::string& variant : {input, with_crlf(input)}) {
    testing::internal::CaptureStdout();
    EXPECT_EQ(exit_status(convert(variant, 5)), 1);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(report_of("G\xC3\xA4me \xE2\x82\xAC.xml"), expected);
  }
  // The fifth action's own text, kept in the account, escaped as shown.
  std::string shown;
  append_shown_bytes(shown, "<action>\xC2\x9B\x00\r</action>"s);
  EXPECT_EQ(shown, "<action>\\xC2\\x9B\\x00\\x0D</action>");
}

// What each line of the report says where the account decided something
// particular: the whole report of a small input, its name as given.
TEST(AccountReport, SaysWhatWasDecidedWhereItWasDecided) {
  using namespace std::string_literals;
  const std::string section = "<cheat desc=\"-= S =-\"/>\n";
  const std::string backslash_words =
      platform::path_separator == '\\'
          ? "its name holds a \"\\\", which would reach outside the Cheats folder"
          : "its name holds a \"\\\", which Windows reads as a folder's end; refused on every system, so that each "
            "writes the same files";
  const struct {
    const char* name;
    std::string input;
    std::string report;  // after "in.xml"
  } cases[] = {
      {"a line of exactly 1023 bytes before its line feed", section + std::string(1023, 'x') + "\n",
       ":2:1: warning: line of 1023 bytes or more before its line feed, read in pieces of 1023 bytes, each as a line "
       "of its own: " + std::string(100, 'x') + "\xE2\x80\xA6\n"
       ": 2 lines, 1 section, 1 file written holding 0 cheats and 0 address-and-value pairs\n"},
      {"a description and a name without a quotation mark",
       section + "<cheat desc=\"Open\n<cheat desc=\"Half\" x\n",
       ":2:1: warning: cheat start lacks its closing '\">'; the description was taken up to the line's end, for no "
       "quotation mark follows it: <cheat desc=\"Open\n"
       ":3:1: warning: cheat start lacks its closing '\">'; the description was taken up to the next quotation mark: "
       "<cheat desc=\"Half\" x\n"
       ":2:1: warning: cheat wrote no address and value: Pelagon can switch it on, to no effect: <cheat desc=\"Open\n"
       ":3:1: warning: cheat wrote no address and value: Pelagon can switch it on, to no effect: <cheat desc=\"Half\" x\n"
       ":3:1: warning: cheat starts before the cheat on line 2 was ended by </cheat>: both records bear the same "
       "number: <cheat desc=\"Half\" x\n"
       ": 3 lines, 1 section, 1 file written holding 2 cheats and 0 address-and-value pairs\n"},
      {"a backslash in a name", "<cheat desc=\"-= a\\b =-\"/>\n",
       ":1:1: error: section's file could not be created: " + backslash_words +
           "; the conversion stopped here: <cheat desc=\"-= a\\b =-\"/>\n"
           ": 1 line, 1 section, 0 files written holding 0 cheats and 0 address-and-value pairs\n"},
      // Behind the 18 bytes of "  <cheat desc=\"A\">".
      {"a 0x1A behind a line's text", section + "  <cheat desc=\"A\">\x1A\n",
       ":2:19: warning: byte 0x1A (Ctrl-Z, an end-of-file mark) at byte offset 42 ends the input; nothing after it was read\n"
       ":2:3: warning: cheat wrote no address and value: Pelagon can switch it on, to no effect: <cheat desc=\"A\">\n"
       ": 2 lines, 1 section, 1 file written holding 1 cheat and 0 address-and-value pairs\n"},
      {"a 0x1A first", "\x1A<cheat desc=\"-= A =-\"/>\n",
       ":1:1: warning: byte 0x1A (Ctrl-Z, an end-of-file mark) at byte offset 0 ends the input; nothing after it was read\n"
       ": warning: the file begins with byte 0x1A (Ctrl-Z, an end-of-file mark), which ends the input: nothing after it was read, "
       "and nothing was written\n"
       ": 0 lines, 0 sections, 0 files written holding 0 cheats and 0 address-and-value pairs\n"},
      {"sections past a refused name", "<cheat desc=\"-= a/b =-\"/>\n<cheat desc=\"A\">\n\t<cheat desc=\"-= B =-\">\n",
       ":3:2: warning: section not reached: the conversion stopped before it, so its file was not made: "
       "<cheat desc=\"-= B =-\">\n"
       ":1:1: error: section's file could not be created: its name holds a \"/\", which would reach outside the Cheats "
       "folder; the conversion stopped here: <cheat desc=\"-= a/b =-\"/>\n"
       ": 1 line, 1 section, 0 files written holding 0 cheats and 0 address-and-value pairs\n"},
      {"a name that makes a hidden file", "<cheat desc=\"-= .. =-\"/>\n",
       ":1:1: warning: section name begins with \".\", and so does its file's name, which Linux and macOS hide from "
       "plain listings: <cheat desc=\"-= .. =-\"/>\n"
       ": 1 line, 1 section, 1 file written holding 0 cheats and 0 address-and-value pairs\n"},
      {"a byte order mark", "\xEF\xBB\xBF<cheat desc=\"-= Bom =-\"/>\n",
       ":1:1: warning: line begins with a UTF-8 byte order mark (EF BB BF), which hides its section separator: the "
       "line was read as no tag; save the file without the mark (\"UTF-8\", not \"UTF-8 with BOM\"): "
       "\\xEF\\xBB\\xBF<cheat desc=\"-= Bom =-\"/>\n"
       ": 1 line, 0 sections, 0 files written holding 0 cheats and 0 address-and-value pairs\n"},
  };
  const WorkingFolder folder;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing::internal::CaptureStdout();
    convert(c.input, 7);
    testing::internal::GetCapturedStdout();
    std::string expected;
    for (const std::string& line : lines_of(c.report)) {
      expected += "in.xml" + line + "\n";
    }
    EXPECT_EQ(report_of(), expected);
  }
}

// The summary's words for none, one and more of each count, written out
// whole for inputs whose counts are plain to see.
TEST(AccountReport, SummarySaysEachCountInWords) {
  const std::string pair_cheat =
      "<cheat desc=\"C\">\n<script state=\"run\">\n<action>XXXXXXXX1F0123=05</action>\n</script>\n</cheat>\n";
  const std::string empty_cheat = "<cheat desc=\"E\">\n</cheat>\n";
  const struct {
    const char* name;
    std::string input;
    const char* summary;
  } cases[] = {
      {"nothing", "", "in.xml: 0 lines, 0 sections, 0 files written holding 0 cheats and 0 address-and-value pairs"},
      {"one of each", "<cheat desc=\"-= S =-\"/>\n" + pair_cheat,
       "in.xml: 6 lines, 1 section, 1 file written holding 1 cheat and 1 address-and-value pair"},
      {"two of each, and a cheat before any section",
       empty_cheat + "<cheat desc=\"-= A =-\"/>\n" + pair_cheat + "<cheat desc=\"-= B =-\"/>\n" + pair_cheat,
       "in.xml: 14 lines, 2 sections, 2 files written holding 2 cheats and 2 address-and-value pairs; 1 cheat before "
       "any section, not written"},
      {"two cheats before any section", empty_cheat + empty_cheat,
       "in.xml: 4 lines, 0 sections, 0 files written holding 0 cheats and 0 address-and-value pairs; 2 cheats before "
       "any section, not written"},
      // The second file of "A" replaced the first: what it held is gone.
      {"a section replaced",
       "<cheat desc=\"-= A =-\"/>\n" + pair_cheat + pair_cheat + "<cheat desc=\"-= A =-\"/>\n" + empty_cheat,
       "in.xml: 14 lines, 2 sections, 1 file written holding 1 cheat and 0 address-and-value pairs"},
  };
  const WorkingFolder folder;
  for (const auto& c : cases) {
    std::error_code ignored;
    std::filesystem::remove_all("Cheats", ignored);
    testing::internal::CaptureStdout();
    convert(c.input, 7);
    testing::internal::GetCapturedStdout();
    const std::vector<std::string> lines = lines_of(report_of());
    ASSERT_FALSE(lines.empty()) << c.name;
    EXPECT_EQ(lines.back(), c.summary) << c.name;
  }
}

// An input that could not be opened was not read: the report says so, and
// nothing else but the summary. (The program reports nothing of it; the
// page, which learns of it only when it reads, does.)
TEST(AccountReport, InputThatCouldNotBeOpened) {
  start_conversion(conversion, "in.xml", &account);
  testing::internal::CaptureStdout();
  EXPECT_EQ(finish_input(conversion, InputEnd::not_opened), ConversionStatus::failed);
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(report_of(), "in.xml: error: the input could not be opened; nothing of it was read\n"
                         "in.xml: 0 lines, 0 sections, 0 files written holding 0 cheats and 0 address-and-value pairs\n");
}

// The input's name stands as it was given, so that an editor can open it;
// only what would break the line, or is not UTF-8, is escaped.
TEST(AccountReport, NamesTheInputAsGiven) {
  const WorkingFolder folder;
  testing::internal::CaptureStdout();
  convert("<cheat desc=\"-= S =-\"/>\n<action>XXXXXXXX1=2</action>\n", 64);
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(report_of("caf\xE9 x\n\x7F.xml"),
            "caf\\xE9 x\\x0A\\x7F.xml:2:1: note: action outside a run script left out, as such actions always are: "
            "<action>XXXXXXXX1=2</action>\n"
            "caf\\xE9 x\\x0A\\x7F.xml: 2 lines, 1 section, 1 file written holding 0 cheats and 0 address-and-value pairs\n");
}

std::string escapes_of(std::string_view bytes) {
  static constexpr char digits[] = "0123456789ABCDEF";
  std::string escapes;
  for (const char byte : bytes) {
    const auto value = static_cast<unsigned char>(byte);
    escapes += {'\\', 'x', digits[value >> 4], digits[value & 15]};
  }
  return escapes;
}

// The characters of the shared table, alone and among others, and its byte
// strings, each shown as the table says.
TEST(AccountReport, ShowsUtf8AndEscapesEverythingElse) {
  for (const CodePointCase& c : code_point_cases()) {
    const std::string one = c.shown_as == ShownAs::as_is ? std::string(c.utf8) : escapes_of(c.utf8);
    const std::string settings_shown[] = {one, "a" + one + "b", one + one};
    const std::vector<std::string> settings = settings_of(c.utf8);
    for (std::size_t setting = 0; setting < settings.size(); ++setting) {
      std::string shown;
      append_shown_bytes(shown, settings[setting]);
      EXPECT_EQ(shown, settings_shown[setting]) << "U+" << std::hex << c.code_point;
    }
  }
  for (const ByteStringCase& c : byte_string_cases()) {
    std::string shown;
    append_shown_bytes(shown, c.bytes);
    EXPECT_EQ(shown, c.shown) << testing::PrintToString(std::string(c.bytes));
  }
}

// However many findings, the report gives the first three of a kind and
// the count; a read error says where the input stopped.
TEST(AccountReport, StaysShortAndSaysWhereReadingStopped) {
  const WorkingFolder folder;
  std::string input = "<cheat desc=\"-= S =-\"/>\n<cheat desc=\"C\">\n<script state=\"run\">\n";
  for (int action = 0; action < 1000000; ++action) {
    input += "<action>maincpu.pb@1=1</action>\n";
  }
  start_conversion(conversion, "in.xml", &account);
  add_input_from(conversion, input);
  EXPECT_EQ(finish_input(conversion, InputEnd::read_failed), ConversionStatus::failed);
  const std::vector<std::string> lines = lines_of(report_of());
  ASSERT_EQ(lines.size(), 7U);
  EXPECT_EQ(lines[3], "in.xml: note: 999997 more of this kind, 1000000 in all");
  EXPECT_TRUE(lines[4].starts_with("in.xml:2:1: warning: cheat wrote no address and value")) << lines[4];
  EXPECT_EQ(lines[5], "in.xml:1000004:1: error: the input could not be read to its end; reading failed after line 1000003");
  EXPECT_EQ(lines[6], "in.xml: 1000003 lines, 1 section, 1 file written holding 1 cheat and 0 address-and-value pairs");
}

}  // namespace
