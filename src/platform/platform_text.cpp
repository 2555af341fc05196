/*
 * Converts between UTF-16 and WTF-8 one code point at a time. wtf8_from_utf16 joins each valid
 * surrogate pair into one code point and passes any unpaired surrogate through in its own
 * three-byte form. utf16_from_wtf8 decodes with decode_utf8 and splits code points above 0xFFFF
 * back into pairs, so a name survives the round trip with its units unchanged.
 */
#include "platform_text.h"

#include <cstdint>

#include "utf8.h"

namespace {

bool is_high_surrogate(std::uint32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool is_low_surrogate(std::uint32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Picks the 1-to-4-byte form by range: 0x1F600 gives F0 9F 98 80, and the lone surrogate 0xD800
// gives ED A0 80.
void append_utf8(std::string& text, std::uint32_t code_point) {
  const auto byte = [](std::uint32_t bits) { return static_cast<char>(bits); };
  if (code_point < 0x80) {
    text += byte(code_point);
  } else if (code_point < 0x800) {
    text += byte(0xC0 | (code_point >> 6));
    text += byte(0x80 | (code_point & 0x3F));
  } else if (code_point < 0x10000) {
    text += byte(0xE0 | (code_point >> 12));
    text += byte(0x80 | ((code_point >> 6) & 0x3F));
    text += byte(0x80 | (code_point & 0x3F));
  } else {
    text += byte(0xF0 | (code_point >> 18));
    text += byte(0x80 | ((code_point >> 12) & 0x3F));
    text += byte(0x80 | ((code_point >> 6) & 0x3F));
    text += byte(0x80 | (code_point & 0x3F));
  }
}

void append_utf16(std::u16string& text, std::uint32_t code_point) {
  if (code_point < 0x10000) {
    text += static_cast<char16_t>(code_point);
  } else {
    code_point -= 0x10000;
    text += static_cast<char16_t>(0xD800 | (code_point >> 10));
    text += static_cast<char16_t>(0xDC00 | (code_point & 0x3FF));
  }
}

}  // namespace

std::string wtf8_from_utf16(std::u16string_view text) {
  std::string converted;
  for (std::size_t pos = 0; pos < text.size(); ++pos) {
    std::uint32_t code_point = text[pos];
    if (is_high_surrogate(code_point) && pos + 1 < text.size() && is_low_surrogate(text[pos + 1])) {
      // D83D followed by DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
      code_point = 0x10000 + ((code_point - 0xD800) << 10) + (text[pos + 1] - 0xDC00U);
      ++pos;
    }
    append_utf8(converted, code_point);
  }
  return converted;
}

std::optional<std::u16string> utf16_from_wtf8(std::string_view text) {
  std::u16string converted;
  bool after_high_surrogate = false;
  while (!text.empty()) {
    const Utf8Character character = decode_utf8(text, true);
    if (character.length == 0) {
      return std::nullopt;
    }
    // A pair written as two surrogates would give the name a second spelling.
    if (after_high_surrogate && is_low_surrogate(character.code_point)) {
      return std::nullopt;
    }
    // Reset on every character, so a low surrogate is refused only when it comes straight after a
    // high one.
    after_high_surrogate = is_high_surrogate(character.code_point);
    append_utf16(converted, character.code_point);
    text.remove_prefix(character.length);
  }
  return converted;
}
