/*
 * Tests the cheat record handlers on a ConversionState, checking both the state they leave and the
 * exact bytes they write. Two wrappers give start_cheat and add_action, which fill a LineResult, a
 * return value. The fixture creates a real output file in a temporary folder. written() closes
 * that file through close_output and reads it back, so it comes last in a test that called
 * open_section.
 */
#include "cheat_record.h"

#include <climits>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform.h"
#include "section.h"
#include "test_support.h"

namespace {

// The handlers as the loop calls them; what they decided is the tests'.
LineResult start_cheat(ConversionState& state, std::string_view line_text) {
  LineResult result;
  ::start_cheat(state, line_text, result);
  return result;
}
LineResult add_action(ConversionState& state, std::string_view line_text) {
  LineResult result;
  ::add_action(state, line_text, result);
  return result;
}

// The handlers write into a real file of a private folder; what reached the
// file is read back after close_output.
class CheatRecordTest : public testing::Test {
 protected:
  void open_section() {
    const std::string path = (folder_.path() / "out.dat").string();
    state_->output_file.handle = platform::create_output(path.c_str());
    ASSERT_NE(state_->output_file.handle, platform::no_file);
    path_ = path;
  }
  std::string written() {
    // The check is recorded, but the file is read either way, so its content still shows in the
    // failure.
    EXPECT_TRUE(close_output(*state_));
    return read_bytes(path_);
  }

  TempFolder folder_;
  std::unique_ptr<ConversionState> state_ = std::make_unique<ConversionState>();
  std::string path_;
};

TEST_F(CheatRecordTest, LinesBeforeTheFirstSectionChangeStateButWriteNothing) {
  ConversionState& state = *state_;
  start_cheat(state, "<cheat desc=\"Early\">");
  start_run_script(state);
  add_action(state, "<action>XXXXXXXX10=01</action>");
  EXPECT_TRUE(state.in_run_script);
  end_script(state);
  EXPECT_FALSE(state.in_run_script);
  end_cheat(state);
  // Without a section the state still counts the cheat and switches in_run_script on and off, but
  // no file is ever opened.
  EXPECT_EQ(state.cheat_number, 1);
  EXPECT_FALSE(is_open(state.output_file));
}

TEST_F(CheatRecordTest, ActionWithoutBothNumbersLeavesTheFirstPairFlag) {
  open_section();
  ConversionState& state = *state_;
  start_run_script(state);
  for (const char* line : {"<action>XXXXXXXXzz=01</action>", "<action>XXXXXXXX20=</action>", "<action>XXXX",
                           "<action>XXXXXXXX"}) {
    add_action(state, line);
    EXPECT_FALSE(state.first_pair_written) << line;
  }
  add_action(state, "<action>XXXXXXXX30=03</action>");
  EXPECT_TRUE(state.first_pair_written);
  add_action(state, "<action>XXXXXXXX=04</action>");
  add_action(state, "<action>XXXXXXXX40=04</action>");
  end_script(state);
  // Only 30=03 and 40=04 hold both numbers. The first opens the line as 1=On,30:3, later pairs
  // follow a comma, leading zeros drop, and end_script closes the line and adds a blank one.
  EXPECT_EQ(written(), "1=On,30:3,40:4\r\n\r\n");
}

TEST_F(CheatRecordTest, CheatNumberWrapsLikeA32BitInteger) {
  open_section();
  ConversionState& state = *state_;
  state.cheat_number = INT32_MAX;
  start_cheat(state, "<cheat desc=\"Last\">");
  end_cheat(state);
  start_cheat(state, "<cheat desc=\"Next\">");
  // The first cheat prints as INT32_MAX; the next number, one past it, prints as INT32_MIN.
  EXPECT_EQ(written(), "[2147483647]\r\nName=Last\r\n0=Off\r\n[-2147483648]\r\nName=Next\r\n0=Off\r\n");
}

TEST_F(CheatRecordTest, RecordsLargerThanTheBufferReachTheFileWhole) {
  open_section();
  ConversionState& state = *state_;
  // Each record is over 1000 bytes, and 500 of them come to about half a megabyte, so every byte
  // must pass in order through whatever the handlers buffer.
  const std::string description(1000, 'd');
  std::string expected;
  for (int number = 0; number < 500; ++number) {
    start_cheat(state, "<cheat desc=\"" + description + "\">");
    start_run_script(state);
    add_action(state, "<action>XXXXXXXXABCDEF=12</action>");
    end_script(state);
    end_cheat(state);
    expected += "[" + std::to_string(number) + "]\r\nName=" + description + "\r\n0=Off\r\n1=On,ABCDEF:12\r\n\r\n";
  }
  EXPECT_EQ(written(), expected);
}

}  // namespace
