// The one way bytes of the input are shown to a person, by the command
// line's report and (through the account's JSON) by the page: UTF-8
// characters as they are, except these, each of whose bytes is shown as
// \xNN: control characters (C0, DEL and C1); what breaks or disguises a
// line in an editor or a terminal (U+2028 and U+2029, the bidirectional
// embeddings, overrides and isolates U+202A-U+202E and U+2066-U+2069, and
// U+FEFF); the noncharacters (U+FDD0-U+FDEF and each U+xxFFFE, U+xxFFFF);
// and each byte of what is not UTF-8. Nothing the input holds reaches a
// terminal or a page raw, and the result is always UTF-8.
#pragma once

#include <string>
#include <string_view>

void append_shown_bytes(std::string& shown, std::string_view bytes);

// The mark that ends a text cut short.
inline constexpr std::string_view cut_mark = "\xE2\x80\xA6";
