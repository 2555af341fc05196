/*
 * Supplies two constant tables of test cases for how text is shown, and read-only access to them.
 * Each code-point case gives a code point, the class it is expected to be shown as, its UTF-16
 * spelling and its UTF-8 bytes. In the UTF-16 spelling, a \x escape in a u"" literal puts in a
 * single code unit, so the surrogate rows hold lone units and not pairs. Each byte-string case
 * gives input bytes and the exact text expected after showing. In that text, a byte not shown as
 * it stands appears as a backslash, 'x' and two uppercase hex digits; "\x1B[31m" becomes
 * "\\x1B[31m". Callers reach the tables only through the two span accessors, and can turn a class
 * into its name with shown_as_name.
 */
#include "shown_bytes_cases.h"

#include <string_view>

namespace {

using namespace std::string_view_literals;  // "..."sv keeps NUL bytes

// The bytes written out, made by no encoder of ours; a supplementary
// character's UTF-16 is the compiler's.
constexpr CodePointCase code_points[] = {
    // C0 controls, DEL and C1 among their printable neighbours.
    {0x0000, ShownAs::escaped, u"\x0000"sv, "\x00"sv},
    {0x0009, ShownAs::escaped, u"\x0009"sv, "\x09"sv},
    {0x000A, ShownAs::escaped, u"\x000A"sv, "\x0A"sv},
    {0x000D, ShownAs::escaped, u"\x000D"sv, "\x0D"sv},
    {0x001A, ShownAs::escaped, u"\x001A"sv, "\x1A"sv},
    {0x001B, ShownAs::escaped, u"\x001B"sv, "\x1B"sv},
    {0x001F, ShownAs::escaped, u"\x001F"sv, "\x1F"sv},
    {0x0020, ShownAs::as_is, u"\x0020"sv, "\x20"sv},
    {0x007E, ShownAs::as_is, u"\x007E"sv, "\x7E"sv},
    {0x007F, ShownAs::escaped, u"\x007F"sv, "\x7F"sv},
    {0x0080, ShownAs::escaped, u"\x0080"sv, "\xC2\x80"sv},
    {0x0085, ShownAs::escaped, u"\x0085"sv, "\xC2\x85"sv},
    {0x009B, ShownAs::escaped, u"\x009B"sv, "\xC2\x9B"sv},
    {0x009F, ShownAs::escaped, u"\x009F"sv, "\xC2\x9F"sv},
    {0x00A0, ShownAs::as_is, u"\u00A0"sv, "\xC2\xA0"sv},
    // Letters of two, three and four bytes, and the first and last of each length.
    {0x00E4, ShownAs::as_is, u"\u00E4"sv, "\xC3\xA4"sv},
    {0x00E9, ShownAs::as_is, u"\u00E9"sv, "\xC3\xA9"sv},
    {0x07FF, ShownAs::as_is, u"\u07FF"sv, "\xDF\xBF"sv},
    {0x0800, ShownAs::as_is, u"\u0800"sv, "\xE0\xA0\x80"sv},
    {0x20AC, ShownAs::as_is, u"\u20AC"sv, "\xE2\x82\xAC"sv},
    {0x10000, ShownAs::as_is, u"\U00010000"sv, "\xF0\x90\x80\x80"sv},
    {0x1F3AE, ShownAs::as_is, u"\U0001F3AE"sv, "\xF0\x9F\x8E\xAE"sv},
    // The line and paragraph separators, the bidirectional embeddings, overrides
    // and isolates, and their neighbours.
    {0x2027, ShownAs::as_is, u"\u2027"sv, "\xE2\x80\xA7"sv},
    {0x2028, ShownAs::escaped, u"\u2028"sv, "\xE2\x80\xA8"sv},
    {0x2029, ShownAs::escaped, u"\u2029"sv, "\xE2\x80\xA9"sv},
    {0x202A, ShownAs::escaped, u"\u202A"sv, "\xE2\x80\xAA"sv},
    {0x202B, ShownAs::escaped, u"\u202B"sv, "\xE2\x80\xAB"sv},
    {0x202C, ShownAs::escaped, u"\u202C"sv, "\xE2\x80\xAC"sv},
    {0x202D, ShownAs::escaped, u"\u202D"sv, "\xE2\x80\xAD"sv},
    {0x202E, ShownAs::escaped, u"\u202E"sv, "\xE2\x80\xAE"sv},
    {0x202F, ShownAs::as_is, u"\u202F"sv, "\xE2\x80\xAF"sv},
    {0x2065, ShownAs::as_is, u"\u2065"sv, "\xE2\x81\xA5"sv},
    {0x2066, ShownAs::escaped, u"\u2066"sv, "\xE2\x81\xA6"sv},
    {0x2067, ShownAs::escaped, u"\u2067"sv, "\xE2\x81\xA7"sv},
    {0x2068, ShownAs::escaped, u"\u2068"sv, "\xE2\x81\xA8"sv},
    {0x2069, ShownAs::escaped, u"\u2069"sv, "\xE2\x81\xA9"sv},
    {0x206A, ShownAs::as_is, u"\u206A"sv, "\xE2\x81\xAA"sv},
    // The surrogates, and the characters that border them.
    {0xD7FF, ShownAs::as_is, u"\uD7FF"sv, "\xED\x9F\xBF"sv},
    {0xD800, ShownAs::surrogate, u"\xD800"sv, "\xED\xA0\x80"sv},
    {0xDBFF, ShownAs::surrogate, u"\xDBFF"sv, "\xED\xAF\xBF"sv},
    {0xDC00, ShownAs::surrogate, u"\xDC00"sv, "\xED\xB0\x80"sv},
    {0xDFFF, ShownAs::surrogate, u"\xDFFF"sv, "\xED\xBF\xBF"sv},
    {0xE000, ShownAs::as_is, u"\uE000"sv, "\xEE\x80\x80"sv},
    // The noncharacters U+FDD0-U+FDEF and their neighbours, the byte order mark
    // and its neighbour.
    {0xFDCF, ShownAs::as_is, u"\uFDCF"sv, "\xEF\xB7\x8F"sv},
    {0xFDD0, ShownAs::escaped, u"\uFDD0"sv, "\xEF\xB7\x90"sv},
    {0xFDEF, ShownAs::escaped, u"\uFDEF"sv, "\xEF\xB7\xAF"sv},
    {0xFDF0, ShownAs::as_is, u"\uFDF0"sv, "\xEF\xB7\xB0"sv},
    {0xFEFE, ShownAs::as_is, u"\uFEFE"sv, "\xEF\xBB\xBE"sv},
    {0xFEFF, ShownAs::escaped, u"\uFEFF"sv, "\xEF\xBB\xBF"sv},
    {0xFF00, ShownAs::as_is, u"\uFF00"sv, "\xEF\xBC\x80"sv},
    {0xFFFC, ShownAs::as_is, u"\uFFFC"sv, "\xEF\xBF\xBC"sv},
    // The last three code points of each plane: the last two are noncharacters.
    {0xFFFD, ShownAs::as_is, u"\uFFFD"sv, "\xEF\xBF\xBD"sv},
    {0xFFFE, ShownAs::escaped, u"\uFFFE"sv, "\xEF\xBF\xBE"sv},
    {0xFFFF, ShownAs::escaped, u"\uFFFF"sv, "\xEF\xBF\xBF"sv},
    {0x1FFFD, ShownAs::as_is, u"\U0001FFFD"sv, "\xF0\x9F\xBF\xBD"sv},
    {0x1FFFE, ShownAs::escaped, u"\U0001FFFE"sv, "\xF0\x9F\xBF\xBE"sv},
    {0x1FFFF, ShownAs::escaped, u"\U0001FFFF"sv, "\xF0\x9F\xBF\xBF"sv},
    {0x2FFFD, ShownAs::as_is, u"\U0002FFFD"sv, "\xF0\xAF\xBF\xBD"sv},
    {0x2FFFE, ShownAs::escaped, u"\U0002FFFE"sv, "\xF0\xAF\xBF\xBE"sv},
    {0x2FFFF, ShownAs::escaped, u"\U0002FFFF"sv, "\xF0\xAF\xBF\xBF"sv},
    {0x3FFFD, ShownAs::as_is, u"\U0003FFFD"sv, "\xF0\xBF\xBF\xBD"sv},
    {0x3FFFE, ShownAs::escaped, u"\U0003FFFE"sv, "\xF0\xBF\xBF\xBE"sv},
    {0x3FFFF, ShownAs::escaped, u"\U0003FFFF"sv, "\xF0\xBF\xBF\xBF"sv},
    {0x4FFFD, ShownAs::as_is, u"\U0004FFFD"sv, "\xF1\x8F\xBF\xBD"sv},
    {0x4FFFE, ShownAs::escaped, u"\U0004FFFE"sv, "\xF1\x8F\xBF\xBE"sv},
    {0x4FFFF, ShownAs::escaped, u"\U0004FFFF"sv, "\xF1\x8F\xBF\xBF"sv},
    {0x5FFFD, ShownAs::as_is, u"\U0005FFFD"sv, "\xF1\x9F\xBF\xBD"sv},
    {0x5FFFE, ShownAs::escaped, u"\U0005FFFE"sv, "\xF1\x9F\xBF\xBE"sv},
    {0x5FFFF, ShownAs::escaped, u"\U0005FFFF"sv, "\xF1\x9F\xBF\xBF"sv},
    {0x6FFFD, ShownAs::as_is, u"\U0006FFFD"sv, "\xF1\xAF\xBF\xBD"sv},
    {0x6FFFE, ShownAs::escaped, u"\U0006FFFE"sv, "\xF1\xAF\xBF\xBE"sv},
    {0x6FFFF, ShownAs::escaped, u"\U0006FFFF"sv, "\xF1\xAF\xBF\xBF"sv},
    {0x7FFFD, ShownAs::as_is, u"\U0007FFFD"sv, "\xF1\xBF\xBF\xBD"sv},
    {0x7FFFE, ShownAs::escaped, u"\U0007FFFE"sv, "\xF1\xBF\xBF\xBE"sv},
    {0x7FFFF, ShownAs::escaped, u"\U0007FFFF"sv, "\xF1\xBF\xBF\xBF"sv},
    {0x8FFFD, ShownAs::as_is, u"\U0008FFFD"sv, "\xF2\x8F\xBF\xBD"sv},
    {0x8FFFE, ShownAs::escaped, u"\U0008FFFE"sv, "\xF2\x8F\xBF\xBE"sv},
    {0x8FFFF, ShownAs::escaped, u"\U0008FFFF"sv, "\xF2\x8F\xBF\xBF"sv},
    {0x9FFFD, ShownAs::as_is, u"\U0009FFFD"sv, "\xF2\x9F\xBF\xBD"sv},
    {0x9FFFE, ShownAs::escaped, u"\U0009FFFE"sv, "\xF2\x9F\xBF\xBE"sv},
    {0x9FFFF, ShownAs::escaped, u"\U0009FFFF"sv, "\xF2\x9F\xBF\xBF"sv},
    {0xAFFFD, ShownAs::as_is, u"\U000AFFFD"sv, "\xF2\xAF\xBF\xBD"sv},
    {0xAFFFE, ShownAs::escaped, u"\U000AFFFE"sv, "\xF2\xAF\xBF\xBE"sv},
    {0xAFFFF, ShownAs::escaped, u"\U000AFFFF"sv, "\xF2\xAF\xBF\xBF"sv},
    {0xBFFFD, ShownAs::as_is, u"\U000BFFFD"sv, "\xF2\xBF\xBF\xBD"sv},
    {0xBFFFE, ShownAs::escaped, u"\U000BFFFE"sv, "\xF2\xBF\xBF\xBE"sv},
    {0xBFFFF, ShownAs::escaped, u"\U000BFFFF"sv, "\xF2\xBF\xBF\xBF"sv},
    {0xCFFFD, ShownAs::as_is, u"\U000CFFFD"sv, "\xF3\x8F\xBF\xBD"sv},
    {0xCFFFE, ShownAs::escaped, u"\U000CFFFE"sv, "\xF3\x8F\xBF\xBE"sv},
    {0xCFFFF, ShownAs::escaped, u"\U000CFFFF"sv, "\xF3\x8F\xBF\xBF"sv},
    {0xDFFFD, ShownAs::as_is, u"\U000DFFFD"sv, "\xF3\x9F\xBF\xBD"sv},
    {0xDFFFE, ShownAs::escaped, u"\U000DFFFE"sv, "\xF3\x9F\xBF\xBE"sv},
    {0xDFFFF, ShownAs::escaped, u"\U000DFFFF"sv, "\xF3\x9F\xBF\xBF"sv},
    {0xEFFFD, ShownAs::as_is, u"\U000EFFFD"sv, "\xF3\xAF\xBF\xBD"sv},
    {0xEFFFE, ShownAs::escaped, u"\U000EFFFE"sv, "\xF3\xAF\xBF\xBE"sv},
    {0xEFFFF, ShownAs::escaped, u"\U000EFFFF"sv, "\xF3\xAF\xBF\xBF"sv},
    {0xFFFFD, ShownAs::as_is, u"\U000FFFFD"sv, "\xF3\xBF\xBF\xBD"sv},
    {0xFFFFE, ShownAs::escaped, u"\U000FFFFE"sv, "\xF3\xBF\xBF\xBE"sv},
    {0xFFFFF, ShownAs::escaped, u"\U000FFFFF"sv, "\xF3\xBF\xBF\xBF"sv},
    {0x10FFFD, ShownAs::as_is, u"\U0010FFFD"sv, "\xF4\x8F\xBF\xBD"sv},
    {0x10FFFE, ShownAs::escaped, u"\U0010FFFE"sv, "\xF4\x8F\xBF\xBE"sv},
    {0x10FFFF, ShownAs::escaped, u"\U0010FFFF"sv, "\xF4\x8F\xBF\xBF"sv},
};

// Each shown form written out whole.
constexpr ByteStringCase byte_strings[] = {
    // Text of every kind, as it stands or escaped.
    {""sv, ""sv, true, true},
    {"plain"sv, "plain"sv, true, true},
    {"plain <text> \\ \"quoted\""sv, "plain <text> \\ \"quoted\""sv, true, true},
    {"G\xC3\xA4me \xC2\xA0\xE2\x82\xAC \xF0\x9F\x8E\xAE"sv,
     "G\xC3\xA4me \xC2\xA0\xE2\x82\xAC \xF0\x9F\x8E\xAE"sv, true, true},
    {"G\xC3\xA4me \xE2\x82\xAC \xF0\x9F\x8E\xAE"sv, "G\xC3\xA4me \xE2\x82\xAC \xF0\x9F\x8E\xAE"sv, true, true},
    {"G\xE4me"sv, "G\\xE4me"sv, false, false},
    // C0, DEL and C1 (which terminals obey), line ends and NUL.
    {"\x00\t\r\n\x1B[31m\x7F"sv, "\\x00\\x09\\x0D\\x0A\\x1B[31m\\x7F"sv, true, true},
    {"\xC2\x9B" "31m \xC2\x85"sv, "\\xC2\\x9B31m \\xC2\\x85"sv, true, true},
    {"a\r\nb"sv, "a\\x0D\\x0Ab"sv, true, true},
    {"a\rb"sv, "a\\x0Db"sv, true, true},
    {"a\nb"sv, "a\\x0Ab"sv, true, true},
    {"\r\n\r\n"sv, "\\x0D\\x0A\\x0D\\x0A"sv, true, true},
    {"\n\r"sv, "\\x0A\\x0D"sv, true, true},
    {"a\x00" "b\x00"sv, "a\\x00b\\x00"sv, true, true},
    {"Caf\xE9\r\n"sv, "Caf\\xE9\\x0D\\x0A"sv, false, false},
    // Cut short: at the end, before ASCII, a lead alone.
    {"\xC3"sv, "\\xC3"sv, false, false},
    {"a\xC3"sv, "a\\xC3"sv, false, false},
    {"\xC3("sv, "\\xC3("sv, false, false},
    {"\xE2"sv, "\\xE2"sv, false, false},
    {"\xE2\x80"sv, "\\xE2\\x80"sv, false, false},
    {"\xE2\x82"sv, "\\xE2\\x82"sv, false, false},
    {"\xE2\x82("sv, "\\xE2\\x82("sv, false, false},
    {"\xF0"sv, "\\xF0"sv, false, false},
    {"\xF0\x9F"sv, "\\xF0\\x9F"sv, false, false},
    {"\xF0\x9F\x8E"sv, "\\xF0\\x9F\\x8E"sv, false, false},
    {"\xF0\x9F\x8E("sv, "\\xF0\\x9F\\x8E("sv, false, false},
    {"\xEF\xBB"sv, "\\xEF\\xBB"sv, false, false},
    // Continuations without a lead.
    {"\x80"sv, "\\x80"sv, false, false},
    {"\xBF\x80\x80"sv, "\\xBF\\x80\\x80"sv, false, false},
    {"\xC3\xA9\xA9"sv, "\xC3\xA9\\xA9"sv, false, false},
    // Overlong forms, the C0 and C1 leads among them.
    {"\xC0\x80"sv, "\\xC0\\x80"sv, false, false},
    {"\xC0\xAF"sv, "\\xC0\\xAF"sv, false, false},
    {"\xC1\xBF"sv, "\\xC1\\xBF"sv, false, false},
    {"\xE0\x80\x80"sv, "\\xE0\\x80\\x80"sv, false, false},
    {"\xE0\x80\xAF"sv, "\\xE0\\x80\\xAF"sv, false, false},
    {"\xE0\x9F\xBF"sv, "\\xE0\\x9F\\xBF"sv, false, false},
    {"\xF0\x80\x80\x80"sv, "\\xF0\\x80\\x80\\x80"sv, false, false},
    {"\xF0\x8F\xBF\xBF"sv, "\\xF0\\x8F\\xBF\\xBF"sv, false, false},
    // A pair spelled as two surrogates: a second name for one file.
    {"\xED\xA0\xBD\xED\xB2\xA9"sv, "\\xED\\xA0\\xBD\\xED\\xB2\\xA9"sv, false, false},
    {"\xED\xA0\xBD\xED\xB8\x80"sv, "\\xED\\xA0\\xBD\\xED\\xB8\\x80"sv, false, false},
    // Above U+10FFFF, and leads no character has.
    {"\xF4\x90\x80\x80"sv, "\\xF4\\x90\\x80\\x80"sv, false, false},
    {"\xF4\xBF\xBF\xBF"sv, "\\xF4\\xBF\\xBF\\xBF"sv, false, false},
    {"\xF5\x80\x80\x80"sv, "\\xF5\\x80\\x80\\x80"sv, false, false},
    {"\xF7\xBF\xBF\xBF"sv, "\\xF7\\xBF\\xBF\\xBF"sv, false, false},
    {"\xF8\x88\x80\x80\x80"sv, "\\xF8\\x88\\x80\\x80\\x80"sv, false, false},
    {"\xFC\x84\x80\x80\x80\x80"sv, "\\xFC\\x84\\x80\\x80\\x80\\x80"sv, false, false},
    {"\xFE\xFF"sv, "\\xFE\\xFF"sv, false, false},
    {"\xFF\xFE"sv, "\\xFF\\xFE"sv, false, false},
    // What breaks a line or turns it around, among text.
    {"a\xE2\x80\xA8" "b\xE2\x80\xA9"sv, "a\\xE2\\x80\\xA8b\\xE2\\x80\\xA9"sv, true, true},
    {"\xE2\x80\xAA\xE2\x80\xAE" "cba"sv, "\\xE2\\x80\\xAA\\xE2\\x80\\xAEcba"sv, true, true},
    {"\xE2\x81\xA6\xE2\x81\xA9"sv, "\\xE2\\x81\\xA6\\xE2\\x81\\xA9"sv, true, true},
    {"\xEF\xBB\xBF<cheat"sv, "\\xEF\\xBB\\xBF<cheat"sv, true, true},
    {"\xE2\x80\xAEx\xC3\xA9\xF0\x9F\x8E\xAE\xED\xA0\x80"sv,
     "\\xE2\\x80\\xAEx\xC3\xA9\xF0\x9F\x8E\xAE\\xED\\xA0\\x80"sv, false, true},
    // Noncharacters side by side, and their neighbours.
    {"\xEF\xB7\x90\xEF\xB7\xAF"sv, "\\xEF\\xB7\\x90\\xEF\\xB7\\xAF"sv, true, true},
    {"\xEF\xBF\xBE\xEF\xBF\xBF"sv, "\\xEF\\xBF\\xBE\\xEF\\xBF\\xBF"sv, true, true},
    {"\xF0\x9F\xBF\xBE\xF4\x8F\xBF\xBF"sv, "\\xF0\\x9F\\xBF\\xBE\\xF4\\x8F\\xBF\\xBF"sv, true, true},
    {"\xE2\x80\xA7\xE2\x80\xAF\xE2\x81\xA5\xE2\x81\xAA"sv,
     "\xE2\x80\xA7\xE2\x80\xAF\xE2\x81\xA5\xE2\x81\xAA"sv, true, true},
    {"\xEF\xB7\x8F\xEF\xB7\xB0\xEF\xBB\xBE\xEF\xBF\xBD"sv,
     "\xEF\xB7\x8F\xEF\xB7\xB0\xEF\xBB\xBE\xEF\xBF\xBD"sv, true, true},
    {"\xF0\x9F\xBF\xBD\xF4\x8F\xBF\xBD"sv, "\xF0\x9F\xBF\xBD\xF4\x8F\xBF\xBD"sv, true, true},
    // The first and last character of each length, the bounds of E0, ED, F0, F4.
    {"\xEF\xBF\xBF\xF4\x8F\xBF\xBF"sv, "\\xEF\\xBF\\xBF\\xF4\\x8F\\xBF\\xBF"sv, true, true},
    {"\xC2\x80\xDF\xBF\xE0\xA0\x80\xED\x9F\xBF\xF0\x90\x80\x80\xF4\x8F\xBF\xBF"sv,
     "\\xC2\\x80\xDF\xBF\xE0\xA0\x80\xED\x9F\xBF\xF0\x90\x80\x80\\xF4\\x8F\\xBF\\xBF"sv, true, true},
    // Cheat lines.
    {"<cheat desc=\"Caf\xE9 \x93quoted\x94\">\r\n"sv,
     "<cheat desc=\"Caf\\xE9 \\x93quoted\\x94\">\\x0D\\x0A"sv, false, false},
    {"\xEF\xBB\xBF<cheat desc=\"-= S =-\"/>"sv, "\\xEF\\xBB\\xBF<cheat desc=\"-= S =-\"/>"sv, true, true},
    {"<cheat desc=\"Pok\xC3\xA9mon \xE2\x80\xAE reversed\">"sv,
     "<cheat desc=\"Pok\xC3\xA9mon \\xE2\\x80\\xAE reversed\">"sv, true, true},
};

}  // namespace

