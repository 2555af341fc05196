// Number formatting and the reading of an action's "address=value" window,
// written out by hand because they run for every cheat line.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

inline constexpr std::size_t max_decimal_length = 11;  // "-2147483648"
inline constexpr std::size_t max_hex_length = 8;
inline constexpr std::size_t action_window_size = 9;

// Writes the digits into `into` and returns how many there are.
std::size_t format_decimal(std::int32_t number, char* into);

// Upper-case digits without leading zeros; zero is "0". Writes all of
// max_hex_length bytes, of which the length returned counts.
std::size_t format_hex(std::uint32_t number, char* into);

// Reads "<hex>=<hex>" the way formatted input reads "%X=%X": blanks before a
// number are skipped, a number may carry a sign and "0x", only its last eight
// digits count, and a minus sign gives the two's complement. The "=" must follow
// the first number at once. Returns how many numbers were read (0, 1 or 2); a
// number that was not read leaves its field unchanged.
int read_hex_pair(std::string_view window, std::uint32_t& first, std::uint32_t& second);

// A table, because the account asks it of every action line.
// Entries are 0 or 1, to be combined with & where a branch on each would
// not be predicted.
inline constexpr auto hex_digit_table = [] {
  std::array<unsigned char, 256> table{};
  for (unsigned c = 0; c < 256; ++c) {
    table[c] = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F') ? 1 : 0;
  }
  return table;
}();
inline bool is_hex_digit(char c) { return hex_digit_table[static_cast<unsigned char>(c)] != 0; }
// What can stand behind the window when a number of it runs on: a digit
// of it, or the "x" of an "0x" whose "0" the window ends with.
inline constexpr auto behind_window_table = [] {
  std::array<unsigned char, 256> table = hex_digit_table;
  table['x'] = 1;
  table['X'] = 1;
  return table;
}();
// What can stand just before a window's last character when a number runs
// on past it: a digit of it, or what the number follows ("=", a sign, a
// blank, the "x" of an "0x").
inline constexpr auto before_last_digit_table = [] {
  std::array<unsigned char, 256> table = hex_digit_table;
  for (const char c : {'=', '+', '-', 'x', 'X', ' ', '\t', '\v', '\f', '\r'}) {
    table[static_cast<unsigned char>(c)] = 1;
  }
  return table;
}();

// The end of an action's text: what stands behind it is not read for its
// meaning.
inline constexpr std::string_view action_suffix = "</action>";

// An action's whole text, from its window's start to "</action>" or the
// line's end, read as "%X=%X" reads it but with numbers of any length,
// against what its window gives: the pair it means written as it means
// it, no pair meant at all, or a pair meant that the window cut (a number
// that runs past it, a value whose "0x" it splits), so that what is
// written, or that nothing is, is not what the line says.
enum class ActionReading : std::uint8_t { as_meant, no_pair_meant, cut_by_window };
ActionReading read_action_meaning(std::string_view text);

// What an action writes for its window, the first action_window_size
// characters of `text`: the two numbers read_hex_pair reads there, each as
// format_hex writes it, joined by ":". Returns the length written, or 0 when
// the window does not give both numbers. Writes up to hex_pair_room bytes, of
// which the length returned counts. Nothing behind the window counts, but
// when `text` holds hex_class_width bytes they are all looked at, to class
// them at once.
inline constexpr std::size_t hex_pair_room = 2 * max_hex_length + 1;
inline constexpr std::size_t hex_class_width = 16;
std::size_t write_hex_pair(std::string_view text, char* into);

// The same, always by reading the numbers and formatting them: the path that
// write_hex_pair takes for every window its copy of plain digits declines.
// The copy is there because this path, taken for every window, made a large
// conversion markedly slower (docs/speed.md).
std::size_t write_hex_pair_by_reading(std::string_view text, char* into);
