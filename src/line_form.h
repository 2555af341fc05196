// The six line forms a line's text is told apart by, and the texts that
// end a section's name and a cheat's description: each spelled here alone.
#pragma once

#include <cstddef>
#include <string_view>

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

// The line text: the line without the spaces and tabs that begin it.
std::string_view skip_blanks(std::string_view line);

LineForm classify_line(std::string_view line_text);
