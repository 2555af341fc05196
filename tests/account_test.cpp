// The account of a conversion, against the account table: every kind of
// finding, its count, its first lines and the run's totals, with LF and
// CR LF line ends and fed whole or a few bytes at a time, so that lines and
// pieces cross the ends of the blocks.
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "account_cases.h"
#include "conversion.h"
#include "conversion_cases.h"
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

// Runs in a working folder of its own: the sections' files are written.
class WorkingFolder {
 public:
  WorkingFolder() : before_(std::filesystem::current_path()) { std::filesystem::current_path(folder_.path()); }
  ~WorkingFolder() { std::filesystem::current_path(before_); }
  WorkingFolder(const WorkingFolder&) = delete;
  WorkingFolder& operator=(const WorkingFolder&) = delete;

 private:
  TempFolder folder_;
  std::filesystem::path before_;
};

void expect_account(const AccountCase& c, const std::string& input) {
  EXPECT_EQ(account.lines, c.lines);
  EXPECT_EQ(account.sections, c.sections);
  EXPECT_EQ(files_written(account), c.files);
  EXPECT_EQ(account.cheats, c.cheats);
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
    EXPECT_EQ(first.earlier_line, expected->earlier_line);
    EXPECT_EQ(first.refusal, expected->refusal);
    // The first few are kept in the order met, each on a later line.
    for (std::size_t kept = 1; kept < std::min<std::uint64_t>(record.count, occurrences_kept); ++kept) {
      EXPECT_GT(record.first[kept].line, record.first[kept - 1].line);
    }
  }
  if (finding(account, Finding::input_ended_at_end_mark).count != 0) {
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

INSTANTIATE_TEST_SUITE_P(Cases, Account, testing::ValuesIn(account_cases()),
                         [](const testing::TestParamInfo<AccountCase>& param_info) { return std::string(param_info.param.name); });

// However many findings, the account keeps their count and the first few,
// and a conversion without one keeps nothing at all.
TEST(AccountSize, KeepsCountsAndTheFirstFew) {
  const WorkingFolder folder;
  std::string input = "<cheat desc=\"-= S =-\"/>\n<script state=\"run\">\n";
  for (int action = 0; action < 100000; ++action) {
    input += "<action>maincpu.pb@" + std::to_string(action) + "=1</action>\n";
  }
  EXPECT_EQ(convert(input, 4096), ConversionStatus::converted);
  const FindingRecord& record = finding(account, Finding::action_without_pair);
  EXPECT_EQ(record.count, 100000U);
  EXPECT_EQ(record.first[0].line, 3U);
  EXPECT_EQ(record.first[2].line, 5U);
  EXPECT_EQ(account.lines, 100002U);
}

// Past the table's fill limit, names met before it are still found; later
// ones are not remembered, and the account says so.
TEST(AccountSize, TheNameTableStopsCheckingWhenFull) {
  start_account(account);
  for (std::size_t section = 0; section < name_table_limit; ++section) {
    ASSERT_EQ(remember_section_name(account, "n" + std::to_string(section), section + 1), 0U);
  }
  EXPECT_FALSE(account.names_unchecked);
  EXPECT_EQ(remember_section_name(account, "late", 1000000), 0U);
  EXPECT_TRUE(account.names_unchecked);
  EXPECT_EQ(remember_section_name(account, "late", 1000001), 0U);
  EXPECT_EQ(remember_section_name(account, "n0", 1000002), 1U);
  EXPECT_EQ(remember_section_name(account, "n0", 1000003), 1000002U);
}

// A name is UTF-8 exactly when a browser's decoder keeps every byte of it.
TEST(AccountUtf8, JudgesNamesAsABrowserDecodesThem) {
  const struct {
    std::string_view bytes;
    bool utf8;
  } names[] = {
      {"plain", true},
      {"G\xC3\xA4me \xE2\x82\xAC \xF0\x9F\x8E\xAE", true},
      {"G\xE4me", false},          // Latin-1
      {"\xC0\xAF", false},         // overlong "/"
      {"\xE0\x80\xAF", false},     // overlong, three bytes
      {"\xED\xA0\x80", false},     // a surrogate
      {"\xF4\x90\x80\x80", false}, // above U+10FFFF
      {"\xE2\x82", false},         // cut short
      {"\xC3\x28", false},         // a lead byte without its follower
      {"\xE2\x82\x28", false},     // the third byte no follower
      {"\xF0\x9F\x8E\x28", false}, // the fourth byte no follower
      {"\xEF\xBF\xBF\xF4\x8F\xBF\xBF", true},
  };
  for (const auto& name : names) {
    EXPECT_EQ(is_utf8(name.bytes), name.utf8) << testing::PrintToString(std::string(name.bytes));
  }
}

}  // namespace
