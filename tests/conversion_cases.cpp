/*
 * Builds the conversion table that the end-to-end tests and the web page's tests share. Each case
 * names an input and the .dat files it must leave in Cheats, written with LF line ends. with_crlf
 * turns those contents into the CR LF ends of a cheat file. expected_tree then adds the Cheats
 * folder entry and the Cheats/ prefix, giving the map that tree_of yields for a working folder.
 * The table itself is built once, on the first call of conversion_cases, and shared after that.
 */
#include "conversion_cases.h"

namespace {

using namespace std::string_literals;  // "..."s keeps NUL bytes

// An action line: "<action>", the 8 characters it passes over, the window.
std::string action(const std::string& window) { return "<action>XXXXXXXX" + window + "</action>\n"; }

// Opens the section S, so every case that starts with it expects its records in S.dat.
const std::string separator = "<cheat desc=\"-= S =-\"/>\n";
// The record of a cheat whose description is A and which has no run script: its number, its name
// and the Off line. Numbering restarts at 0 in each section, so this record fits the first cheat
// of any section.
const std::string record_a = "[0]\nName=A\n0=Off\n";

}  // namespace

// Every LF gets a CR before it, and no other byte changes. A CR already before an LF is kept, so
// "\r\n" becomes "\r\r\n", and a lone CR, as in CarriageReturnInADescriptionIsKept, stays as it
// is. For example, "0=Off\n" becomes "0=Off\r\n".
std::string with_crlf(std::string_view text) {
  std::string converted;
  for (const char c : text) {
    if (c == '\n') {
      converted += '\r';
    }
    converted += c;
  }
  return converted;
}

// Maps each expected file name to its path under Cheats and converts its content to CR LF ends.
// For example, {"S.dat", "[0]\n"} gives {"Cheats/": "", "Cheats/S.dat": "[0]\r\n"}.
Files expected_tree(const Files& dat_files) {
  Files tree;
  for (const auto& [name, content] : dat_files) {
    // Set inside the loop, so a case with no files, such as EmptyInput, expects an empty tree with
    // no Cheats folder at all. Because the tree is a map, the repeated assignment still leaves a
    // single entry.
    tree["Cheats/"] = "";
    tree["Cheats/" + name] = with_crlf(content);
  }
  return tree;
}

// Each case's input is built from LF-ended lines, and the same files are expected when it runs
// with CR LF ends. Several cases pin exact figures: 00001F=00 gives 1F:0, 1f0abc=ff gives
// 1F0ABC:FF, 0x3 gives 3, -1 gives FFFFFFFF, and 1F0123=0102 gives 1F0123:1.
const std::vector<ConversionCase>& conversion_cases() {
  // A function-local static, built on the first call and only once, even when several threads call
  // at the same moment. Cases holding NUL bytes join their parts with ""s literals, because a
  // plain literal would end at its first NUL.
  static const std::vector<ConversionCase> cases = {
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
  // The reference stays valid until the program ends, so callers may keep it and iterate over it
  // as often as they like.
  return cases;
}
