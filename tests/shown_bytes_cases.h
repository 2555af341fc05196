// The characters and byte strings that the showing of bytes, the judging
// of UTF-8 and the trip of names through WTF-8 are tested on, written once:
// the core's tests read them here (account_test.cpp, platform_text_test.cpp),
// the page's test of showing bytes as JSON (conversion_cases_json
// shown_bytes).
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

enum class ShownAs : std::uint8_t {
  as_is,      // the character itself
  escaped,    // each of its bytes as \xNN: a control, a noncharacter, or one that breaks or disguises a line
  surrogate,  // no character: only WTF-8 carries it; escaped, and not UTF-8
};

// A code point at a bound of the rules, or one of their neighbours.
struct CodePointCase {
  std::uint32_t code_point;
  ShownAs shown_as;
  std::u16string_view utf16;
  std::string_view utf8;  // a surrogate's bytes as WTF-8 writes them
};

struct ByteStringCase {
  std::string_view bytes;
  std::string_view shown;
  bool utf8;  // every byte of it belongs to a character
  bool wtf8;  // a name of a file on Windows: UTF-8, or surrogates that form no pair
};

std::span<const CodePointCase> code_point_cases();
std::span<const ByteStringCase> byte_string_cases();

std::string_view shown_as_name(ShownAs shown_as);
