// Text conversions that the Windows side of the platform layer needs. They are
// plain functions of bytes, so every system builds and tests them.
//
// Windows hands the command line over in UTF-16. The run works on bytes, so
// the arguments reach it as WTF-8: UTF-8 that also carries the unpaired
// surrogates a Windows file name may hold. Every name therefore survives the
// trip both ways unchanged, and the file opened is always the one named.
#pragma once

#include <optional>
#include <string>
#include <string_view>

std::string wtf8_from_utf16(std::u16string_view text);

// Nothing when `text` is not WTF-8 (a stray byte, an overlong form, a
// surrogate pair spelled as two surrogates): such bytes name no file.
std::optional<std::u16string> utf16_from_wtf8(std::string_view text);
