// The six line forms a line's text is told apart by, and the texts that
// end a section's name and a cheat's description: each spelled here alone.
#pragma once

#include <cstddef>
#include <iterator>
#include <string_view>

#include "vocabulary.h"

inline constexpr std::string_view separator_prefix = "<cheat desc=\"-= ";
inline constexpr std::string_view cheat_prefix = "<cheat desc=\"";
inline constexpr std::string_view run_script_prefix = "<script state=\"run\">";
inline constexpr std::string_view action_prefix = "<action>";
inline constexpr std::string_view script_end_prefix = "</script>";
inline constexpr std::string_view cheat_end_prefix = "</cheat>";

// The window of an action sits behind "<action>" and the 8 characters that
// follow it, and holds a 6-digit address, "=" and a 2-digit value.
inline constexpr std::size_t action_window_start = action_prefix.size() + 8;

inline constexpr std::string_view separator_terminator = " =-\"/>";
inline constexpr std::string_view cheat_terminator = "\">";

// A separator also begins with the cheat-start prefix, so it is tested first.
enum class LineForm {
  none,
  section_separator,
  cheat_start,
  run_script_start,
  action,
  script_end,
  cheat_end,
};

inline constexpr KindName<LineForm> line_form_table[] = {
    {LineForm::none, "none"},
    {LineForm::section_separator, "section_separator"},
    {LineForm::cheat_start, "cheat_start"},
    {LineForm::run_script_start, "run_script_start"},
    {LineForm::action, "action"},
    {LineForm::script_end, "script_end"},
    {LineForm::cheat_end, "cheat_end"},
};
static_assert(stands_in_kind_order(line_form_table) && LineForm::cheat_end == std::end(line_form_table)[-1].kind,
              "line_form_table holds each form at its own place, the last last");
constexpr std::string_view line_form_name(LineForm form) { return name_in(line_form_table, form); }

// The prefixes in the order they are tested: the plain reading of a line's
// form, for what is read rarely (the account's look behind a byte order
// mark) and for the tests of classify_line, which reads the same faster.
struct LinePrefix {
  LineForm form;
  std::string_view prefix;
};
inline constexpr LinePrefix line_prefix_table[] = {
    {LineForm::section_separator, separator_prefix}, {LineForm::cheat_start, cheat_prefix},
    {LineForm::run_script_start, run_script_prefix}, {LineForm::action, action_prefix},
    {LineForm::script_end, script_end_prefix},       {LineForm::cheat_end, cheat_end_prefix},
};
constexpr LineForm form_by_prefixes(std::string_view line_text) {
  for (const LinePrefix& entry : line_prefix_table) {
    if (line_text.starts_with(entry.prefix)) {
      return entry.form;
    }
  }
  return LineForm::none;
}

// The line text: the line without the spaces and tabs that begin it.
std::string_view skip_blanks(std::string_view line);

LineForm classify_line(std::string_view line_text);
