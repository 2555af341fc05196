#include "shown_bytes.h"

#include "utf8.h"

namespace {

bool is_control(std::uint32_t code_point) { return code_point < 0x20 || (code_point >= 0x7F && code_point < 0xA0); }

// Editors and terminals end a line at these, reorder or hide what follows
// them, or show each their own way (the noncharacters, which no text
// holds): raw, a line's text would not look like the line.
bool breaks_or_disguises_line(std::uint32_t code_point) {
  const bool line_or_paragraph_end = code_point == 0x2028 || code_point == 0x2029;
  const bool bidirectional_format =
      (code_point >= 0x202A && code_point <= 0x202E) || (code_point >= 0x2066 && code_point <= 0x2069);
  const bool noncharacter = (code_point >= 0xFDD0 && code_point <= 0xFDEF) || (code_point & 0xFFFE) == 0xFFFE;
  return line_or_paragraph_end || bidirectional_format || noncharacter || code_point == 0xFEFF;
}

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
    const std::string_view taken = bytes.substr(0, character.length == 0 ? 1 : character.length);
    if (character.length == 0 || is_control(character.code_point) || breaks_or_disguises_line(character.code_point)) {
      append_escaped(shown, taken);
    } else {
      shown += taken;
    }
    bytes.remove_prefix(taken.size());
  }
}
