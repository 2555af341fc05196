// A second converter, written from the rules alone and as plainly as they
// read: the input a byte at a time, each line a std::string, the action's
// window read with std::sscanf("%X=%X") and the records written with
// std::snprintf. Nothing of the real converter is used. The fuzzer and the
// conversion table hold the real converter to it.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

struct ReferenceOutcome {
  int exit_status = 0;
  std::string messages;                       // standard output
  bool folder_made = false;                   // whether "Cheats" was created
  std::map<std::string, std::string> files;   // the files of "Cheats", by name
  bool operator==(const ReferenceOutcome&) const = default;
};

// `longest_file_name` stands for the file system, which refuses longer
// names (255 bytes on Linux); every other name it takes.
ReferenceOutcome reference_conversion(std::string_view input, std::size_t longest_file_name = 255);
