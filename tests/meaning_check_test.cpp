// The check of a conversion against its input's meaning, on small inputs and
// .dat files written by hand: the files a faithful run leaves, and files
// damaged as a run can damage them, each with the cheats and actions the
// check must name.
#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "meaning_check.h"

using namespace std::literals;

// Lets googletest print a MeaningDifferences in a failed EXPECT_EQ as its line lists. For example,
// cheats {2} and cut actions {4, 5} print as "cheats_differing { 2 }, actions_cut { 4 5 },
// actions_without_pair { }".
void PrintTo(const MeaningDifferences& differences, std::ostream* out) {
  // Writes the title, then each line number after a blank, all between braces. An empty list still
  // prints as "title { }", so each of the three lists shows up whether or not it holds anything.
  auto print_lines = [out](const char* title, const std::vector<std::uint64_t>& lines) {
    *out << title << " {";
    for (std::uint64_t line : lines) {
      *out << " " << line;
    }
    *out << " }";
  };
  print_lines("cheats_differing", differences.cheats_differing);
  // The later titles carry their own ", " so the three lists read as one line of text.
  print_lines(", actions_cut", differences.actions_cut);
  print_lines(", actions_without_pair", differences.actions_without_pair);
}

namespace {

// Ends every line with "\n", the last one included, so text built here can be put next to
// section() and cheat() text without two lines running together; an empty list gives an empty
// string.
std::string xml(std::initializer_list<std::string_view> lines) {
  std::string text;
  for (std::string_view line : lines) {
    text += std::string(line) + "\n";
  }
  return text;
}

// Ends every line with "\r\n", the line end the .dat files are expected to have. A trailing "" in
// the list therefore leaves an empty line, which is how each record below closes.
std::string dat(std::initializer_list<std::string_view> lines) {
  std::string text;
  for (std::string_view line : lines) {
    text += std::string(line) + "\r\n";
  }
  return text;
}

// Turns each "\n" into "\r\n" one byte at a time and leaves every other byte as it is, a lone "\r"
// included. A text that already holds "\r\n" would come out with "\r\r\n", so the CR LF
// instantiation below converts only inputs without it.
std::string with_cr_lf(std::string_view text) {
  std::string converted;
  for (char c : text) {
    converted += c == '\n' ? "\r\n"s : std::string(1, c);
  }
  return converted;
}

// One separator line, such as <cheat desc="-= G =-"/>, which opens a section. The cases expect
// that section's cheats in a file named after it, "G.dat" here, with the name's bytes kept as they
// stand (see NonUtf8SectionName).
std::string section(std::string_view name) { return "<cheat desc=\"-= " + std::string(name) + " =-\"/>\n"; }

// Five lines: the start, a run script of one action (the third line), the
// script's end and the cheat's end.
std::string cheat(std::string_view description, std::string_view numbers) {
  // The action puts eight bytes before the numbers. The action cases show that the numbers are
  // taken only after the tag and eight more bytes of any value: NumbersInsideTheFirstEight gives
  // no pair, while EightCharactersOfAnyBytes gives 1:2.
  return "<cheat desc=\"" + std::string(description) + "\">\n<script state=\"run\">\n<action>XXXXXXXX" +
         std::string(numbers) + "</action>\n</script>\n</cheat>\n";
}

// A record as a faithful run writes it: the number in brackets, the name, the off line, the on
// line with its pairs, then an empty line. So record("0", "C", "100:1") is
// "[0]\r\nName=C\r\n0=Off\r\n1=On,100:1\r\n\r\n".
std::string record(std::string_view number, std::string_view description, std::string_view pairs) {
  // The pairs follow "1=On," unchanged, so several pairs are passed already joined, as in
  // "200:2,100:1".
  return dat({"[" + std::string(number) + "]", "Name=" + std::string(description), "0=Off", "1=On," + std::string(pairs), ""});
}

// The same record with its on line left out entirely. An empty "1=On," line is judged differently:
// EmptyOnLineOfARunScriptWithoutPair names the cheat, while RunScriptWithoutPairGivesNoLine, which
// has no such line, does not.
std::string record_without_pairs(std::string_view number, std::string_view description) {
  return dat({"[" + std::string(number) + "]", "Name=" + std::string(description), "0=Off", ""});
}

const std::string worked_example = xml({
    R"(<cheat desc="-= Game One =-"/>)",            // 1
    R"(  <cheat desc="Infinite Lives">)",            // 2
    R"(    <script state="run">)",                   // 3
    R"(      <action>XXXXXXXX1F0123=05</action>)",   // 4
    R"(      <action>XXXXXXXX1F0456=FF</action>)",   // 5
    R"(    </script>)",                              // 6
    R"(  </cheat>)",                                 // 7
});
// What a faithful run leaves for worked_example. Each action's "=" becomes ":", and numbers are
// written in upper-case hex without leading zeros, so "05" becomes "5". The cheat's pairs share
// one on line, joined by ",".
const std::string worked_example_record = dat({"[0]", "Name=Infinite Lives", "0=Off", "1=On,1F0123:5,1F0456:FF", ""});

// Line 4 is one action read as two pieces of 1023 bytes: each is an action.
const std::string action_line_of_two_pieces = "<action>XXXXXXXX100=1</action>" + std::string(1023 - 30, ' ') +
                                              "<action>XXXXXXXX200=2</action>";
// The cheat's line is cut at 1023 bytes, its leading blanks counted.
const std::string long_description(1100, 'D');
// 1023 - 3 - 13 = 1007 bytes. The cases put "\t  " (3 bytes) before the cheat's line, and <cheat
// desc=" takes 13 more, so 1007 description bytes fit in a first piece of 1023 bytes.
const std::string description_in_first_piece(1023 - 3 - 13, 'D');

// One run to check: the text it converted, the .dat files it left, where it stopped, and the line
// numbers the check must report.
struct MeaningCase {
  // Also used as the test's name after the suite prefix. It must therefore stay unique in the list
  // and use only letters, digits and underscores, as googletest requires of parameter names.
  std::string name;
  std::string input;
  // Maps each file name to the file's bytes. A section whose file is missing from the map counts
  // as a file the run never wrote, so that section's cheats and actions are all named, as in
  // MissingFileLosesEveryCheatAndPair.
  std::map<std::string, std::string> files;
  // 0 means the run went to the end; otherwise this is the input line where it stopped. Stopped at
  // 7, the separator of "H", only the sections before it are checked. Stopped at 4, inside "G",
  // that section is passed over as well.
  std::uint64_t stopped_at_line = 0;
  // Defaults to no differences at all, which is what a faithful run must give.
  MeaningDifferences expected;
};

// Prints only the case's name, so a failure names the case instead of dumping its input and file
// bytes.
void PrintTo(const MeaningCase& meaning_case, std::ostream* out) { *out << meaning_case.name; }

// Built afresh on each call. Both instantiations below draw on it, and the second converts the
// inputs to CR LF.
std::vector<MeaningCase> meaning_cases() {
  return {
      {"CleanWorkedExample", worked_example, {{"Game One.dat", worked_example_record}}, 0, {}},
      {"CleanWorkedExampleReadFromCrLfLines", with_cr_lf(worked_example), {{"Game One.dat", worked_example_record}}, 0, {}},
      {"MissingFileLosesEveryCheatAndPair", worked_example, {}, 0, {.cheats_differing = {2}, .actions_cut = {4, 5}}},
      {"ValueCutByTheNineCharacterWindow", section("G") + cheat("C", "12345=0x1F"),
       {{"G.dat", record("0", "C", "12345:1")}}, 0, {.cheats_differing = {2}, .actions_cut = {4}}},
      {"PairWrittenAsNothing", section("G") + cheat("C", "1F0123=0x5"), {{"G.dat", record_without_pairs("0", "C")}}, 0,
       {.cheats_differing = {2}, .actions_cut = {4}}},
      {"PairsInAnotherOrderAreEachOutOfPlace",
       xml({R"(<cheat desc="-= G =-"/>)", R"(<cheat desc="C">)", R"(<script state="run">)",
            "<action>XXXXXXXX100=1</action>", "<action>XXXXXXXX200=2</action>", "</script>", "</cheat>"}),
       {{"G.dat", record("0", "C", "200:2,100:1")}}, 0, {.cheats_differing = {2}, .actions_cut = {4, 5}}},
      {"LowerCaseOrLeadingZeroIsNotTheWrittenForm", section("G") + cheat("C", "1f=05"),
       {{"G.dat", record("0", "C", "1f:05")}}, 0, {.cheats_differing = {2}, .actions_cut = {4}}},
      // The next cheat's record begins on the line its predecessor's pairs left open.
      {"CheatStartGluedOntoAnOpenOnLine",
       section("G") + xml({R"(<cheat desc="A">)", R"(<script state="run">)", "<action>XXXXXXXX100=1</action>"}) +
           cheat("B", "200=2"),
       // Both pairs stand as written; A's line is broken by B's number, and
       // B bears A's number.
       {{"G.dat", dat({"[0]", "Name=A", "0=Off", "1=On,100:1[0]", "Name=B", "0=Off", "1=On,200:2", ""})}}, 0,
       {.cheats_differing = {2, 5}}},
      {"TwoOnLinesInOneLine",
       xml({R"(<cheat desc="-= G =-"/>)", R"(<cheat desc="C">)", R"(<script state="run">)",
            "<action>XXXXXXXX100=1</action>", R"(<script state="run">)", "<action>XXXXXXXX200=2</action>",
            "</script>", "</cheat>"}),
       {{"G.dat", dat({"[0]", "Name=C", "0=Off", "1=On,100:11=On,200:2", ""})}}, 0,
       {.cheats_differing = {2}, .actions_cut = {4}}},
      {"TwoRunScriptsGiveTwoOnLines",
       xml({R"(<cheat desc="-= G =-"/>)", R"(<cheat desc="C">)", R"(<script state="run">)",
            "<action>XXXXXXXX100=1</action>", R"(<script state="run">)", "<action>XXXXXXXX200=2</action>",
            "</script>", "</cheat>"}),
       {{"G.dat", dat({"[0]", "Name=C", "0=Off", "1=On,100:1", "1=On,200:2", ""})}}, 0, {}},
      {"FinalOnLineWithoutItsCrLf", worked_example,
       {{"Game One.dat", "[0]\r\nName=Infinite Lives\r\n0=Off\r\n1=On,1F0123:5,1F0456:FF"}}, 0,
       {.cheats_differing = {2}}},
      {"FileEndingInsideAPair", worked_example,
       {{"Game One.dat", "[0]\r\nName=Infinite Lives\r\n0=Off\r\n1=On,1F0123:5,1F0456:F"}}, 0,
       {.cheats_differing = {2}, .actions_cut = {5}}},
      {"LfLineEndsInTheFile", worked_example,
       {{"Game One.dat", "[0]\nName=Infinite Lives\n0=Off\n1=On,1F0123:5,1F0456:FF\n\n"}}, 0,
       {.cheats_differing = {2}, .actions_cut = {4, 5}}},
      // Sections: cheats at 2, 7 and 12, their actions at 4, 9 and 14.
      {"SkippedNumberMarksOnlyItsRecord",
       section("G") + cheat("A", "100=1") + cheat("B", "200=2") + cheat("C", "300=3"),
       {{"G.dat", record("0", "A", "100:1") + record("2", "B", "200:2") + record("3", "C", "300:3")}}, 0,
       {.cheats_differing = {7}}},
      {"TwoRecordsOfOneNumber", section("G") + cheat("A", "100=1") + cheat("B", "200=2") + cheat("C", "300=3"),
       {{"G.dat", record("0", "A", "100:1") + record("0", "B", "200:2") + record("1", "C", "300:3")}}, 0,
       {.cheats_differing = {7}}},
      {"NumberWithALeadingZero", section("G") + cheat("A", "100=1") + cheat("B", "200=2"),
       {{"G.dat", record("0", "A", "100:1") + record("01", "B", "200:2")}}, 0, {.cheats_differing = {7}}},
      {"MissingLastRecord", section("G") + cheat("A", "100=1") + cheat("B", "200=2"),
       {{"G.dat", record("0", "A", "100:1")}}, 0, {.cheats_differing = {7}, .actions_cut = {9}}},
      {"RecordsBeyondTheCheatsNameNoCheat", section("G") + cheat("A", "100=1"),
       {{"G.dat", record("0", "A", "100:1") + record("1", "B", "200:2")}}, 0, {}},
      {"NegativeNumbersWrittenAsTheirComplement", section("G") + cheat("C", "-0x12=-1"),
       {{"G.dat", record("0", "C", "FFFFFFEE:FFFFFFFF")}}, 0, {}},
      {"NegativeValueWrittenAsItsMagnitude", section("G") + cheat("C", "100=-1"),
       {{"G.dat", record("0", "C", "100:1")}}, 0, {.cheats_differing = {2}, .actions_cut = {4}}},
      {"NegativeBeyond32BitsHasNoWrittenForm", section("G") + cheat("C", "100=-100000000"),
       {{"G.dat", record("0", "C", "100:0")}}, 0, {.cheats_differing = {2}, .actions_cut = {4}}},
      {"ValueOfNineDigitsWrittenWhole", section("G") + cheat("C", "100=0x123456789"),
       {{"G.dat", record("0", "C", "100:123456789")}}, 0, {}},
      {"ValueOfNineDigitsCutTo32Bits", section("G") + cheat("C", "100=0x123456789"),
       {{"G.dat", record("0", "C", "100:23456789")}}, 0, {.cheats_differing = {2}, .actions_cut = {4}}},
      {"ValueOfNineDigitsCutByTheWindow", section("G") + cheat("C", "100=0x123456789"),
       {{"G.dat", record("0", "C", "100:123")}}, 0, {.cheats_differing = {2}, .actions_cut = {4}}},
      // Sections "G" at 1 and 7: cheats at 2 and 8, actions at 4 and 10.
      {"ReplacedSectionOnlyTheLaterChecked", section("G") + cheat("A", "100=1") + section("G") + cheat("B", "200=2"),
       {{"G.dat", record("0", "B", "200:2")}}, 0, {}},
      {"ReplacedSectionStillHoldingTheEarlier",
       section("G") + cheat("A", "100=1") + section("G") + cheat("B", "200=2"),
       {{"G.dat", record("0", "A", "100:1")}}, 0, {.cheats_differing = {8}, .actions_cut = {10}}},
      {"NamesDifferingInCaseAreTwoFiles", section("G") + cheat("A", "100=1") + section("g") + cheat("B", "200=2"),
       {{"G.dat", record("0", "A", "100:1")}, {"g.dat", record("0", "B", "200:2")}}, 0, {}},
      {"NonUtf8DescriptionKeptByteForByte", section("G") + cheat("\x80\xFF \xC3\x28 caf\xC3\xA9 \xE9t\xE9", "100=1"),
       {{"G.dat", record("0", "\x80\xFF \xC3\x28 caf\xC3\xA9 \xE9t\xE9", "100:1")}}, 0, {}},
      {"NonUtf8DescriptionTranscoded", section("G") + cheat("\xE9t\xE9", "100=1"),
       {{"G.dat", record("0", "\xC3\xA9t\xC3\xA9", "100:1")}}, 0, {.cheats_differing = {2}}},
      {"NonUtf8SectionName", section("Jeu \xE9t\xE9") + cheat("C", "100=1"),
       {{"Jeu \xE9t\xE9.dat", record("0", "C", "100:1")}}, 0, {}},
      {"NulKeptInADescription", section("G") + cheat("A\0B"sv, "100=1"), {{"G.dat", record("0", "A\0B"sv, "100:1")}}, 0,
       {}},
      {"NulCutsADescription", section("G") + cheat("A\0B"sv, "100=1"), {{"G.dat", record("0", "A", "100:1")}}, 0,
       {.cheats_differing = {2}}},
      {"LoneCrKeptInADescriptionOfCrLfLines",
       "<cheat desc=\"-= G =-\"/>\r\n<cheat desc=\"A\rB\">\r\n<script state=\"run\">\r\n"
       "<action>XXXXXXXX100=1</action>\r\n</script>\r\n</cheat>\r\n",
       {{"G.dat", record("0", "A\rB", "100:1")}}, 0, {}},
      {"LoneCrLostFromADescription", section("G") + cheat("A\rB", "100=1"), {{"G.dat", record("0", "AB", "100:1")}}, 0,
       {.cheats_differing = {2}}},
      {"NulMeansNoPair", section("G") + cheat("C", "1\0=2"sv), {{"G.dat", record_without_pairs("0", "C")}}, 0,
       {.cheats_differing = {2}, .actions_without_pair = {4}}},
      {"ActionInAnotherFormMeansNoPair", section("G") + xml({R"(<cheat desc="C">)", R"(<script state="run">)",
                                                             "<action>maincpu.pb@1F0123=05</action>", "</script>",
                                                             "</cheat>"}),
       {{"G.dat", record_without_pairs("0", "C")}}, 0, {.cheats_differing = {2}, .actions_without_pair = {4}}},
      {"RunScriptWithoutPairGivesNoLine",
       xml({R"(<cheat desc="-= G =-"/>)", R"(<cheat desc="C">)", R"(<script state="run">)",
            "<action>XXXXXXXXnothing</action>", "</script>", R"(<script state="run">)",
            "<action>XXXXXXXX100=1</action>", "</script>", "</cheat>"}),
       {{"G.dat", record("0", "C", "100:1")}}, 0, {.actions_without_pair = {4}}},
      {"EmptyOnLineOfARunScriptWithoutPair",
       xml({R"(<cheat desc="-= G =-"/>)", R"(<cheat desc="C">)", R"(<script state="run">)",
            "<action>XXXXXXXXnothing</action>", "</script>", R"(<script state="run">)",
            "<action>XXXXXXXX100=1</action>", "</script>", "</cheat>"}),
       {{"G.dat", dat({"[0]", "Name=C", "0=Off", "1=On,", "1=On,100:1", ""})}}, 0,
       {.cheats_differing = {2}, .actions_without_pair = {4}}},
      {"OnlyRunScriptsOfCheatsCount",
       xml({R"(<cheat desc="-= G =-"/>)", R"(<cheat desc="C">)", R"(<script state="run">)",
            "<action>XXXXXXXX100=1</action>", R"(<script state="on">)", "<action>XXXXXXXX200=2</action>",
            "<action>XXXXXXXXnothing</action>", "</script>", "<action>XXXXXXXX300=3</action>", "</cheat>",
            R"(<script state="run">)", "<action>XXXXXXXXnothing</action>", "</script>"}),
       {{"G.dat", record("0", "C", "100:1")}}, 0, {}},
      {"CheatsBeforeTheFirstSeparatorAreNotChecked", cheat("A", "nothing") + section("G") + cheat("B", "200=2"),
       {{"G.dat", record("0", "B", "200:2")}}, 0, {}},
      {"SeparatorsWithoutTerminator",
       xml({R"(<cheat desc="-= Name =-">)", R"(<cheat desc="A">)", R"(<script state="run">)",
            "<action>XXXXXXXX100=1</action>", "</script>", "</cheat>", R"(<cheat desc="-= Other ">)"}) +
           cheat("B", "200=2") + "<cheat desc=\"-= Last\t=-\n" + cheat("C", "300=3"),
       {{"Name.dat", record("0", "A", "100:1")}, {"Other.dat", record("0", "B", "200:2")},
        {"Last.dat", record("0", "C", "300:3")}},
       0,
       {}},
      {"DescriptionsWithoutTerminator",
       section("G") + xml({R"(<cheat desc="Label"/>)", R"(<script state="run">)", "<action>XXXXXXXX100=1</action>",
                           "</script>", "</cheat>", R"(<cheat desc="Open)", R"(<script state="run">)",
                           "<action>XXXXXXXX200=2</action>", "</script>", "</cheat>"}),
       {{"G.dat", record("0", "Label", "100:1") + record("1", "Open", "200:2")}}, 0, {}},
      {"NamesThatCannotBeFilesAreNotChecked",
       section("a/b") + cheat("A", "100=1") + section("a\\b") + cheat("B", "200=2") + section("a\0b"sv) +
           cheat("C", "300=3"),
       {}, 0, {}},
      {"EmptyLinesAndTextBeforeTheFirstRecordAreHarmless", section("G") + cheat("C", "100=1"),
       {{"G.dat", dat({"junk 1=On,100:1", "", "[0]", "", "Name=C", "", "0=Off", "", "1=On,100:1", "", ""})}}, 0, {}},
      {"ForeignLineInARecord", section("G") + cheat("C", "100=1"),
       {{"G.dat", dat({"[0]", "Name=C", "0=Off", "2=Off", "1=On,100:1", ""})}}, 0, {.cheats_differing = {2}}},
      {"OffLineMissing", section("G") + cheat("C", "100=1"), {{"G.dat", dat({"[0]", "Name=C", "1=On,100:1", ""})}}, 0,
       {.cheats_differing = {2}}},
      {"ActionReadAsTwoPieces",
       section("G") + xml({R"(<cheat desc="C">)", R"(<script state="run">)", action_line_of_two_pieces, "</script>",
                           "</cheat>"}),
       {{"G.dat", record("0", "C", "100:1,200:2")}}, 0, {}},
      {"SecondPieceOfAnActionLost",
       section("G") + xml({R"(<cheat desc="C">)", R"(<script state="run">)", action_line_of_two_pieces, "</script>",
                           "</cheat>"}),
       {{"G.dat", record("0", "C", "100:1")}}, 0, {.cheats_differing = {2}, .actions_cut = {4}}},
      {"DescriptionCutAtThePieceEnd", section("G") + "\t  " + cheat(long_description, "100=1"),
       {{"G.dat", record("0", description_in_first_piece, "100:1")}}, 0, {}},
      {"DescriptionWrittenBeyondThePieceEnd", section("G") + "\t  " + cheat(long_description, "100=1"),
       {{"G.dat", record("0", long_description, "100:1")}}, 0, {.cheats_differing = {2}}},
      {"EndMarkEndsTheInput",
       section("G") + xml({R"(<cheat desc="C">)", R"(<script state="run">)", "<action>XXXXXXXX100=1</action>"}) +
           "\x1A" + xml({"<action>XXXXXXXX200=2</action>"}) + section("H") + cheat("D", "300=3"),
       {{"G.dat", record("0", "C", "100:1")}}, 0, {}},
      // Sections "G" at 1 and "H" at 7: cheats at 2 and 8, actions at 4 and 10.
      {"StoppedAtASeparatorChecksTheSectionsBefore",
       section("G") + cheat("A", "100=1") + section("H") + cheat("B", "200=2"),
       {{"G.dat", record("0", "A", "100:2")}}, 7, {.cheats_differing = {2}, .actions_cut = {4}}},
      {"StoppedInsideASectionPassesItOver", section("G") + cheat("A", "100=1") + section("H") + cheat("B", "200=2"),
       {{"G.dat", record_without_pairs("0", "A")}}, 4, {}},
      {"NotStoppedTheSameFileDiffers", section("G") + cheat("A", "100=1") + section("H") + cheat("B", "200=2"),
       {{"G.dat", record_without_pairs("0", "A")}, {"H.dat", record("0", "B", "200:2")}}, 0,
       {.cheats_differing = {2}, .actions_cut = {4}}},
      {"StoppedInsideAReplacingSectionPassesItsNameOver",
       section("G") + cheat("A", "100=1") + section("G") + cheat("B", "200=2"),
       {{"G.dat", record_without_pairs("0", "B")}}, 9, {}},
      {"StoppedAtAReplacingSeparatorKeepsTheEarlier",
       section("G") + cheat("A", "100=1") + section("G") + cheat("B", "200=2"),
       {{"G.dat", record("0", "A", "100:1")}}, 7, {}},
  };
}

