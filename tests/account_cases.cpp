#include "account_cases.h"

#include <string>

namespace {

using namespace std::string_literals;  // "..."s keeps NUL bytes

const std::string section = "<cheat desc=\"-= S =-\"/>\n";
const std::string long_line(1500, 'x');

std::vector<AccountCase> make_cases() {
  return {
      {"ActionsOfAnotherForm",
       "<cheat desc=\"-= G\xC3\xA4me =-\"/>\n"
       "  <cheat desc=\"Lives\">\n"
       "    <script state=\"run\">\n"
       "      <action>maincpu.pb@1F0123=05</action>\n"
       "      <action>XXXXXXXX1F=05</action>\n"
       "      <action>maincpu.pw@1F0125=0505</action>\n"
       "      <action>short</action>\n"
       "      <action>maincpu.pb@1F0127=05</action>\n"
       "    </script>\n"
       "  </cheat>\n",
       0, 10, 1, 1, 1, 5, 1,
       {{Finding::action_without_pair, 4, 4, "<action>maincpu.pb@1F0123=05</action>"}}},
      {"CheatLinesBeforeTheFirstSection",
       "<cheat desc=\"Early\">\n<script state=\"run\">\n<action>XXXXXXXX1=2</action>\n" + section,
       0, 4, 1, 1, 0, 0, 0,
       {{Finding::cheat_line_before_section, 3, 1, "<cheat desc=\"Early\">"}},
       1},
      {"SectionReplacedByOneOfTheSameName",
       section + "<cheat desc=\"-= T =-\"/>\n" + section + section,
       0, 4, 4, 2, 0, 0, 0,
       {{Finding::section_replaced, 2, 3, "<cheat desc=\"-= S =-\"/>", 1}}},
      {"SectionNameWithASlash",
       section + "<cheat desc=\"-= bad/name =-\"/>\n<cheat desc=\"Never read\">\n",
       1, 2, 2, 1, 0, 0, 0,
       {{Finding::section_file_not_created, 1, 2, "<cheat desc=\"-= bad/name =-\"/>", 0, NotCreatedCause::name_holds_slash}}},
      {"SectionNameWithABackslash",
       "<cheat desc=\"-= bad\\name =-\"/>\n",
       1, 1, 1, 0, 0, 0, 0,
       {{Finding::section_file_not_created, 1, 1, "<cheat desc=\"-= bad\\name =-\"/>", 0, NotCreatedCause::name_holds_backslash}}},
      {"SectionNameWithANul",
       "<cheat desc=\"-= a\0b =-\"/>\n"s,
       1, 1, 1, 0, 0, 0, 0,
       {{Finding::section_file_not_created, 1, 1, "<cheat desc=\"-= a\0b =-\"/>"s, 0, NotCreatedCause::name_holds_nul}}},
      {"SectionNameNotUtf8",
       section + "<cheat desc=\"-= G\xE4me \xFF =-\"/>\n",
       0, 2, 2, 2, 0, 0, 0,
       {{Finding::section_name_not_utf8, 1, 2, "<cheat desc=\"-= G\xE4me \xFF =-\"/>"}}},
      {"InputEndsAtAByte1A",
       section + "<cheat desc=\"A\">\x1A<cheat desc=\"-= Lost =-\"/>\n",
       0, 2, 1, 1, 1, 0, 0,
       {{Finding::input_ended_at_end_mark, 1, 2, ""}, {Finding::cheat_without_pair, 1, 2, "<cheat desc=\"A\">"}}},
      {"InputEndsAtAByte1AOnALineOfItsOwn",
       section + "\x1A\n",
       0, 1, 1, 1, 0, 0, 0,
       {{Finding::input_ended_at_end_mark, 1, 2, ""}}},
      {"LineLongerThanALineReadInPieces",
       section + "\t" + long_line + "\n" + long_line + long_line + "\n<cheat desc=\"A\">\n</cheat>\n",
       0, 5, 1, 1, 1, 0, 0,
       {{Finding::line_in_pieces, 2, 2, long_line.substr(0, 100), 0, NotCreatedCause::none, true}, {Finding::cheat_without_pair, 1, 4, "<cheat desc=\"A\">"}}},
      // Found with the line feed in one scan of the reader, the 0x1A ends the
      // input before the line is taken: it is still a piece, and the line
      // feed that follows it no line of its own.
      {"LineOfAPieceAndItsLineFeedBeforeAByte1A",
       section + std::string(1023, 'y') + "\n\x1A",
       0, 2, 1, 1, 0, 0, 0,
       {{Finding::input_ended_at_end_mark, 1, 3, ""}, {Finding::line_in_pieces, 1, 2, std::string(100, 'y'), 0, NotCreatedCause::none, true}}},
      {"SeparatorWithoutItsTerminator",
       "<cheat desc=\"-= S =-\">\n",
       0, 1, 1, 1, 0, 0, 0,
       {{Finding::separator_without_terminator, 1, 1, "<cheat desc=\"-= S =-\">"}}},
      {"CheatStartWithoutItsTerminator",
       section + "<cheat desc=\"Closed\"/>\n<script state=\"run\">\n<action>XXXXXXXX10=1</action>\n</script>\n",
       0, 5, 1, 1, 1, 1, 1,
       {{Finding::cheat_start_without_terminator, 1, 2, "<cheat desc=\"Closed\"/>"}}},
      {"CheatsWithoutAPairAndActionsOutsideRunScripts",
       section +
           "<cheat desc=\"On only\">\n<script state=\"on\">\n<action>XXXXXXXX1=2</action>\n</script>\n</cheat>\n"
           "<cheat desc=\"Run\">\n<script state=\"run\">\n<action>XXXXXXXX1=2</action>\n</script>\n"
           "<action>XXXXXXXX3=4</action>\n</cheat>\n"
           "<cheat desc=\"Empty \xE2\x82\xAC\">\n",
       0, 13, 1, 1, 3, 1, 1,
       {{Finding::cheat_without_pair, 2, 2, "<cheat desc=\"On only\">"},
        {Finding::action_outside_run_script, 2, 4, "<action>XXXXXXXX1=2</action>"}}},
      // The pair written is the window's, not the line's.
      {"NumberPastTheWindow",
       section +
           "<cheat desc=\"Big\">\n<script state=\"run\">\n"
           "  <action>XXXXXXXX1F01234=05</action>\n"
           "  <action>XXXXXXXX1F0123=FFFF</action>\n"
           "  <action>XXXXXXXX1F0123456=05</action>\n"
           "  <action>XXXXXXXX1F0123=05</action>\n"
           "  <action>XXXXXXXX1F0123=05AB</action>\n"
           "  <action>XXXXXXXX1F0123= 5F</action>\n"
           "  <action>XXXXXXXXABC=12</action>\n"
           "</script>\n</cheat>\n",
       0, 12, 1, 1, 1, 7, 6,
       {{Finding::number_past_window, 5, 4, "<action>XXXXXXXX1F01234=05</action>"}}},
      // With one blank between "-=" and "=-" the closing is there all the
      // same; both names are empty, and name ".dat".
      {"SeparatorsOfAnEmptyName",
       "<cheat desc=\"-= =-\"/>\n\t<cheat desc=\"-=  =-\"/>\n",
       0, 2, 2, 1, 0, 0, 0,
       {{Finding::section_name_empty, 2, 1, "<cheat desc=\"-= =-\"/>"},
        {Finding::section_replaced, 1, 2, "<cheat desc=\"-=  =-\"/>", 1}}},
      // 99 bytes, then a character of two that the cut would split.
      {"ExcerptCutBetweenCharacters",
       section + "  <cheat desc=\"" + std::string(86, 'a') + "\xC3\xA9\">\n",
       0, 2, 1, 1, 1, 0, 0,
       {{Finding::cheat_without_pair, 1, 2, "<cheat desc=\"" + std::string(86, 'a'), 0, NotCreatedCause::none, true}}},
      // Files that convert without a word and write nothing.
      {"EmptyFile", "", 0, 0, 0, 0, 0, 0, 0, {{Finding::input_empty, 1, 0, ""}}},
      {"NoSectionSeparator",
       "<?xml version=\"1.0\"?>\n<p>Cheats, \xC2\xA1ja!</p>\n<script state=\"run\">\n",
       0, 3, 0, 0, 0, 0, 0,
       {{Finding::cheat_line_before_section, 1, 3, "<script state=\"run\">"}, {Finding::no_section, 1, 0, ""}}},
      // The page that shows a cheat file, saved in its place.
      {"WebPageSavedAsXml",
       "\xEF\xBB\xBF\n  <!DOCTYPE html>\n<p>Cheats, \xC2\xA1ja!</p>\n<script state=\"run\">\n",
       0, 4, 0, 0, 0, 0, 0,
       {{Finding::cheat_line_before_section, 1, 4, "<script state=\"run\">"}, {Finding::input_is_web_page, 1, 0, ""}}},
      // The mark hides the separator: what happened is said at line 1, and
      // the file is not blamed for lacking one.
      {"ByteOrderMarkHidesTheFirstSeparator",
       "\xEF\xBB\xBF<cheat desc=\"-= Bom =-\"/>\n<cheat desc=\"A\">\n</cheat>\n",
       0, 3, 0, 0, 0, 0, 0,
       {{Finding::tag_behind_byte_order_mark, 1, 1, "\xEF\xBB\xBF<cheat desc=\"-= Bom =-\"/>", 0, NotCreatedCause::none,
         false, 1, false, LineForm::section_separator},
        {Finding::cheat_line_before_section, 2, 2, "<cheat desc=\"A\">"}},
       1},
      // A file saved twice "with BOM": the marks, and blanks between them,
      // hide the separator all the same.
      {"TwoByteOrderMarksHideTheFirstSeparator",
       "\xEF\xBB\xBF\xEF\xBB\xBF \t<cheat desc=\"-= Bom =-\"/>\n<cheat desc=\"A\">\n</cheat>\n",
       0, 3, 0, 0, 0, 0, 0,
       {{Finding::tag_behind_byte_order_mark, 1, 1, "\xEF\xBB\xBF\xEF\xBB\xBF \t<cheat desc=\"-= Bom =-\"/>", 0,
         NotCreatedCause::none, false, 1, false, LineForm::section_separator},
        {Finding::cheat_line_before_section, 2, 2, "<cheat desc=\"A\">"}},
       1},
      // A first piece of blanks alone: the line's text, and its tag, begin
      // in the next piece, behind the 1023 blanks and a tab.
      {"SeparatorBehindAPieceOfBlanks",
       std::string(1023, ' ') + "\t<cheat desc=\"-= S =-\"/>\n<cheat desc=\"A\">\n<script state=\"run\">\n"
           "<action>XXXXXXXX1F=05</action>\n</script>\n</cheat>\n",
       0, 6, 1, 1, 1, 1, 1,
       {{Finding::line_in_pieces, 1, 1, "<cheat desc=\"-= S =-\"/>", 0, NotCreatedCause::none, false, 1025}}},
      {"FileThatBeginsWithAByte1A",
       "\x1A<cheat desc=\"-= A =-\"/>\n",
       0, 0, 0, 0, 0, 0, 0,
       {{Finding::input_ended_at_end_mark, 1, 1, ""}, {Finding::nothing_before_end_mark, 1, 0, ""}}},
      // The tag stands behind 1,023 bytes, in the line's second piece.
      {"TagInALaterPieceOfALongLine",
       section + "<cheat desc=\"A\">\n<script state=\"run\">\n" + std::string(1023, 'a') +
           "<action>maincpu.pb@1F0123=05</action>\n</script>\n</cheat>\n",
       0, 6, 1, 1, 1, 1, 0,
       {{Finding::line_in_pieces, 1, 4, std::string(100, 'a'), 0, NotCreatedCause::none, true},
        {Finding::action_without_pair, 1, 4, "<action>maincpu.pb@1F0123=05</action>", 0, NotCreatedCause::none, false, 1024},
        {Finding::cheat_without_pair, 1, 2, "<cheat desc=\"A\">"}}},
      // B starts inside A's run script and before A's end: A's "1=On" line
      // runs on into B's record, B has none (its pair goes on no line of its
      // own), and both are number 0.
      {"CheatStartsInsideAnOpenRunScript",
       section + "<cheat desc=\"A\">\n<script state=\"run\">\n<action>XXXXXXXX1F=05</action>\n"
                 "<cheat desc=\"B\">\n<action>XXXXXXXX2F=06</action>\n</script>\n</cheat>\n",
       0, 8, 1, 1, 2, 2, 2,
       {{Finding::cheat_start_before_cheat_end, 1, 5, "<cheat desc=\"B\">", 2},
        {Finding::cheat_start_in_run_script, 1, 5, "<cheat desc=\"B\">", 3},
        {Finding::cheat_without_pair, 1, 5, "<cheat desc=\"B\">"},
        {Finding::run_script_outside_cheat, 1, 6, "<action>XXXXXXXX2F=06</action>", 3}}},
      // An off script inside an open run script: its action is written as
      // an on pair ("1=On,100:1,100:0"), and is no run-script action.
      {"ScriptOfAnotherStateInsideAnOpenRunScript",
       section + "<cheat desc=\"A\">\n<script state=\"run\">\n<action>XXXXXXXX100=1</action>\n"
                 "<script state=\"off\">\n<action>XXXXXXXX100=0</action>\n</script>\n</cheat>\n",
       0, 8, 1, 1, 1, 1, 2,
       {{Finding::script_start_in_run_script, 1, 6, "<action>XXXXXXXX100=0</action>", 5}}},
      // Two run scripts without a close between: "1=On,100:11=On,200:2".
      {"RunScriptBegunOnAnOpenOnLine",
       section + "<cheat desc=\"A\">\n<script state=\"run\">\n<action>XXXXXXXX100=1</action>\n"
                 "<script state=\"run\">\n<action>XXXXXXXX200=2</action>\n</script>\n</cheat>\n",
       0, 8, 1, 1, 1, 2, 2,
       {{Finding::run_script_start_in_run_script, 1, 6, "<action>XXXXXXXX200=2</action>", 3}}},
      // A run script left open at the next section and at the file's end:
      // each file's last line has no line end. A run script that wrote no
      // pair leaves nothing open.
      {"RunScriptOpenAtTheEndOfEachFile",
       section + "<cheat desc=\"A\">\n<script state=\"run\">\n<action>XXXXXXXX100=1</action>\n</cheat>\n"
                 "<cheat desc=\"-= Two =-\"/>\n<cheat desc=\"B\">\n<script state=\"run\">\n"
                 "<action>XXXXXXXX200=2</action>\n</cheat>\n",
       0, 10, 2, 2, 2, 2, 2,
       {{Finding::run_script_open_at_end, 2, 6, "<cheat desc=\"-= Two =-\"/>", 3}}},
      // A </cheat> that ends no cheat moves the numbering on: [0], then [2].
      {"CheatEndTwiceSkipsANumber",
       section + "<cheat desc=\"A\">\n<script state=\"run\">\n<action>XXXXXXXX100=1</action>\n</script>\n"
                 "</cheat>\n</cheat>\n<cheat desc=\"B\">\n<script state=\"run\">\n<action>XXXXXXXX200=2</action>\n"
                 "</script>\n</cheat>\n",
       0, 12, 1, 1, 2, 2, 2,
       {{Finding::cheat_number_skipped, 1, 8, "<cheat desc=\"B\">", 7}}},
      // Values the window cuts inside their "0x" or behind a sign are written
      // wrong (12345:1, 1F01:1, 1F0123:0) or not at all (1F0123=0x5); an
      // address among the skipped characters gives no pair at all.
      {"ValuesTheWindowCuts",
       section + "<cheat desc=\"Cut\">\n<script state=\"run\">\n"
                 "<action>XXXXXXXX12345=0x1F</action>\n<action>XXXXXXXX1F01=+0x12</action>\n"
                 "<action>XXXXXXXX1F0123=+0x12</action>\n<action>XXXXXXXX1F0123=0x5</action>\n"
                 "<action>12345678=1</action>\n<action>XXXXXXXX1F=-1</action>\n</script>\n</cheat>\n",
       0, 11, 1, 1, 1, 6, 4,
       {{Finding::number_past_window, 4, 4, "<action>XXXXXXXX12345=0x1F</action>"},
        {Finding::action_without_pair, 1, 8, "<action>12345678=1</action>"}}},
      {"DescriptionWithoutAnyQuotationMark",
       section + "<cheat desc=\"Open\n<cheat desc=\"-= T\n",
       0, 3, 2, 2, 1, 0, 0,
       {{Finding::cheat_start_without_terminator, 1, 2, "<cheat desc=\"Open", 0, NotCreatedCause::none, false, 0, true},
        {Finding::cheat_without_pair, 1, 2, "<cheat desc=\"Open"},
        {Finding::separator_without_terminator, 1, 3, "<cheat desc=\"-= T", 0, NotCreatedCause::none, false, 0, true}}},
      // A one-game file: its cheats are read, and none is written.
      {"CheatsWithoutASection",
       "<mamecheat version=\"1\">\n  <cheat desc=\"Infinite Lives\">\n    <script state=\"run\">\n"
       "      <action>XXXXXXXX1F0123=05</action>\n    </script>\n  </cheat>\n"
       "  <cheat desc=\"Invincible\">\n  </cheat>\n</mamecheat>\n",
       0, 9, 0, 0, 0, 0, 0,
       {{Finding::cheat_line_before_section, 7, 2, "<cheat desc=\"Infinite Lives\">"},
        {Finding::cheats_without_section, 1, 0, ""}},
       2},
      // Past the refused name the separators are only counted, each piece
      // of a long line looked at as the conversion would have, but not one
      // that a byte order mark hides or that stands behind a 0x1A.
      {"SectionsNotReachedAfterARefusedName",
       section + "<cheat desc=\"-= a/b =-\"/>\n<cheat desc=\"A\">\n  <cheat desc=\"-= T =-\"/>\n" +
           std::string(1023, 'p') + "<cheat desc=\"-= P =-\"/>\n\xEF\xBB\xBF<cheat desc=\"-= Bom =-\"/>\n"
           "<cheat desc=\"-= U =-\"/>\n<cheat desc=\"-= V =-\"/>\n\x1A<cheat desc=\"-= After the end =-\"/>\n",
       1, 2, 2, 1, 0, 0, 0,
       {{Finding::section_file_not_created, 1, 2, "<cheat desc=\"-= a/b =-\"/>", 0, NotCreatedCause::name_holds_slash},
        {Finding::section_not_reached, 4, 4, "<cheat desc=\"-= T =-\"/>"}}},
      // Files whose names begin with a dot, which Linux and macOS hide; "..",
      // whose file is "...dat", stays inside the Cheats folder.
      {"SectionNamesThatMakeHiddenFiles",
       "<cheat desc=\"-= .hidden =-\"/>\n<cheat desc=\"-= a.b =-\"/>\n\t<cheat desc=\"-= .. =-\"/>\n"
       "<cheat desc=\"-= . =-\"/>\n<cheat desc=\"-= .hidden =-\"/>\n",
       0, 5, 5, 4, 0, 0, 0,
       {{Finding::section_name_hidden, 4, 1, "<cheat desc=\"-= .hidden =-\"/>"},
        {Finding::section_replaced, 1, 5, "<cheat desc=\"-= .hidden =-\"/>", 1}}},
      {"NothingToLookAt",
       section + "<cheat desc=\"A\">\n<script state=\"run\">\n<action>XXXXXXXX1=2</action>\n</script>\n</cheat>\n",
       0, 6, 1, 1, 1, 1, 1,
       {}},
  };
}

}  // namespace

const std::vector<AccountCase>& account_cases() {
  static const std::vector<AccountCase> cases = make_cases();
  return cases;
}
