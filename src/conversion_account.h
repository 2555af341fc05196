// The account of one conversion: what it read and what it made of it, for
// a person to look at (the web page shows it). The conversion keeps it in
// its one line loop when a driver hands it one; without one nothing is
// counted. However large the input, the account holds counts and the first
// few lines of each finding, and its JSON (account_json.h) names every kind
// by the names given here, which the page's words are keyed by.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "line_form.h"
#include "line_reader.h"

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
  input_empty,  // not a line in it
  no_section,  // lines, but no section separator among them
};
inline constexpr std::size_t finding_kinds = 13;

// Every kind's name; the switch has no default, so a kind without a name
// does not compile, and the assertion below ties finding_kinds to the enum.
constexpr std::string_view finding_name(Finding kind) {
  switch (kind) {
    case Finding::action_without_pair:
      return "action_without_pair";
    case Finding::cheat_line_before_section:
      return "cheat_line_before_section";
    case Finding::section_replaced:
      return "section_replaced";
    case Finding::section_name_refused:
      return "section_name_refused";
    case Finding::section_name_not_utf8:
      return "section_name_not_utf8";
    case Finding::input_ended_at_end_mark:
      return "input_ended_at_end_mark";
    case Finding::line_in_pieces:
      return "line_in_pieces";
    case Finding::separator_without_terminator:
      return "separator_without_terminator";
    case Finding::cheat_start_without_terminator:
      return "cheat_start_without_terminator";
    case Finding::cheat_without_pair:
      return "cheat_without_pair";
    case Finding::action_outside_run_script:
      return "action_outside_run_script";
    case Finding::input_empty:
      return "input_empty";
    case Finding::no_section:
      return "no_section";
  }
  return {};
}
static_assert(!finding_name(static_cast<Finding>(finding_kinds - 1)).empty() &&
                  finding_name(static_cast<Finding>(finding_kinds)).empty(),
              "finding_kinds counts the kinds of Finding");

enum class NameRefusal : std::uint8_t {
  none,
  slash,
  backslash,
  nul,
  special_on_windows,  // a device's name, or a ':'
  not_created,  // a plain name that the file system did not take
};

constexpr std::string_view name_refusal_name(NameRefusal refusal) {
  switch (refusal) {
    case NameRefusal::none:
      return "none";
    case NameRefusal::slash:
      return "slash";
    case NameRefusal::backslash:
      return "backslash";
    case NameRefusal::nul:
      return "nul";
    case NameRefusal::special_on_windows:
      return "special_on_windows";
    case NameRefusal::not_created:
      return "not_created";
  }
  return {};
}

// How a conversion ended; each failure is the one message the run printed.
enum class Outcome : std::uint8_t {
  converting,  // not ended yet
  converted,
  input_not_read,  // "Error reading input XML file ..."
  section_not_created,  // "Cannot create output cheat files. ..."
  output_not_written,  // "Error writing output cheat file ..."
};

constexpr std::string_view outcome_name(Outcome outcome) {
  switch (outcome) {
    case Outcome::converting:
      return "converting";
    case Outcome::converted:
      return "converted";
    case Outcome::input_not_read:
      return "input_not_read";
    case Outcome::section_not_created:
      return "section_not_created";
    case Outcome::output_not_written:
      return "output_not_written";
  }
  return {};
}

inline constexpr std::size_t occurrences_kept = 3;
inline constexpr std::size_t occurrence_text_size = 100;

struct Occurrence {
  std::uint64_t line = 0;
  std::uint64_t earlier_line = 0;  // section_replaced: the section it replaced
  NameRefusal refusal = NameRefusal::none;  // section_name_refused
  std::uint8_t text_length = 0;
  char text[occurrence_text_size] = {};  // the line's text, its first bytes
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
  std::uint64_t hash;  // 0: an empty slot
  std::uint64_t line;
};

// Cleared by the slots it used, not whole: a page's batch starts an account
// for each of its files, most of which name a section or two.
struct NameTable {
  std::size_t remembered = 0;
  std::uint16_t used[name_table_limit] = {};
  RememberedName slots[name_table_size] = {};
};
static_assert(name_table_size - 1 <= UINT16_MAX, "a slot's index fits its entry in `used`");

// Everything but the name table, which start_account clears on its own.
struct AccountRecord {
  Outcome outcome = Outcome::converting;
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
  Occurrence cheat_start;  // its line, and its text once the block moves on
  // The open cheat's line as the reader holds it, until its block moves on:
  // most cheats write a pair, and their text is never copied.
  std::string_view cheat_start_text;
};

struct ConversionAccount : AccountRecord {
  NameTable names;
};

// Every field as the struct gives it.
void start_account(ConversionAccount& account);

const FindingRecord& finding(const ConversionAccount& account, Finding kind);

// Files on disk from this input: sections whose file was made, less those a
// later section of the same name replaced.
std::uint64_t files_written(const ConversionAccount& account);

// Whether the bytes are UTF-8 as a browser decodes it: no overlong form, no
// surrogate, nothing above U+10FFFF.
bool is_utf8(std::string_view text);

// The length of the UTF-8 character that `text` begins with, by the same
// rule; 0 when its first byte begins none (or `text` is empty).
std::size_t utf8_sequence_length(std::string_view text);

// The line of the earlier section of this name, or 0 when none; the name is
// remembered as of `line`.
std::uint64_t remember_section_name(ConversionAccount& account, std::string_view name, std::uint64_t line);

// The conversion's hooks, called from its line loop in this order.

// Each line as it is taken, before it is handled, so that the handlers'
// platform calls may ask for its number; a line's number counts whole lines.
// A plain line is counted here; pieces of a longer one out of line.
void account_for_piece(ConversionAccount& account, const LineReader& reader, std::string_view line);
inline void account_for_line_start(ConversionAccount& account, const LineReader& reader, std::string_view line) {
  if (line.size() < max_line_length && !account.in_piece) {
    account.lines += 1;
  } else {
    account_for_piece(account, reader, line);
  }
}

// What handling a recognised line did.
struct LineResult {
  bool was_in_run_script = false;  // before the line
  bool pair_written = false;
  bool description_unclosed = false;  // a cheat start without its "\">"
  bool failed = false;
  bool section_refused = false;  // its file was not made for its name
};
// The lines most files are made of take the inline path: an action that
// wrote its pair (so it stood in a run script, in a section), and a script's
// start and end within a section. The rest go out of line.
void account_for_other_line(ConversionAccount& account, LineForm form, std::string_view line_text,
                            const LineResult& result);
inline void account_for_line(ConversionAccount& account, LineForm form, std::string_view line_text,
                             const LineResult& result) {
  if (result.pair_written) {
    account.run_script_actions += 1;
    account.pairs += 1;
  } else if ((form != LineForm::run_script_start && form != LineForm::script_end) || account.sections == 0) {
    account_for_other_line(account, form, line_text, result);
  }
}

// The reader is about to move the lines it handed out: what the account
// still needs of them it copies.
void account_for_block_end(ConversionAccount& account);

void account_for_input_end(ConversionAccount& account, const EndMark& end_mark);

void account_for_outcome(ConversionAccount& account, Outcome outcome);
