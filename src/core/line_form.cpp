#include "line_form.h"

#include <cstdint>
#include <cstring>

#include "byte_scan.h"

std::string_view skip_blanks(std::string_view line) { return line.substr(count_blanks(line.data(), line.size())); }

namespace {

std::uint64_t word_at(const char* text) {
  std::uint64_t word = 0;
  std::memcpy(&word, text, sizeof word);
  return word;
}

// Compares 8-byte words, the last one overlapping its neighbour: the
// prefixes are constants, so each word of theirs is one immediate value.
bool begins_with(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) {
    return false;
  }
  for (std::size_t pos = 0; pos + 8 < prefix.size(); pos += 8) {
    if (word_at(text.data() + pos) != word_at(prefix.data() + pos)) {
      return false;
    }
  }
  const std::size_t last = prefix.size() - 8;
  return word_at(text.data() + last) == word_at(prefix.data() + last);
}

}  // namespace

// The byte after "<" tells the forms apart, so that each line is compared
// with one prefix (two for a cheat, whose separator shares its start).
LineForm classify_line(std::string_view line_text) {
  static_assert(action_prefix.size() == 8 && cheat_end_prefix.size() == 8, "the shortest prefixes");
  if (line_text.size() < 8 || line_text[0] != '<') {
    return LineForm::none;
  }
  switch (line_text[1]) {
    case 'c':
      if (!begins_with(line_text, cheat_prefix)) {
        return LineForm::none;
      }
      return begins_with(line_text, separator_prefix) ? LineForm::section_separator : LineForm::cheat_start;
    case 's':
      return begins_with(line_text, run_script_prefix) ? LineForm::run_script_start : LineForm::none;
    case 'a':
      return begins_with(line_text, action_prefix) ? LineForm::action : LineForm::none;
    case '/':
      if (begins_with(line_text, script_end_prefix)) {
        return LineForm::script_end;
      }
      return begins_with(line_text, cheat_end_prefix) ? LineForm::cheat_end : LineForm::none;
    default:
      return LineForm::none;
  }
}
