// The conversion table: each case an input and the exact .dat files it must
// give. The end-to-end tests run it through the built program, and the web
// page's tests through the WebAssembly module, so both meet the same
// expectations.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

using Files = std::map<std::string, std::string>;

struct ConversionCase {
  const char* name;
  std::string input;  // with LF line ends; each case also runs with CR LF
  Files dat_files;    // by name in "Cheats", content with LF line ends
};

const std::vector<ConversionCase>& conversion_cases();

// Each LF written as CR LF: the line ends of a cheat file.
std::string with_crlf(std::string_view text);

// The tree a case leaves in its working folder (see tree_of in
// test_support.h): "Cheats/" and its files, with the line ends of cheat files.
Files expected_tree(const Files& dat_files);
