// Every vocabulary of the system (line forms, findings, outcomes, causes,
// severities) is one table of its kinds in kind order, each with its name:
// the names, the count and the tests of the words all come from the table,
// and a static_assert beside each table holds it to its enum.
#pragma once

#include <cstddef>
#include <iterator>
#include <string_view>

template <typename Kind>
struct KindName {
  Kind kind;
  std::string_view name;
};

// Each entry stands at the place its kind's value gives, and has a name of
// its own.
template <typename Entry, std::size_t count>
constexpr bool stands_in_kind_order(const Entry (&table)[count]) {
  for (std::size_t index = 0; index < count; ++index) {
    if (static_cast<std::size_t>(table[index].kind) != index || table[index].name.empty()) {
      return false;
    }
    for (std::size_t other = 0; other < index; ++other) {
      if (table[other].name == table[index].name) {
        return false;
      }
    }
  }
  return true;
}

template <typename Entry, std::size_t count, typename Kind>
constexpr std::string_view name_in(const Entry (&table)[count], Kind kind) {
  const auto index = static_cast<std::size_t>(kind);
  return index < count ? table[index].name : std::string_view{};
}

// The folder every output file goes into, in the working folder: the page
// takes its name from here too.
inline constexpr char output_folder[] = "Cheats";
