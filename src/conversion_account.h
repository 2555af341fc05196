// The account of one conversion: what it read and what it made of it, for
// a person to look at (the web page shows it). The conversion keeps it in
// its one line loop when a driver hands it one; without one nothing is
// counted. However large the input, the account holds counts and the first
// few lines of each finding, and its JSON (account_json.h) names every kind
// by the names given here, which the page's words are keyed by.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

#include "line_form.h"
#include "line_reader.h"
#include "numbers.h"
#include "output_file.h"
#include "not_created_cause.h"

enum class Finding : std::uint8_t {
  action_without_pair,  // in a run script, but no address=value in its window
  number_past_window,  // the address or value runs past the window read
  cheat_line_before_section,
  section_replaced,  // by a later section whose name is the same file's
  section_file_not_created,
  section_name_not_utf8,
  section_name_empty,
  section_name_has_control,
  input_ended_at_end_mark,  // a byte 0x1A
  line_in_pieces,
  separator_without_terminator,
  cheat_start_without_terminator,
  cheat_without_pair,
  action_outside_run_script,
  input_empty,  // read to its end, and not a byte in it
  no_section,  // lines, but neither a section separator nor a cheat among them
  cheats_without_section,  // cheats, but no section separator to open a file
};

// What is done to every file of its kind is a note; what may not be what
// the file meant, a warning; what stopped the conversion, an error.
enum class Severity : std::uint8_t { note, warning, error };

constexpr std::string_view severity_name(Severity severity) {
  switch (severity) {
    case Severity::note:
      return "note";
    case Severity::warning:
      return "warning";
    case Severity::error:
      return "error";
  }
  return {};
}

// A finding stands at a line of the input, or concerns the whole file.
enum class Scope : std::uint8_t { line, file };

constexpr std::string_view scope_name(Scope scope) { return scope == Scope::line ? "line" : "file"; }

// The facts of each kind, in one place: the command line's report, the JSON
// (and through it the page) and the tests read them here. `needs_look` is
// false for what the rules do to every file that holds such lines.
struct FindingFacts {
  std::string_view name;
  Finding kind;
  Severity severity;
  bool needs_look;
  Scope scope;
};

inline constexpr FindingFacts finding_facts_table[] = {
    {"action_without_pair", Finding::action_without_pair, Severity::warning, true, Scope::line},
    {"number_past_window", Finding::number_past_window, Severity::warning, true, Scope::line},
    {"cheat_line_before_section", Finding::cheat_line_before_section, Severity::warning, true, Scope::line},
    {"section_replaced", Finding::section_replaced, Severity::warning, true, Scope::line},
    {"section_file_not_created", Finding::section_file_not_created, Severity::error, true, Scope::line},
    {"section_name_not_utf8", Finding::section_name_not_utf8, Severity::warning, true, Scope::line},
    {"section_name_empty", Finding::section_name_empty, Severity::warning, true, Scope::line},
    {"section_name_has_control", Finding::section_name_has_control, Severity::warning, true, Scope::line},
    {"input_ended_at_end_mark", Finding::input_ended_at_end_mark, Severity::warning, true, Scope::line},
    {"line_in_pieces", Finding::line_in_pieces, Severity::warning, true, Scope::line},
    {"separator_without_terminator", Finding::separator_without_terminator, Severity::warning, true, Scope::line},
    {"cheat_start_without_terminator", Finding::cheat_start_without_terminator, Severity::warning, true, Scope::line},
    {"cheat_without_pair", Finding::cheat_without_pair, Severity::warning, true, Scope::line},
    {"action_outside_run_script", Finding::action_outside_run_script, Severity::note, false, Scope::line},
    {"input_empty", Finding::input_empty, Severity::warning, true, Scope::file},
    {"no_section", Finding::no_section, Severity::warning, true, Scope::file},
    {"cheats_without_section", Finding::cheats_without_section, Severity::warning, true, Scope::file},
};
inline constexpr std::size_t finding_kinds = std::size(finding_facts_table);

constexpr const FindingFacts& finding_facts(Finding kind) { return finding_facts_table[static_cast<std::size_t>(kind)]; }
constexpr std::string_view finding_name(Finding kind) { return finding_facts(kind).name; }

constexpr bool facts_stand_in_kind_order() {
  for (std::size_t index = 0; index < finding_kinds; ++index) {
    if (static_cast<std::size_t>(finding_facts_table[index].kind) != index) {
      return false;
    }
  }
  return true;
}
static_assert(facts_stand_in_kind_order(), "finding_facts_table holds each kind at its own place");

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
  std::uint64_t line = 0;  // 0: the whole file
  std::uint64_t earlier_line = 0;  // section_replaced: the section it replaced
  std::uint32_t column = 0;  // where the line's tag begins, from 1, after its blanks
  NotCreatedCause cause = NotCreatedCause::none;  // section_file_not_created
  bool text_cut = false;  // the line's text goes on past what is kept
  std::uint8_t text_length = 0;
  // The line's text, its first bytes, cut between characters.
  char text[occurrence_text_size] = {};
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

