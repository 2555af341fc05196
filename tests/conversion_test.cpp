// Whole conversions by the built program: each case gives an input and the
// exact tree of files it must leave in a fresh working folder.
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "test_support.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;  // "..."s keeps NUL bytes
using Files = std::map<std::string, std::string>;

// An action line: "<action>", the 8 characters it passes over, the window.
std::string action(const std::string& window) { return "<action>XXXXXXXX" + window + "</action>\n"; }

struct ConversionCase {
  const char* name;
  std::string input;  // with LF line ends; each case also runs with CR LF
  Files dat_files;    // by name in "Cheats", content with LF line ends
};

void PrintTo(const ConversionCase& c, std::ostream* out) { *out << c.name; }

// The files expected in the working folder, with the line ends of cheat files.
Files expected_tree(const Files& dat_files) {
  Files tree;
  for (const auto& [name, content] : dat_files) {
    tree["Cheats/"] = "";
    tree["Cheats/" + name] = with_crlf(content);
  }
  return tree;
}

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

const std::string separator = "<cheat desc=\"-= S =-\"/>\n";
const std::string record_a = "[0]\nName=A\n0=Off\n";

const ConversionCase cases[] = {
    {"EmptyInput", "", {}},
    {"NoLineMatchesAnyForm", "<?xml version=\"1.0\"?>\n<mamecheat version=\"1\">\n</mamecheat>\n", {}},
    {"SeparatorAloneWritesAnEmptyFile", separator, {{"S.dat", ""}}},
    {"LinesBeforeTheFirstSeparatorWriteNothing",
     "<cheat desc=\"Early\">\n<script state=\"run\">\n" + action("10=01") + "</script>\n</cheat>\n" +
         "<script state=\"run\">\n" + separator + action("20=02") + "<cheat desc=\"A\">\n</cheat>\n",
     {{"S.dat", record_a}}},
    {"IndentationOfSpacesAndTabsOnly",
     separator + " \t  \t<cheat desc=\"A\">\n\t</cheat>\n\f<cheat desc=\"F\">\n\xC2\xA0<cheat desc=\"N\">\n",
     {{"S.dat", record_a}}},
    {"CapitalPrefixIsNoCheat", separator + "<CHEAT DESC=\"A\">\n<Cheat desc=\"B\">\n", {{"S.dat", ""}}},
    {"ByteOrderMarkHidesTheFirstSeparator", "\xEF\xBB\xBF" + separator + "<cheat desc=\"A\">\n", {}},
    {"TagBehindOtherTextIsNotSeen", separator + "x <cheat desc=\"A\">\n", {{"S.dat", ""}}},
    {"RunScriptAndActionOnOneLineIsARunScriptStart",
     separator + "<cheat desc=\"A\">\n<script state=\"run\"><action>XXXXXXXX10=01</action>\n</script>\n",
     {{"S.dat", record_a + "\n\n"}}},
    {"EmptySectionName", "<cheat desc=\"-=  =-\"/>\n<cheat desc=\"A\">\n", {{".dat", record_a}}},
    {"SecondBlankBeforeTerminatorStaysInTheName", "<cheat desc=\"-= A  =-\"/>\n", {{"A .dat", ""}}},
    {"SectionNameKeepsCharacterReferences", "<cheat desc=\"-= Tom &amp; Jerry =-\"/>\n", {{"Tom &amp; Jerry.dat", ""}}},
    {"SameSectionNameTwiceKeepsTheSecond",
     separator + "<cheat desc=\"A\">\n</cheat>\n" + separator + "<cheat desc=\"B\">\n",
     {{"S.dat", "[0]\nName=B\n0=Off\n"}}},
    {"EachSectionNumbersFromZero",
     separator + "<cheat desc=\"A\">\n</cheat>\n<cheat desc=\"-= T =-\"/>\n<cheat desc=\"B\">\n</cheat>\n",
     {{"S.dat", record_a}, {"T.dat", "[0]\nName=B\n0=Off\n"}}},
    {"SeparatorInsideRunScriptLeavesTheOnLineUnended",
     separator + "<cheat desc=\"A\">\n<script state=\"run\">\n" + action("10=01") + "<cheat desc=\"-= T =-\"/>\n" +
         action("20=02") + "</script>\n",
     {{"S.dat", record_a + "1=On,10:1"}, {"T.dat", "\n\n"}}},
    {"CheatWithoutCheatEndKeepsItsNumber",
     separator + "<cheat desc=\"A\">\n<cheat desc=\"B\">\n</cheat>\n<cheat desc=\"C\">\n",
     {{"S.dat", record_a + "[0]\nName=B\n0=Off\n[1]\nName=C\n0=Off\n"}}},
    {"NumbersWithoutLeadingZeros",
     separator + "<cheat desc=\"A\">\n<script state=\"run\">\n" + action("00001F=00") + "</script>\n",
     {{"S.dat", record_a + "1=On,1F:0\n\n"}}},
    {"WindowCutsAFourDigitValue",
     separator + "<cheat desc=\"A\">\n<script state=\"run\">\n" + action("1F0123=0102") + "</script>\n",
     {{"S.dat", record_a + "1=On,1F0123:1\n\n"}}},
    {"LowerCaseDigitsAreWrittenInUpperCase",
     separator + "<cheat desc=\"A\">\n<script state=\"run\">\n" + action("1f0abc=ff") + "</script>\n",
     {{"S.dat", record_a + "1=On,1F0ABC:FF\n\n"}}},
    {"HexPrefixAndMinusOne",
     separator + "<cheat desc=\"A\">\n<script state=\"run\">\n" + action("1F=0x3") + action("1F=-1") + "</script>\n",
     {{"S.dat", record_a + "1=On,1F:3,1F:FFFFFFFF\n\n"}}},
    {"ActionOutsideARunScriptIsIgnored",
     separator + "<cheat desc=\"A\">\n" + action("10=01") + "<script state=\"on\">\n" + action("20=02") +
         "</script>\n<script state=\"off\">\n" + action("30=03") + "</script>\n",
     {{"S.dat", record_a + "\n\n\n\n"}}},
    {"OtherScriptDoesNotCloseAnOpenRunScript",
     separator + "<cheat desc=\"A\">\n<script state=\"run\">\n" + action("10=01") + "<script state=\"on\">\n" +
         action("20=02") + "</script>\n",
     {{"S.dat", record_a + "1=On,10:1,20:2\n\n"}}},
    {"CheatStartWhileTheOnLineIsOpen",
     separator + "<cheat desc=\"A\">\n<script state=\"run\">\n" + action("10=01") + "</cheat>\n<cheat desc=\"B\">\n",
     {{"S.dat", record_a + "1=On,10:1[1]\nName=B\n0=Off\n"}}},
    {"RunScriptWithoutActions",
     separator + "<cheat desc=\"A\">\n<script state=\"run\">\n</script>\n</cheat>\n",
     {{"S.dat", record_a + "\n\n"}}},
    {"TwoRunScriptsGiveTwoOnLines",
     separator + "<cheat desc=\"A\">\n<script state=\"run\">\n" + action("10=01") + "</script>\n" +
         "<script state=\"run\">\n" + action("20=02") + action("21=03") + "</script>\n</cheat>\n",
     {{"S.dat", record_a + "1=On,10:1\n\n1=On,20:2,21:3\n\n"}}},
    {"EmptyDescriptionAndCharacterReference",
     separator + "<cheat desc=\"\">\n</cheat>\n<cheat desc=\"Fish &amp; Chips\">\n",
     {{"S.dat", "[0]\nName=\n0=Off\n[1]\nName=Fish &amp; Chips\n0=Off\n"}}},
    {"FurtherAttributesBelongToTheDescription", separator + "<cheat desc=\"A\" tempvariables=\"2\">\n",
     {{"S.dat", "[0]\nName=A\" tempvariables=\"2\n0=Off\n"}}},
    {"CarriageReturnInADescriptionIsKept", separator + "<cheat desc=\"a\rb\">\n",
     {{"S.dat", "[0]\nName=a\rb\n0=Off\n"}}},
    {"ActionWithoutBothNumbersWritesNoPair",
     separator + "<cheat desc=\"A\">\n<script state=\"run\">\n" + action("zz=01") + action("10=01") +
         action("20=") + action("20 =02") + action("30=03") + "</script>\n<script state=\"run\">\n" +
         action("=5") + "</script>\n",
     {{"S.dat", record_a + "1=On,10:1,30:3\n\n\n\n"}}},
    {"ActionTooShortForItsWindowWritesNoPair",
     separator + "<cheat desc=\"A\">\n<script state=\"run\">\n<action>1F=05</action>\n<action>XXXXXXXX\n" +
         action("10=01") + "</script>\n",
     {{"S.dat", record_a + "1=On,10:1\n\n"}}},
    {"CheatStartWithoutQuoteAngle",
     separator + "<cheat desc=\"Label\"/>\n</cheat>\n<cheat desc=\"No closing quote\n</cheat>\n<cheat desc=\"-=Name =-\"/>\n",
     {{"S.dat", "[0]\nName=Label\n0=Off\n[1]\nName=No closing quote\n0=Off\n[2]\nName=-=Name =-\n0=Off\n"}}},
    {"SeparatorWithoutTerminator",
     "<cheat desc=\"-= =-\"/>\n<cheat desc=\"A\">\n<cheat desc=\"-= Name =-\">\n<cheat desc=\"-= Other \">\n"
     "<cheat desc=\"-= Last",
     {{".dat", record_a}, {"Name.dat", ""}, {"Other.dat", ""}, {"Last.dat", ""}}},
    {"LongDescriptionIsWrittenWhole", separator + "<cheat desc=\"" + std::string(900, 'd') + "\">\n",
     {{"S.dat", "[0]\nName=" + std::string(900, 'd') + "\n0=Off\n"}}},
    {"NulIsAnOrdinaryByte",
     separator + "<cheat desc=\"a\0b\">\n\0<cheat desc=\"C\">\n<cheat\0desc=\"D\">\n"s + "<script state=\"run\">\n" +
         "<action>XXXXXXXX1\0=5</action>\n"s + action("1=\0"s) + action("\0 1=5"s) + "</script>\n",
     {{"S.dat", "[0]\nName=a\0b\n0=Off\n\n\n"s}}},
    {"Byte1AEndsTheInput", separator + "<cheat desc=\"A\">\n\x1A</cheat>\n<cheat desc=\"B\">\n",
     {{"S.dat", record_a}}},
    {"LongLineIsReadInPiecesOf1023",
     separator + std::string(1023, 'x') + "<cheat desc=\"A\">\n" + "<cheat desc=\"" + std::string(1010, 'd') +
         "\n<cheat desc=\"" + std::string(1010, 'e') + "<cheat desc=\"B\">\n",
     {{"S.dat", record_a + "[0]\nName=" + std::string(1010, 'd') + "\n0=Off\n[0]\nName=" + std::string(1010, 'e') +
                    "\n0=Off\n[0]\nName=B\n0=Off\n"}}},
};

INSTANTIATE_TEST_SUITE_P(Cases, Conversion, testing::ValuesIn(cases),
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

// The converter reads in large blocks; a CR LF split between two of them is
// still one line end. The CR lands as the last byte of blocks of 64 KiB,
// 128 KiB, 256 KiB and 1 MiB.
TEST(BlockBoundaries, CrLfSplitAcrossReadBlocksIsOneLineEnd) {
  std::string input = separator;
  std::string expected;
  int number = 0;
  for (const std::size_t block : {std::size_t{64} << 10, std::size_t{128} << 10, std::size_t{256} << 10,
                                  std::size_t{1} << 20}) {
    const std::string cheat_start = "<cheat desc=\"C" + std::to_string(number);  // no quote: the CR would show
    pad_to(input, block - 1 - cheat_start.size());
    input += cheat_start + "\r\n</cheat>\r\n";
    ASSERT_EQ(input[block - 1], '\r');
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
