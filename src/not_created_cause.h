// Why a section's file was not created: decided where the file is made
// (section.cpp), partly from the section's name, partly by the platform
// layer from what the file system answered.
#pragma once

#include <cstdint>
#include <string_view>

enum class NotCreatedCause : std::uint8_t {
  none,
  // The name, before any file is tried.
  name_holds_slash,
  name_holds_backslash,
  name_holds_nul,
  name_special_on_windows,  // a device's name, or a ':'
  // What the file system answered.
  cheats_not_a_folder,  // a file named Cheats stands where the folder should
  folder_in_the_way,  // a folder stands where the file should
  permission_denied,
  name_too_long,
  name_not_taken,  // a character the file system refuses in a name
  disk_full,
  other,
};

constexpr std::string_view not_created_cause_name(NotCreatedCause cause) {
  switch (cause) {
    case NotCreatedCause::none:
      return "none";
    case NotCreatedCause::name_holds_slash:
      return "name_holds_slash";
    case NotCreatedCause::name_holds_backslash:
      return "name_holds_backslash";
    case NotCreatedCause::name_holds_nul:
      return "name_holds_nul";
    case NotCreatedCause::name_special_on_windows:
      return "name_special_on_windows";
    case NotCreatedCause::cheats_not_a_folder:
      return "cheats_not_a_folder";
    case NotCreatedCause::folder_in_the_way:
      return "folder_in_the_way";
    case NotCreatedCause::permission_denied:
      return "permission_denied";
    case NotCreatedCause::name_too_long:
      return "name_too_long";
    case NotCreatedCause::name_not_taken:
      return "name_not_taken";
    case NotCreatedCause::disk_full:
      return "disk_full";
    case NotCreatedCause::other:
      return "other";
  }
  return {};
}
inline constexpr std::size_t not_created_causes = 12;
static_assert(!not_created_cause_name(static_cast<NotCreatedCause>(not_created_causes - 1)).empty() &&
                  not_created_cause_name(static_cast<NotCreatedCause>(not_created_causes)).empty(),
              "not_created_causes counts the causes");