// What the account found: all that its readers (the report, the JSON and
// through it the page, the tests) take of it.
struct AccountResult {
  Outcome outcome = Outcome::converting;
  std::uint64_t lines = 0;
  std::uint64_t sections = 0;  // separator lines
  std::uint64_t sections_opened = 0;  // whose file was created
  std::uint64_t cheats = 0;  // cheat starts within sections
  std::uint64_t cheats_before_section = 0;  // cheat starts before the first section
  std::uint64_t run_script_actions = 0;
  std::uint64_t pairs = 0;  // address:value pairs written
  std::uint64_t end_mark_offset = 0;  // input_ended_at_end_mark: where the 0x1A stands
  bool names_unchecked = false;  // the name table filled up
  FindingRecord findings[finding_kinds];
  // output_not_written: the file that was not completed (its path, NUL
  // ended), and the line of the separator that opened it. No member here
  // may need a constructor that runs: the account lies in the zeroed data
  // segment, which costs a program that keeps none nothing at its start.
  char unwritten_file[max_output_path] = {};
  std::uint64_t unwritten_file_section = 0;
};

// The line loop's own, kept between lines; no reader looks at it.
struct AccountWork {
  bool in_piece = false;  // the last line was a piece of a longer one
  std::uint64_t open_section_line = 0;  // of the section whose file is open
  bool cheat_open = false;
  std::uint64_t pairs_at_cheat_start = 0;
  Occurrence cheat_start;  // its line, and its text once the block moves on
  // The open cheat's line as the reader holds it, until its block moves on:
  // most cheats write a pair, and their text is never copied.
  std::string_view cheat_start_text;
};

// The name table is cleared by start_account on its own.
struct ConversionAccount : AccountResult {
  AccountWork work;
  NameTable names;
};

// Every field as the struct gives it.
void start_account(ConversionAccount& account);

const FindingRecord& finding(const AccountResult& account, Finding kind);

// The .dat files this run completed on disk: sections whose file was made,
// less those a later section of the same file name replaced, and less the
// file that could not be written, when one stopped the run.
std::uint64_t files_written(const AccountResult& account);

// The line of the earlier section of this name, or 0 when none; the name is
// remembered as of `line`.
std::uint64_t remember_section_name(ConversionAccount& account, std::string_view name, std::uint64_t line);

// The conversion's hooks, called from its line loop in this order.

// Each line as it is taken, before it is handled, so that the handlers'
// platform calls may ask for its number; a line's number counts whole lines.
// A plain line is counted here; pieces of a longer one out of line.
void account_for_piece(ConversionAccount& account, const LineReader& reader, std::string_view line);
inline void account_for_line_start(ConversionAccount& account, const LineReader& reader, std::string_view line) {
  if (line.size() < max_line_length && !account.work.in_piece) {
    account.lines += 1;
  } else {
    account_for_piece(account, reader, line);
  }
}

// What handling a recognised line did.
struct LineResult {
  std::size_t blanks = 0;  // before the line's text
  bool was_in_run_script = false;  // before the line
  bool pair_written = false;
  bool description_unclosed = false;  // a cheat start without its "\">"
  bool failed = false;
  NotCreatedCause not_created_cause = NotCreatedCause::none;  // why its file was not made
};
// The lines most files are made of take the inline path: an action that
// wrote its pair (so it stood in a run script, in a section), and a script's
// start and end within a section. The rest go out of line.
void account_for_other_line(ConversionAccount& account, LineForm form, std::string_view line_text,
                            const LineResult& result);
// An action that wrote its pair and may hold a number longer than its window.
void account_for_pair_past_window(ConversionAccount& account, std::string_view line_text, const LineResult& result);
inline void account_for_line(ConversionAccount& account, LineForm form, std::string_view line_text,
                             const LineResult& result) {
  if (result.pair_written) {
    account.run_script_actions += 1;
    account.pairs += 1;
    // A number can run past the window only where a digit of it is the
    // window's last character, a digit or what a number follows stands
    // before that, and a hex digit follows
    // ("ABC=12</a" then "ction" is no such number). One branch, almost never
    // taken: a branch on each byte, mixed as windows are, cost a tenth of
    // the loop's time in mispredictions.
    constexpr std::size_t behind_window = action_window_start + action_window_size;
    const auto byte = [line_text](std::size_t at) { return static_cast<unsigned char>(line_text[at]); };
    if (line_text.size() > behind_window &&
        (hex_digit_table[byte(behind_window)] & hex_digit_table[byte(behind_window - 1)] &
         before_last_digit_table[byte(behind_window - 2)]) != 0) [[unlikely]] {
      account_for_pair_past_window(account, line_text, result);
    }
  } else if ((form != LineForm::run_script_start && form != LineForm::script_end) || account.sections == 0) {
    account_for_other_line(account, form, line_text, result);
  }
}

// The reader is about to move the lines it handed out: what the account
// still needs of them it copies.
void account_for_block_end(ConversionAccount& account);

void account_for_input_end(ConversionAccount& account, const EndMark& end_mark, bool read_failed);

// `unwritten_file`: the path of the file that stopped the run, when one did.
void account_for_outcome(ConversionAccount& account, Outcome outcome, std::string_view unwritten_file = {});