// Empty fixture: each case reaches the test through GetParam.
class MeaningCheck : public testing::TestWithParam<MeaningCase> {};

// Compares the three lists one at a time, so a failure shows which list holds a line too many or
// too few. Each list must match the expected one in order, not only as a set.
TEST_P(MeaningCheck, NamesEveryDifference) {
  const MeaningCase& meaning_case = GetParam();
  MeaningDifferences found = meaning_differences(meaning_case.input, meaning_case.files, meaning_case.stopped_at_line);
  EXPECT_EQ(found.cheats_differing, meaning_case.expected.cheats_differing);
  EXPECT_EQ(found.actions_cut, meaning_case.expected.actions_cut);
  EXPECT_EQ(found.actions_without_pair, meaning_case.expected.actions_without_pair);
}

// Names each test after its case, for example
// MeaningRecords/MeaningCheck.NamesEveryDifference/CleanWorkedExample.
INSTANTIATE_TEST_SUITE_P(MeaningRecords, MeaningCheck, testing::ValuesIn(meaning_cases()),
                         [](const testing::TestParamInfo<MeaningCase>& test) { return test.param.name; });

// Each input above that has LF line ends, with CR LF: it means the same.
std::vector<MeaningCase> meaning_cases_of_cr_lf_lines() {
  std::vector<MeaningCase> cases;
  // Takes each case by copy, so changing its input leaves the list untouched. The files, stop line
  // and expectations stay as they were, because a CR LF line end leaves every line number where it
  // was.
  for (MeaningCase meaning_case : meaning_cases()) {
    // Inputs that already contain CR LF, such as CleanWorkedExampleReadFromCrLfLines, are left out
    // rather than converted a second time.
    if (meaning_case.input.find("\r\n") == std::string::npos) {
      meaning_case.input = with_cr_lf(meaning_case.input);
      cases.push_back(meaning_case);
    }
  }
  return cases;
}

