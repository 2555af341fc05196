// The contract of the conversion's interface, as every driver relies on it:
// what each call answers, that an ended conversion stays ended, and where
// the run's messages go. The inputs hold no section whose file is made.
#include <cstring>
#include <span>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "conversion.h"
#include "conversion_account.h"

namespace {

// Too large for the stack.
Conversion conversion;
ConversionAccount account;

ConversionStatus feed(std::string_view bytes) {
  const std::span<char> space = input_space(conversion);
  EXPECT_GE(space.size(), bytes.size());
  std::memcpy(space.data(), bytes.data(), bytes.size());
  return add_input(conversion, bytes.size());
}

TEST(ConversionInterface, WantsMoreInputUntilFinished) {
  start_conversion(conversion, "in.xml");
  EXPECT_EQ(feed("<cheat desc=\"A\">\n<act"), ConversionStatus::more_input);
  EXPECT_EQ(feed("ion>XXXXXXXX1=2</action>\n"), ConversionStatus::more_input);
  EXPECT_EQ(add_input(conversion, 0), ConversionStatus::more_input);
  EXPECT_EQ(finish_input(conversion, InputEnd::complete), ConversionStatus::converted);
  EXPECT_EQ(exit_status(ConversionStatus::converted), 0);
}

// 0x1A ends the input: nothing behind it is wanted, and every later call
// answers the same without looking at its input.
TEST(ConversionInterface, EndsAtTheEndOfTextAndStaysEnded) {
  start_conversion(conversion, "in.xml");
  testing::internal::CaptureStdout();
  EXPECT_EQ(feed(std::string("<cheat desc=\"A\">\n\x1A<cheat desc=\"-= a/b =-\"/>\n")), ConversionStatus::converted);
  EXPECT_TRUE(input_space(conversion).empty());
  EXPECT_EQ(add_input(conversion, 0), ConversionStatus::converted);
  EXPECT_EQ(finish_input(conversion, InputEnd::read_failed), ConversionStatus::converted);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

// (How a name beyond ASCII reaches each console is the command line's test.)
TEST(ConversionInterface, ReadFailureFailsWithTheInputsName) {
  start_conversion(conversion, "cheats/in.xml");
  testing::internal::CaptureStdout();
  EXPECT_EQ(feed("<cheat desc=\"A\">\nunfinished"), ConversionStatus::more_input);
  EXPECT_EQ(finish_input(conversion, InputEnd::read_failed), ConversionStatus::failed);
  EXPECT_EQ(exit_status(ConversionStatus::failed), 1);
  // GoogleTest reads what it captured back as text: a CR LF of Windows's
  // console is an LF again here.
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Error reading input XML file cheats/in.xml\n");
}

// An input that could not be opened gives the program's message for it,
// and its account says so, of nothing read: no line, no finding, no stop.
// Once input was handed over, it is a read that failed.
TEST(ConversionInterface, InputNotOpenedFailsWithTheOpeningMessage) {
  start_conversion(conversion, "cheats/in.xml", &account);
  testing::internal::CaptureStdout();
  EXPECT_EQ(finish_input(conversion, InputEnd::not_opened), ConversionStatus::failed);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Error opening input XML file cheats/in.xml\n");
  EXPECT_EQ(account.outcome, Outcome::input_not_opened);
  EXPECT_EQ(account.lines, 0U);
  EXPECT_EQ(account.stop_line, 0U);
  for (const FindingFacts& facts : finding_facts_table) {
    EXPECT_EQ(finding(account, facts.kind).count, 0U) << facts.name;
  }
  start_conversion(conversion, "in.xml");
  testing::internal::CaptureStdout();
  EXPECT_EQ(feed("<cheat desc=\"A\">\nunfinished"), ConversionStatus::more_input);
  EXPECT_EQ(finish_input(conversion, InputEnd::not_opened), ConversionStatus::failed);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Error reading input XML file in.xml\n");
}

// A run stopped by a section's file ends there without an account; with
// one it wants the rest of its input, which the account alone reads (a
// read that fails there says nothing more), and fails at its end, its
// message printed once.
TEST(ConversionInterface, StoppedRunWithAnAccountReadsOnToTheEnd) {
  const std::string_view input = "<cheat desc=\"-= a/b =-\"/>\n<cheat desc=\"-= B =-\"/>\n";
  const std::string message = "Cannot create output cheat files.\nManually create a \"Cheats\" folder and try again\n";
  for (const InputEnd input_end : {InputEnd::complete, InputEnd::read_failed}) {
    testing::internal::CaptureStdout();
    start_conversion(conversion, "in.xml");
    EXPECT_EQ(feed(input), ConversionStatus::failed);
    start_conversion(conversion, "in.xml", &account);
    EXPECT_EQ(feed(input), ConversionStatus::more_input);
    EXPECT_EQ(feed("<cheat desc=\"-= C =-\"/>\n<cheat desc=\"-= D"), ConversionStatus::more_input);
    EXPECT_EQ(finish_input(conversion, input_end), ConversionStatus::failed);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), message + message);
    EXPECT_EQ(account.outcome, Outcome::section_not_created);
    EXPECT_EQ(account.lines, 1U);
    // The unfinished last line of a read that failed is dropped, as ever.
    EXPECT_EQ(finding(account, Finding::section_not_reached).count, input_end == InputEnd::complete ? 3U : 2U);
  }
}

