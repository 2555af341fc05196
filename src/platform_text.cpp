/*
 * Converts between UTF-16 and WTF-8 with no decoder but its own. wtf8_from_utf16 joins valid
 * surrogate pairs and writes unpaired surrogates in their own three-byte forms. utf16_from_wtf8
 * checks each byte sequence by hand and splits code points above 0xFFFF back into pairs. Any
 * sequence it refuses yields nothing at all, never a partial name.
 */
#include "platform_text.h"

#include <cstdint>

namespace {

bool is_high_surrogate(std::uint32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool is_low_surrogate(std::uint32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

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

// Surrogates lie below 0x10000 and go out as one unit each. For 0x1F600, subtracting 0x10000
// leaves 0xF600, which gives 0xD83D and 0xDE00.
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
  for (std::size_t pos = 0; pos < text.size();) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    std::size_t length = 0;
    std::uint32_t code_point = 0;
    std::uint32_t smallest = 0;
    if (lead < 0x80) {
      length = 1, code_point = lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2, code_point = lead & 0x1FU, smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3, code_point = lead & 0x0FU, smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4, code_point = lead & 0x07U, smallest = 0x10000;
    } else {
      return std::nullopt;
    }
    // A sequence cut short by the end of the text is refused before any follower is read.
    if (text.size() - pos < length) {
      return std::nullopt;
    }
    for (std::size_t i = 1; i < length; ++i) {
      const auto follower = static_cast<unsigned char>(text[pos + i]);
      if ((follower & 0xC0) != 0x80) {
        return std::nullopt;
      }
      // For C3 A9: (0x03 << 6) | 0x29 = 0xE9.
      code_point = (code_point << 6) | (follower & 0x3FU);
    }
    // smallest catches the overlong forms the lead ranges let through: E0 80 80 gives 0, below
    // 0x800. F4 90 80 80 gives 0x110000 and fails the upper bound. Surrogates pass, as WTF-8
    // needs.
    if (code_point < smallest || code_point > 0x10FFFF) {
      return std::nullopt;
    }
    // A pair written as two surrogates would give the name a second spelling.
    if (after_high_surrogate && is_low_surrogate(code_point)) {
      return std::nullopt;
    }
    after_high_surrogate = is_high_surrogate(code_point);
    append_utf16(converted, code_point);
    pos += length;
  }
  return converted;
}
