/*
 * Pins down the blank skipper, the line classifier and the two field readers against exact texts.
 * The tables settle which leading bytes count as blanks, which case-sensitive prefix gives each
 * line form, and where a section's name and a cheat's description begin and end. Each table row is
 * one rule, and a failing row prints its own text.
 */
#include <string>

#include <gtest/gtest.h>

#include "cheat_record.h"
#include "conversion.h"
#include "line_form.h"
#include "section.h"

namespace {

// Only space and tab are skipped, and only at the front: CR, form feed, a non-breaking space and
// NUL are kept as text, as are blanks behind the text.
TEST(SkipBlanks, SkipsSpacesAndTabsOnly) {
  const struct {
    std::string line;
    std::string text;
  } cases[] = {
      {"<action>", "<action>"},
      {"  \t \t<action>", "<action>"},
      {"\t\t", ""},
      {"", ""},
      {"\r<action>", "\r<action>"},
      {"\f<action>", "\f<action>"},
      {"\xC2\xA0<action>", "\xC2\xA0<action>"},  // a non-breaking space is text
      {std::string("\0 <action>", 10), std::string("\0 <action>", 10)},
      {" a b ", "a b "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(skip_blanks(c.line), c.text) << c.line;
  }
}

// A separator's prefix is a cheat's prefix plus "-= ", and the rows that have both give the
// separator, while "<cheat desc=\"-=" without the blank stays a cheat. Whatever follows a prefix
// is ignored, so "</cheat></script>" is a cheat end.
TEST(ClassifyLine, TestsTheSixPrefixesInOrder) {
  const struct {
    std::string text;
    LineForm form;
  } cases[] = {
      {"<cheat desc=\"-= Game One =-\"/>", LineForm::section_separator},
      {"<cheat desc=\"-= \"", LineForm::section_separator},
      {"<cheat desc=\"-= ", LineForm::section_separator},
      {"<cheat desc=\"-=", LineForm::cheat_start},  // no blank after "-=": a cheat
      {"<cheat desc=\"-=Name =-\"/>", LineForm::cheat_start},
      {"<cheat desc=\"Infinite Lives\">", LineForm::cheat_start},
      {"<cheat desc=\"", LineForm::cheat_start},
      {"<cheat desc=", LineForm::none},
      {"<cheat  desc=\"x\">", LineForm::none},
      {"<CHEAT DESC=\"x\">", LineForm::none},
      {"<script state=\"run\">", LineForm::run_script_start},
      {"<script state=\"run\"><action>1F=5</action>", LineForm::run_script_start},
      {"<script state=\"on\">", LineForm::none},
      {"<script state='run'>", LineForm::none},
      {"<script  state=\"run\">", LineForm::none},
      {"<action>", LineForm::action},
      {"<action condition=\"x\">", LineForm::none},
      {"</script>", LineForm::script_end},
      {"</script >", LineForm::none},
      {"</cheat>", LineForm::cheat_end},
      {"</cheat></script>", LineForm::cheat_end},
      {"</mamecheat>", LineForm::none},
      {"\xEF\xBB\xBF<cheat desc=\"-= Game =-\"/>", LineForm::none},  // a byte-order mark is text
      {"text <action>", LineForm::none},
      {std::string("<act\0on>", 8), LineForm::none},
      {"", LineForm::none},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(classify_line(c.text), c.form) << c.text;
  }
}

// The name starts after "-= " and ends at the first " =-\"/>"; without one it runs to the quote or
// the line's end, less a trailing "=-" and then one blank or tab. So "-= Name  \">" gives "Name ",
// one of its two blanks kept; entities stay as written.
TEST(SectionName, EndsAtTheTerminatorOrAtTheClosingQuote) {
  const struct {
    std::string line_text;
    std::string name;
  } cases[] = {
      {"<cheat desc=\"-= Game One =-\"/>", "Game One"},
      {"<cheat desc=\"-= Game One =-\"/> trailing text", "Game One"},
      {"<cheat desc=\"-=  =-\"/>", ""},
      {"<cheat desc=\"-= Two blanks  =-\"/>", "Two blanks "},
      {"<cheat desc=\"-= a =-\"/> =-\"/>", "a"},
      {"<cheat desc=\"-= &amp; =-\"/>", "&amp;"},
      // Without a terminator: up to the quote, less "=-" and one blank.
      {"<cheat desc=\"-= =-\"/>", ""},
      {"<cheat desc=\"-= Name =-\">", "Name"},
      {"<cheat desc=\"-= Name \">", "Name"},
      {"<cheat desc=\"-= Name  \">", "Name "},
      {"<cheat desc=\"-= Name\t=-\">", "Name"},
      {"<cheat desc=\"-= Name\"/>", "Name"},
      {"<cheat desc=\"-= Name", "Name"},
      {"<cheat desc=\"-= Name =-", "Name"},
      {"<cheat desc=\"-= ", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(section_name(c.line_text), c.name) << c.line_text;
  }
}

// The description ends at the first quote that a '>' follows, so "Lives\" tempvariables=\"2\">"
// keeps its inner quotes; failing that, it ends at the closing quote, or at the line's end when
// there is no quote. A NUL stays, and "-=" without a blank is kept whole.
TEST(CheatDescription, EndsAtQuoteAngleOrAtTheClosingQuote) {
  const struct {
    std::string line_text;
    std::string description;
  } cases[] = {
      {"<cheat desc=\"Infinite Lives\">", "Infinite Lives"},
      {"<cheat desc=\"\">", ""},
      {"<cheat desc=\"Fish &amp; Chips\">", "Fish &amp; Chips"},
      {"<cheat desc=\"Lives\" tempvariables=\"2\">", "Lives\" tempvariables=\"2"},
      {"<cheat desc=\"Label\"/>", "Label"},
      {"<cheat desc=\"No quote at all", "No quote at all"},
      {"<cheat desc=\"-=Name =-\"/>", "-=Name =-"},
      {"<cheat desc=\"a\">b\">", "a"},
      {std::string("<cheat desc=\"a\0b\">", 18), std::string("a\0b", 3)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(cheat_description(c.line_text), c.description) << c.line_text;
  }
}

}  // namespace
