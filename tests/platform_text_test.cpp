#include "platform_text.h"

#include <algorithm>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform.h"
#include "shown_bytes_cases.h"

namespace {

bool is_high_surrogate(const CodePointCase& c) { return c.code_point >= 0xD800 && c.code_point <= 0xDBFF; }
bool is_low_surrogate(const CodePointCase& c) { return c.code_point >= 0xDC00 && c.code_point <= 0xDFFF; }

void expect_trip(const std::u16string& utf16, const std::string& wtf8) {
  EXPECT_EQ(wtf8_from_utf16(utf16), wtf8) << testing::PrintToString(wtf8);
  EXPECT_EQ(utf16_from_wtf8(wtf8), utf16) << testing::PrintToString(wtf8);
}

// Every character of the shared table, and the surrogates, alone and before
// each other one: a surrogate keeps its own bytes unless a high one stands
// before a low one, which together are one character.
TEST(PlatformText, EveryUtf16NameSurvivesTheTripThroughWtf8) {
  expect_trip(u"", "");
  expect_trip(u"cheats.xml", "cheats.xml");
  expect_trip(u"\u03A9mega-\u0141\u00F3d\u017A.xml", "\u03A9mega-\u0141\u00F3d\u017A.xml");
  const auto cases = code_point_cases();
  for (const CodePointCase& first : cases) {
    expect_trip(std::u16string(first.utf16), std::string(first.utf8));
    for (const CodePointCase& second : cases) {
      const std::u16string utf16 = std::u16string(first.utf16) + std::u16string(second.utf16);
      const std::string bytes = std::string(first.utf8) + std::string(second.utf8);
      if (!is_high_surrogate(first) || !is_low_surrogate(second)) {
        expect_trip(utf16, bytes);
        continue;
      }
      // The pair's character, where the table holds it; and never its two
      // surrogates' bytes, a second name for the same file.
      const auto pair =
          std::find_if(cases.begin(), cases.end(), [&utf16](const CodePointCase& c) { return c.utf16 == utf16; });
      if (pair != cases.end()) {
        expect_trip(utf16, std::string(pair->utf8));
      }
      EXPECT_EQ(utf16_from_wtf8(wtf8_from_utf16(utf16)), utf16);
      EXPECT_FALSE(utf16_from_wtf8(bytes).has_value()) << testing::PrintToString(bytes);
    }
  }
}

// The byte strings of the shared table: those that are not WTF-8 (a stray
// byte, an overlong form, a pair spelled as two surrogates) name no file;
// the others come back from their UTF-16 unchanged.
TEST(PlatformText, BytesThatAreNotWtf8NameNoFile) {
  for (const ByteStringCase& c : byte_string_cases()) {
    const std::string bytes(c.bytes);
    const std::optional<std::u16string> utf16 = utf16_from_wtf8(bytes);
    EXPECT_EQ(utf16.has_value(), c.wtf8) << testing::PrintToString(bytes);
    if (utf16.has_value()) {
      EXPECT_EQ(wtf8_from_utf16(*utf16), bytes) << testing::PrintToString(bytes);
    }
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