// Same case names as the first instantiation; the prefix MeaningRecordsOfCrLfLines keeps the full
// test names apart.
INSTANTIATE_TEST_SUITE_P(MeaningRecordsOfCrLfLines, MeaningCheck, testing::ValuesIn(meaning_cases_of_cr_lf_lines()),
                         [](const testing::TestParamInfo<MeaningCase>& test) { return test.param.name; });

// What an action's text means: its pair as a record writes it, or none.
struct ActionCase {
  std::string name;
  std::string action_line;
  std::string written_pair;  // empty: the text gives no pair
};

// Prints only the case's name in failure messages.
void PrintTo(const ActionCase& action_case, std::ostream* out) { *out << action_case.name; }

std::vector<ActionCase> action_cases() {
  // Negative numbers are written as their 32-bit complement. So -0x12 is 0x100000000 - 0x12 =
  // FFFFFFEE, and -FFFFFFFF is 0x100000000 - 0xFFFFFFFF = 1. An address longer than 64 bits is
  // expected whole, as in MoreThan64Bits.
  return {
      {"Plain", "<action>XXXXXXXX1F0123=05</action>", "1F0123:5"},
      {"EitherCase", "<action>XXXXXXXXabcdef=ABCDEF</action>", "ABCDEF:ABCDEF"},
      {"HexPrefixes", "<action>XXXXXXXX0x1f=0X0a</action>", "1F:A"},
      {"PlusSigns", "<action>XXXXXXXX+1=+0x2</action>", "1:2"},
      {"MinusSigns", "<action>XXXXXXXX-1=-0x12</action>", "FFFFFFFF:FFFFFFEE"},
      {"MinusZero", "<action>XXXXXXXX-0=-00</action>", "0:0"},
      {"MinusOfTheLargest32BitMagnitude", "<action>XXXXXXXX-FFFFFFFF=1</action>", "1:1"},
      {"LeadingZeros", "<action>XXXXXXXX0000000000000000001F=0005</action>", "1F:5"},
      {"MoreThan64Bits", "<action>XXXXXXXX123456789ABCDEF0123=1</action>", "123456789ABCDEF0123:1"},
      {"WhiteSpaceBeforeEachNumber", "<action>XXXXXXXX \t\v\f\r1= \r2</action>", "1:2"},
      {"TextAfterTheValue", "<action>XXXXXXXX1=2 and more=3\xE9</action>", "1:2"},
      {"NoEndTag", "<action>XXXXXXXX1=2", "1:2"},
      {"EndTagEndsTheText", "<action>XXXXXXXX1=2</action>3", "1:2"},
      {"EightCharactersOfAnyBytes", "<action>\xE9\xE9\xC3\xA9\x00\r\t=1=2</action>"s, "1:2"},
      {"HexPrefixWithoutDigitBeforeEquals", "<action>XXXXXXXX0x=5</action>", ""},
      {"HexPrefixWithoutDigitAtTheEnd", "<action>XXXXXXXX5=0x</action>", ""},
      {"HexPrefixFollowedByANonDigit", "<action>XXXXXXXX5=0xg</action>", ""},
      {"SignWithoutDigit", "<action>XXXXXXXX-=5</action>", ""},
      {"SignWithoutDigitAfterEquals", "<action>XXXXXXXX5=+</action>", ""},
      {"SpaceBeforeEquals", "<action>XXXXXXXX5 =6</action>", ""},
      {"NoAddress", "<action>XXXXXXXX=5</action>", ""},
      {"NoValue", "<action>XXXXXXXX5=</action>", ""},
      {"EndTagBeforeEquals", "<action>XXXXXXXX5</action>=6</action>", ""},
      {"NotHex", "<action>XXXXXXXXg=1</action>", ""},
      {"NonAsciiAddress", "<action>XXXXXXXX\xE9=1</action>", ""},
      {"NonAsciiValue", "<action>XXXXXXXX5=\xC3\xA9</action>", ""},
      {"NulBeforeEquals", "<action>XXXXXXXX5\0=6</action>"s, ""},
      {"NulBeforeValue", "<action>XXXXXXXX5=\0"s "6</action>", ""},
      {"NumbersInsideTheFirstEight", "<action>1F0123=05</action>", ""},
      {"LineTooShort", "<action>XXXX</action>", ""},
      {"TagAlone", "<action>", ""},
  };
}

