#include "platform_text.h"

#include <string>

#include <gtest/gtest.h>

#include "platform.h"

namespace {

TEST(PlatformText, EveryUtf16NameSurvivesTheTripThroughWtf8) {
  const struct {
    std::u16string utf16;
    std::string wtf8;
  } cases[] = {
      {u"", ""},
      {u"cheats.xml", "cheats.xml"},
      {u"\u03A9mega-\u0141\u00F3d\u017A.xml", "\u03A9mega-\u0141\u00F3d\u017A.xml"},
      {u"\U0001F3AE", "\xF0\x9F\x8E\xAE"},                      // a surrogate pair is one character
      {u"\u007F\u0080\u07FF\u0800\uFFFF", "\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF"},
      {u"a\xD800" "b", "a\xED\xA0\x80" "b"},                     // unpaired surrogates keep their own bytes
      {u"\xDC00\xD800", "\xED\xB0\x80\xED\xA0\x80"},             // a low before a high is no pair
      {u"x\xDBFF", "x\xED\xAF\xBF"},                             // a high surrogate at the end
  };
  for (const auto& c : cases) {
    EXPECT_EQ(wtf8_from_utf16(c.utf16), c.wtf8) << c.wtf8;
    EXPECT_EQ(utf16_from_wtf8(c.wtf8), c.utf16) << c.wtf8;
  }
}

TEST(PlatformText, BytesThatAreNotWtf8NameNoFile) {
  for (const std::string bytes : {
           "\x80",                      // a follower without a lead
           "a\xC3",                     // cut short
           "\xE2\x82",                  // cut short
           "\xC0\xAF",                  // an overlong "/"
           "\xE0\x80\xAF",              // an overlong "/"
           "\xF4\x90\x80\x80",          // beyond U+10FFFF
           "\xF8\x88\x80\x80\x80",      // no such lead byte
           "\xC3(",                     // a lead followed by no follower
           "\xED\xA0\xBD\xED\xB8\x80",  // a pair spelled as two surrogates: a second name for one file
       }) {
    EXPECT_FALSE(utf16_from_wtf8(bytes).has_value()) << testing::PrintToString(bytes);
  }
}

#ifdef _WIN32
// A device opens like a file; only its type tells it apart.
TEST(Platform, DevicesAreNoOutputFiles) {
  for (const char* device : {"NUL", "CONOUT$"}) {
    EXPECT_EQ(platform::create_output(device), platform::no_file) << device;
  }
}
#endif

}  // namespace
