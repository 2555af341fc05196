// Whole conversions by the built program: each case gives an input and the
// exact tree of files it must leave in a fresh working folder.
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "conversion_cases.h"
#include "line_reader.h"
#include "reference_conversion.h"
#include "test_support.h"

// Beside ConversionCase, where GoogleTest looks for it: cases print by name.
void PrintTo(const ConversionCase& c, std::ostream* out) { *out << c.name; }

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;  // "..."s keeps NUL bytes

const std::string separator = "<cheat desc=\"-= S =-\"/>\n";


void expect_conversion(const std::string& input, const Files& dat_files) {
  const TempFolder root;
  const fs::path work = root.path() / "work";
  fs::create_directory(work);
  write_bytes(root.path() / "input.xml", input);
  const ProgramResult result = run_converter(work, {(root.path() / "input.xml").string()});
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_EQ(result.output, "");
  EXPECT_EQ(result.errors, "");
  EXPECT_EQ(tree_of(work), expected_tree(dat_files));
}

class Conversion : public testing::TestWithParam<ConversionCase> {};

TEST_P(Conversion, WritesExactlyTheseFiles) {
  SCOPED_TRACE("LF input");
  expect_conversion(GetParam().input, GetParam().dat_files);
}

TEST_P(Conversion, CrLfInputWritesTheSameFiles) {
  SCOPED_TRACE("CR LF input");
  expect_conversion(with_crlf(GetParam().input), GetParam().dat_files);
}

// The table and the plain reference converter, written apart from each
// other and from the converter, must agree.
TEST_P(Conversion, ReferenceConverterWritesTheSameFiles) {
  for (const std::string& input : {GetParam().input, with_crlf(GetParam().input)}) {
    const ReferenceOutcome outcome = reference_conversion(input);
    EXPECT_EQ(outcome.exit_status, 0);
    EXPECT_EQ(outcome.messages, "");
    EXPECT_EQ(outcome.folder_made, !GetParam().dat_files.empty());
    Files tree;
    for (const auto& [name, content] : outcome.files) {
      tree["Cheats/"] = "";
      tree["Cheats/" + name] = content;
    }
    EXPECT_EQ(tree, expected_tree(GetParam().dat_files));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, Conversion, testing::ValuesIn(conversion_cases()),
                         [](const testing::TestParamInfo<ConversionCase>& case_info) { return case_info.param.name; });

TEST(WorkedExample, MatchesTheGoldenFile) {
  const fs::path data = TEST_DATA_DIR;
  const std::string input = read_bytes(data / "worked-example.xml");
  const Files golden{{"Cheats/", ""}, {"Cheats/Game One.dat", read_bytes(data / "Game One.dat")}};
  for (const std::string& variant : {input, with_crlf(input)}) {
    const TempFolder root;
    fs::create_directory(root.path() / "work");
    write_bytes(root.path() / "worked-example.xml", variant);
    const ProgramResult result = run_converter(root.path() / "work", {"../worked-example.xml"});
    EXPECT_EQ(result.exit_status, 0);
    EXPECT_EQ(result.output, "");
    EXPECT_EQ(tree_of(root.path() / "work"), golden);
  }
}

// Appends lines that match no form until the input is `size` bytes long.
void pad_to(std::string& input, std::size_t size) {
  while (size - input.size() > 1000) {
    input += std::string(900, 'f') + "\n";
  }
  if (input.size() < size) {
    input += std::string(size - input.size() - 1, 'f') + "\n";
  }
}

// The program reads its input into a block of the line reader's size, and
// moves the unfinished line to the block's front before the next read; a
// CR LF split between two reads is still one line end. The CR lands as the
// last byte of the first two reads.
TEST(BlockBoundaries, CrLfSplitAcrossReadBlocksIsOneLineEnd) {
  constexpr std::size_t block_size = sizeof(LineReader::block);
  std::string input = separator;
  std::string expected;
  int number = 0;
  std::size_t read_end = block_size;
  for (int boundary = 0; boundary < 2; ++boundary) {
    const std::string cheat_start = "<cheat desc=\"C" + std::to_string(number);  // no quote: the CR would show
    pad_to(input, read_end - 1 - cheat_start.size());
    input += cheat_start + "\r\n</cheat>\r\n";
    ASSERT_EQ(input[read_end - 1], '\r');
    // The next read fills the block behind the unfinished line, the CR with it.
    read_end += block_size - (cheat_start.size() + 1);
    expected += "[" + std::to_string(number) + "]\r\nName=C" + std::to_string(number) + "\r\n0=Off\r\n";
    ++number;
  }
  const TempFolder root;
  write_bytes(root.path() / "input.xml", input);
  fs::create_directory(root.path() / "work");
  const ProgramResult result = run_converter(root.path() / "work", {"../input.xml"});
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_EQ(read_bytes(root.path() / "work/Cheats/S.dat"), expected);
}

}  // namespace