// Empty fixture for the action cases.
class MeaningOfAction : public testing::TestWithParam<ActionCase> {};

TEST_P(MeaningOfAction, IsThePairItsRecordMustHold) {
  const ActionCase& action_case = GetParam();
  std::string input = section("G") + xml({R"(<cheat desc="C">)", R"(<script state="run">)", action_case.action_line,
                                          "</script>", "</cheat>"});
  // A text that gives no pair can only be written as a record without pairs. The check must name
  // the cheat as differing and the action as having no pair, not as cut.
  if (action_case.written_pair.empty()) {
    MeaningDifferences found = meaning_differences(input, {{"G.dat", record_without_pairs("0", "C")}}, 0);
    // The braced expectation is in parentheses because EXPECT_EQ is a macro and would otherwise
    // split its arguments at the comma inside the braces.
    EXPECT_EQ(found, (MeaningDifferences{.cheats_differing = {2}, .actions_without_pair = {4}}));
    return;
  }
  // For a text that gives a pair, the record holding exactly that pair must give no differences.
  // This fixes the written form: "0x1f=0X0a" must be written "1F:A".
  EXPECT_EQ(meaning_differences(input, {{"G.dat", record("0", "C", action_case.written_pair)}}, 0),
            MeaningDifferences{});
  // The same record without its pair: the action is named cut.
  // No pair written where one is meant: the action's place is a guess.
  EXPECT_EQ(meaning_differences(input, {{"G.dat", record_without_pairs("0", "C")}}, 0),
            (MeaningDifferences{.cheats_differing = {2}, .actions_cut = {4}, .actions_placed = false}));
}

// Test names follow the cases, for example
// MeaningActions/MeaningOfAction.IsThePairItsRecordMustHold/MinusSigns.
INSTANTIATE_TEST_SUITE_P(MeaningActions, MeaningOfAction, testing::ValuesIn(action_cases()),
                         [](const testing::TestParamInfo<ActionCase>& test) { return test.param.name; });

}  // namespace
