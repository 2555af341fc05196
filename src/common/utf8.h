// The one reading of UTF-8 that everything here shares: the account's
// checks and excerpts, the shown form of bytes, the page's file names and
// the Windows side's WTF-8 all decode through decode_utf8.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

struct Utf8Character {
  std::uint32_t code_point = 0;
  std::size_t length = 0;  // 0: `text` begins with no character
  // Of a byte sequence that begins none: how many of its bytes a decoder
  // replaces with one U+FFFD (its longest start that could still have
  // become a character), at least 1; else `length`.
  std::size_t taken = 0;
};

// The character that `text` begins with, as a browser decodes UTF-8: no
// overlong form, nothing above U+10FFFF, and no surrogate unless
// `surrogates` (WTF-8 carries them).
inline Utf8Character decode_utf8(std::string_view text, bool surrogates = false) {
  Utf8Character character;
  if (text.empty()) {
    return character;
  }
  const auto* byte = reinterpret_cast<const unsigned char*>(text.data());
  const unsigned lead = byte[0];
  character.taken = 1;
  if (lead < 0x80) {
    character.code_point = lead;
    character.length = 1;
    return character;
  }
  std::size_t follow = 0;
  unsigned low = 0x80;
  unsigned high = 0xBF;  // the bounds of the first continuation byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    follow = 1;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    follow = 2;
    low = lead == 0xE0 ? 0xA0 : 0x80;
    high = lead == 0xED && !surrogates ? 0x9F : 0xBF;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    follow = 3;
    low = lead == 0xF0 ? 0x90 : 0x80;
    high = lead == 0xF4 ? 0x8F : 0xBF;
  } else {
    return character;
  }
  std::uint32_t code_point = lead & (0x7FU >> (follow + 1));
  for (std::size_t next = 1; next <= follow; ++next) {
    if (next == text.size()) {
      return character;
    }
    const unsigned continuation = byte[next];
    if (continuation < (next == 1 ? low : 0x80) || continuation > (next == 1 ? high : 0xBF)) {
      return character;
    }
    code_point = (code_point << 6) | (continuation & 0x3FU);
    character.taken = next + 1;
  }
  character.code_point = code_point;
  character.length = follow + 1;
  return character;
}

inline bool is_utf8(std::string_view text) {
  while (!text.empty()) {
    const std::size_t length = decode_utf8(text).length;
    if (length == 0) {
      return false;
    }
    text.remove_prefix(length);
  }
  return true;
}

// `text` as a browser's decoder reads it: what is not UTF-8 becomes U+FFFD,
// one for each byte sequence that begins no character.
inline void append_decoded_utf8(std::string& decoded, std::string_view text) {
  while (!text.empty()) {
    const Utf8Character character = decode_utf8(text);
    if (character.length == 0) {
      decoded += "\xEF\xBF\xBD";
      text.remove_prefix(character.taken);
    } else {
      decoded.append(text.data(), character.length);
      text.remove_prefix(character.length);
    }
  }
}
