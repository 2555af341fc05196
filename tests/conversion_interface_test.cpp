// The contract of the conversion's interface, as every driver relies on it:
// what each call answers, that an ended conversion stays ended, and where
// the run's messages go. The inputs hold no section, so no file is made.
#include <cstring>
#include <span>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "conversion.h"

namespace {

// Too large for the stack.
Conversion conversion;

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

// A new conversion starts from the initial values, whatever the last one left.
TEST(ConversionInterface, StartingAgainForgetsTheLastRun) {
  start_conversion(conversion, "first.xml");
  EXPECT_EQ(feed("<script state=\"run\">\n</cheat>\npartial line"), ConversionStatus::more_input);
  start_conversion(conversion, "second.xml");
  EXPECT_EQ(conversion.state.cheat_number, 0);
  EXPECT_FALSE(conversion.state.in_run_script);
  EXPECT_EQ(input_space(conversion).size(), sizeof conversion.reader.block);
  EXPECT_EQ(finish_input(conversion, InputEnd::complete), ConversionStatus::converted);
}

}  // namespace
