// The account of one conversion: what it read and what it made of it, for
// a person to look at (the web page shows it). It is kept only when a
// driver asks for it, by a loop of its own: a conversion without one runs
// the same loop as ever. However large the input, the account holds counts
// and the first few lines of each finding.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

enum class Finding : std::uint8_t {
  action_without_pair,  // in a run script, but no address=value in its window
  cheat_line_before_section,
  section_replaced,  // by a later section of the same name
  section_name_refused,
  section_name_not_utf8,
  input_ended_at_end_mark,  // a byte 0x1A
  line_in_pieces,
  separator_without_terminator,
  cheat_start_without_terminator,
  cheat_without_pair,
  action_outside_run_script,
};
inline constexpr std::size_t finding_kinds = 11;

enum class NameRefusal : std::uint8_t {
  none,
  slash,
  backslash,
  nul,
  special_on_windows,  // a device's name, or a ':'
  not_created,  // a plain name that the file system did not take
};

inline constexpr std::size_t occurrences_kept = 3;
inline constexpr std::size_t occurrence_text_size = 100;

struct Occurrence {
  std::uint64_t line = 0;
  std::uint64_t earlier_line = 0;  // section_replaced: the section it replaced
  NameRefusal refusal = NameRefusal::none;  // section_name_refused
  std::uint8_t text_length = 0;
  char text[occurrence_text_size];  // the line's text, its first bytes
};

struct FindingRecord {
  std::uint64_t count = 0;
  Occurrence first[occurrences_kept];
};

// Section names are remembered by a 64-bit hash, in a table of fixed size:
// past its fill limit, later names are not checked for replacing others.
inline constexpr std::size_t name_table_size = std::size_t{1} << 15;
inline constexpr std::size_t name_table_limit = name_table_size / 4 * 3;

struct RememberedName {
  std::uint64_t hash = 0;  // 0: an empty slot
  std::uint64_t line = 0;
};

struct ConversionAccount {
  std::uint64_t lines = 0;
  std::uint64_t sections = 0;  // separator lines
  std::uint64_t sections_opened = 0;  // whose file was created
  std::uint64_t cheats = 0;  // cheat starts within sections
  std::uint64_t run_script_actions = 0;
  std::uint64_t pairs = 0;  // address:value pairs written
  std::uint64_t end_mark_offset = 0;  // input_ended_at_end_mark: where the 0x1A stands
  bool names_unchecked = false;  // the name table filled up
  FindingRecord findings[finding_kinds];

  // The loop's own, between lines.
  bool in_piece = false;  // the last line was a piece of a longer one
  bool cheat_open = false;
  std::uint64_t pairs_at_cheat_start = 0;
  Occurrence cheat_start;
  std::size_t names_remembered = 0;
  RememberedName names[name_table_size];
};

// Every field as the struct gives it.
void start_account(ConversionAccount& account);

const FindingRecord& finding(const ConversionAccount& account, Finding kind);

// Keeps the first bytes of `text` in `kept`.
void keep_text(Occurrence& kept, std::string_view text);

// Counts one occurrence, and keeps it if it is among the first few.
Occurrence* note_finding(ConversionAccount& account, Finding kind, std::uint64_t line, std::string_view text);

// The cheat begun last has ended (a cheat end, a cheat start, a section, the
// input's end): it is a finding if it wrote no pair.
void end_open_cheat(ConversionAccount& account);

// The line of the earlier section of this name, or 0 when none; the name is
// remembered as of `line`.
std::uint64_t remember_section_name(ConversionAccount& account, std::string_view name, std::uint64_t line);

// Whether the bytes are UTF-8 as a browser decodes it: no overlong form, no
// surrogate, nothing above U+10FFFF.
bool is_utf8(std::string_view text);

// Files on disk from this input: sections whose file was made, less those a
// later section of the same name replaced.
std::uint64_t files_written(const ConversionAccount& account);
