// Names Windows will not take for a file, and names it takes for one
// another: judged where the files are made elsewhere (on Linux, in the
// page), so that a collection can be mended before it reaches Windows.
// The account judges each section's name; the page's platform layer hands
// the same judgement to the page with each file, which judges a whole
// batch's files by it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

#include "vocabulary.h"

enum class WindowsRefusal : std::uint8_t {
  none,
  reserved_character,  // one of < > : " | ? *
  control_character,
  device_name,  // CON, NUL, COM1 …, also with an extension
};

inline constexpr KindName<WindowsRefusal> windows_refusal_table[] = {
    {WindowsRefusal::none, "none"},
    {WindowsRefusal::reserved_character, "reserved_character"},
    {WindowsRefusal::control_character, "control_character"},
    {WindowsRefusal::device_name, "device_name"},
};
static_assert(stands_in_kind_order(windows_refusal_table) &&
              WindowsRefusal::device_name == std::end(windows_refusal_table)[-1].kind);

// Why Windows refuses a name, and the part of the name that makes it refuse
// (the character, or the device's name as the name writes it).
struct WindowsVerdict {
  WindowsRefusal refusal = WindowsRefusal::none;
  std::string_view part;
};

inline bool is_control_byte(char byte) {
  const auto code = static_cast<unsigned char>(byte);
  return code < 0x20 || code == 0x7F;
}

inline char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Windows keeps a device's name before the first dot and trailing blanks,
// whatever follows.
inline std::string_view device_part(std::string_view name) {
  std::string_view base = name.substr(0, name.find('.'));
  while (base.ends_with(' ')) {
    base.remove_suffix(1);
  }
  std::string lower(base.size(), '\0');
  std::transform(base.begin(), base.end(), lower.begin(), ascii_lower);
  constexpr std::string_view devices[] = {"con", "prn", "aux", "nul", "conin$", "conout$"};
  const bool numbered = lower.size() == 4 && (lower.starts_with("com") || lower.starts_with("lpt")) &&
                        lower[3] >= '0' && lower[3] <= '9';
  return numbered || std::find(std::begin(devices), std::end(devices), lower) != std::end(devices)
             ? base
             : std::string_view{};
}

// A device's name is said first, as it is the whole name's fault; else the
// first byte Windows refuses.
inline WindowsVerdict windows_verdict(std::string_view name) {
  const std::string_view device = device_part(name);
  if (!device.empty()) {
    return {WindowsRefusal::device_name, device};
  }
  constexpr std::string_view reserved = "<>:\"|?*";
  for (std::size_t at = 0; at < name.size(); ++at) {
    if (is_control_byte(name[at])) {
      return {WindowsRefusal::control_character, name.substr(at, 1)};
    }
    if (reserved.find(name[at]) != std::string_view::npos) {
      return {WindowsRefusal::reserved_character, name.substr(at, 1)};
    }
  }
  return {};
}

// The name as Windows compares names: two names of one folded form are one
// file there. Only ASCII letters are folded, so that no two names are said
// to meet that Windows keeps apart.
inline std::string windows_folded(std::string_view name) {
  std::string folded(name);
  std::transform(folded.begin(), folded.end(), folded.begin(),
                 [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
  return folded;
}