// A new conversion starts from the initial values, whatever the last one
// left: no part of its unfinished line, no open run script, all its room.
TEST(ConversionInterface, StartingAgainForgetsTheLastRun) {
  start_conversion(conversion, "first.xml", &account);
  const std::size_t room = input_space(conversion).size();
  EXPECT_EQ(feed("<script state=\"run\">\n</cheat>\npartial line"), ConversionStatus::more_input);
  start_conversion(conversion, "second.xml", &account);
  EXPECT_EQ(input_space(conversion).size(), room);
  EXPECT_EQ(feed("<action>XXXXXXXX1=2</action>\n"), ConversionStatus::more_input);
  EXPECT_EQ(finish_input(conversion, InputEnd::complete), ConversionStatus::converted);
  EXPECT_EQ(account.lines, 1U);
  const FindingRecord& early = finding(account, Finding::cheat_line_before_section);
  ASSERT_EQ(early.count, 1U);
  EXPECT_EQ(std::string_view(early.first[0].text, early.first[0].text_length), "<action>XXXXXXXX1=2</action>");
  EXPECT_EQ(account.outcome, Outcome::converted);
}

// Asked twice, the input space is the same: the driver may ask where and
// how much apart.
TEST(ConversionInterface, InputSpaceAskedTwiceIsTheSame) {
  start_conversion(conversion, "in.xml");
  EXPECT_EQ(feed("<cheat desc=\"A\">\nunfinished"), ConversionStatus::more_input);
  const std::span<char> first = input_space(conversion);
  const std::span<char> second = input_space(conversion);
  EXPECT_EQ(first.data(), second.data());
  EXPECT_EQ(first.size(), second.size());
  std::memcpy(second.data(), " line\n", 6);
  EXPECT_EQ(add_input(conversion, 6), ConversionStatus::more_input);
  EXPECT_EQ(finish_input(conversion, InputEnd::complete), ConversionStatus::converted);
}

// A driver that holds its input hands it over whole: the conversion takes
// blocks of it until it ends, and leaves the rest.
TEST(ConversionInterface, InputHandedOverWholeIsTakenUntilTheEnd) {
  const std::string many_lines(1 << 20, '\n');
  start_conversion(conversion, "in.xml", &account);
  EXPECT_EQ(add_input_from(conversion, many_lines), ConversionStatus::more_input);
  EXPECT_EQ(finish_input(conversion, InputEnd::complete), ConversionStatus::converted);
  EXPECT_EQ(account.lines, many_lines.size());
  start_conversion(conversion, "in.xml", &account);
  EXPECT_EQ(add_input_from(conversion, "\n\x1A" + many_lines), ConversionStatus::converted);
  EXPECT_EQ(account.lines, 1U);
}

}  // namespace