// The span views the namespace-scope constexpr array, which has static storage. It therefore stays
// valid for the whole run, and its length is the number of initializers, fixed at compile time.
// Entries keep table order, so a failing case can be found by its index.
std::span<const CodePointCase> code_point_cases() { return code_points; }
// Same as code_point_cases but over the byte-string table. The cases' text is held in string_view
// literals with the sv suffix, so embedded NUL bytes such as "a\x00b\x00" count toward each length
// instead of ending the string early.
std::span<const ByteStringCase> byte_string_cases() { return byte_strings; }

// Gives the enumerator's own spelling as a string_view into a string literal, so the returned view
// never dangles. For example, ShownAs::escaped gives "escaped".
std::string_view shown_as_name(ShownAs shown_as) {
  // The switch names all three enumerators and has no default, so compilers that warn on unhandled
  // enumeration values will point here when a new class is added without a name.
  switch (shown_as) {
    // Shown unchanged. In the table this covers 0x0020, 0x007E, 0x00A0 and letters of every UTF-8
    // length. It also covers neighbours of escaped ranges, such as 0x2027 beside the line
    // separator and 0xFDCF below the noncharacters.
    case ShownAs::as_is:
      return "as_is";
    // Written as \xHH for each UTF-8 byte. In the table this covers 0x0085, whose bytes C2 85
    // appear in the byte-string table as "\\xC2\\x85". It also covers the C0 and C1 controls, DEL,
    // the line and paragraph separators, the bidirectional controls, the byte order mark and the
    // noncharacters.
    case ShownAs::escaped:
      return "escaped";
    // Used in the table only for 0xD800 through 0xDFFF, each with a single-unit UTF-16 spelling
    // and three UTF-8 bytes starting with ED. The byte-string table shows such bytes escaped, as
    // in "\\xED\\xA0\\x80".
    case ShownAs::surrogate:
      return "surrogate";
  }
  // Reached only for a value outside the three enumerators, such as an integer cast to ShownAs. It
  // returns an empty view rather than leaving the function without a return value.
  return {};
}
