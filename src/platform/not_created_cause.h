// Why a section's file was not created: decided where the file is made
// (section.cpp), partly from the section's name, partly by the platform
// layer from what the file system answered.
#pragma once

#include <cstdint>
#include <iterator>
#include <string_view>

#include "vocabulary.h"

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
  device_in_the_way,  // a device, not a file, answers at the file's path
  other,
};

inline constexpr KindName<NotCreatedCause> not_created_cause_table[] = {
    {NotCreatedCause::none, "none"},
    {NotCreatedCause::name_holds_slash, "name_holds_slash"},
    {NotCreatedCause::name_holds_backslash, "name_holds_backslash"},
    {NotCreatedCause::name_holds_nul, "name_holds_nul"},
    {NotCreatedCause::name_special_on_windows, "name_special_on_windows"},
    {NotCreatedCause::cheats_not_a_folder, "cheats_not_a_folder"},
    {NotCreatedCause::folder_in_the_way, "folder_in_the_way"},
    {NotCreatedCause::permission_denied, "permission_denied"},
    {NotCreatedCause::name_too_long, "name_too_long"},
    {NotCreatedCause::name_not_taken, "name_not_taken"},
    {NotCreatedCause::disk_full, "disk_full"},
    {NotCreatedCause::device_in_the_way, "device_in_the_way"},
    {NotCreatedCause::other, "other"},
};
static_assert(stands_in_kind_order(not_created_cause_table) && NotCreatedCause::other == std::end(not_created_cause_table)[-1].kind,
              "not_created_cause_table holds each cause at its own place, the last last");
inline constexpr std::size_t not_created_causes = std::size(not_created_cause_table);

constexpr std::string_view not_created_cause_name(NotCreatedCause cause) { return name_in(not_created_cause_table, cause); }
