/*
 * Copies bytes for display, writing each undecodable byte and each control character's bytes as
 * \xHH.
 */
#include "shown_bytes.h"

#include "utf8.h"

namespace {

bool is_control(std::uint32_t code_point) { return code_point < 0x20 || (code_point >= 0x7F && code_point < 0xA0); }

void append_escaped(std::string& shown, std::string_view bytes) {
  constexpr char hex[] = "0123456789ABCDEF";
  for (const char byte : bytes) {
    const auto code = static_cast<unsigned char>(byte);
    shown += "\\x";
    shown += hex[code >> 4];
    shown += hex[code & 15];
  }
}

}  // namespace

void append_shown_bytes(std::string& shown, std::string_view bytes) {
  while (!bytes.empty()) {
    const Utf8Character character = decode_utf8(bytes);
    // An undecodable byte is taken alone, so decoding resumes at the next byte. 0xFF shows as
    // \xFF, and U+0085 (C2 85) shows as \xC2\x85.
    const std::string_view taken = bytes.substr(0, character.length == 0 ? 1 : character.length);
    if (character.length == 0 || is_control(character.code_point)) {
      append_escaped(shown, taken);
    } else {
      shown += taken;
    }
    bytes.remove_prefix(taken.size());
  }
}
