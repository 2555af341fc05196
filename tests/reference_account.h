// A second account of what a conversion read, written as plainly as the
// rules read: the input a byte at a time, each line a std::string, every
// finding decided on its own. Nothing of the real converter is used; the
// fuzzer and the account table hold the real account to it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ReferenceOccurrence {
  std::uint64_t line = 0;          // 0: the whole file
  std::uint32_t column = 0;        // from 1; 0 only for a finding of the whole file
  std::uint64_t earlier_line = 0;  // section_replaced, cheat_start_before_cheat_end, the run scripts' kinds ...
  std::uint64_t cheat_line = 0;    // the cheat whose record a finding concerns
  std::string action_form = "none";  // action_without_pair
  std::string cause = "none";      // section_file_not_created
  std::string hidden_form = "none";  // tag_behind_byte_order_mark
  bool taken_to_line_end = false;  // separator_without_terminator, cheat_start_without_terminator
  std::string text;                // kept text (bytes)
  bool text_cut = false;
  bool operator==(const ReferenceOccurrence&) const = default;
};
struct ReferenceFinding {
  std::uint64_t count = 0;
  std::vector<ReferenceOccurrence> first;  // the first min(count, 3), in input order
  bool operator==(const ReferenceFinding&) const = default;
};
struct ReferenceAccount {
  std::string outcome;  // "converted" or "section_not_created"
  std::uint64_t lines = 0, sections = 0, files = 0, cheats = 0, cheats_before_section = 0,
                run_script_actions = 0, pairs = 0, cheats_kept = 0, pairs_kept = 0;
  std::optional<std::uint64_t> end_mark_offset;  // where the first 0x1A stands, when one ended the input
  std::map<std::string, ReferenceFinding> findings;  // by kind name; only kinds with a count above 0
  bool operator==(const ReferenceAccount&) const = default;
};
// The account of converting `input` in an empty working folder on Linux, where the
// file system refuses a file name longer than `longest_file_name` bytes and takes every other.
ReferenceAccount reference_account(std::string_view input, std::size_t longest_file_name = 255);
