// The account of one conversion as its readers take it (the report, the
// JSON and through it the page, the tests): the kinds of finding and their
// facts, the outcomes, the limits the findings speak of, and the result.
// What the line loop keeps while it counts is conversion_account.h's, which
// only the conversion and its drivers include. However large the input, the
// result holds counts and the first few lines of each finding, and every
// kind is named by the names given here, which the page's words are keyed by.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "line_form.h"
#include "line_reader.h"
#include "not_created_cause.h"
#include "numbers.h"
#include "output_file.h"
#include "vocabulary.h"

enum class Finding : std::uint8_t {
  action_without_pair,  // in a run script, and its whole text gives no address=value
  number_past_window,  // its text gives a pair, but the window cut what was written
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
  input_empty,  // not a byte in it
  no_section,  // lines, but neither a section separator nor a cheat among them
  cheats_without_section,  // cheats, but no section separator to open a file
  tag_behind_byte_order_mark,  // a line's tag not seen behind EF BB BF
  nothing_before_end_mark,  // the input's first byte is 0x1A
  input_is_web_page,  // a web page saved in the cheat file's place
  cheat_start_before_cheat_end,  // two records of one number
  cheat_start_in_run_script,  // its record begins on the open "1=On" line
  section_not_reached,  // a separator behind the line where the run stopped
  section_name_hidden,  // begins with ".", as does its file's name
  // A script of another state begun inside an open run script: its
  // actions' pairs went into the on setting.
  script_start_in_run_script,
  // A run script begun while an earlier one's "1=On" line was open: its
  // own "1=On," went onto that line.
  run_script_start_in_run_script,
  run_script_open_at_end,  // a section's file ends on an open "1=On" line
  cheat_number_skipped,  // a </cheat> that ended no cheat moved the numbering on
  // A pair of a run script begun in an earlier cheat or outside any: it
  // went into another cheat's record.
  run_script_outside_cheat,
  section_name_not_on_windows,  // made here, refused there
  section_name_case_twin,  // one file on Windows with an earlier section's
};

// What is done to every file of its kind is a note; what may not be what
// the file meant, a warning; what stopped the conversion, an error.
enum class Severity : std::uint8_t { note, warning, error };

inline constexpr KindName<Severity> severity_table[] = {
    {Severity::note, "note"},
    {Severity::warning, "warning"},
    {Severity::error, "error"},
};
static_assert(stands_in_kind_order(severity_table), "severity_table holds each severity at its own place");
constexpr std::string_view severity_name(Severity severity) { return name_in(severity_table, severity); }

// A finding stands at a line of the input, or concerns the whole file.
enum class Scope : std::uint8_t { line, file };

inline constexpr KindName<Scope> scope_table[] = {
    {Scope::line, "line"},
    {Scope::file, "file"},
};
static_assert(stands_in_kind_order(scope_table), "scope_table holds each scope at its own place");
constexpr std::string_view scope_name(Scope scope) { return name_in(scope_table, scope); }

// The facts of each kind, in one place. `needs_look` is false for what the
// rules do to every file that holds such lines.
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
    {"tag_behind_byte_order_mark", Finding::tag_behind_byte_order_mark, Severity::warning, true, Scope::line},
    {"nothing_before_end_mark", Finding::nothing_before_end_mark, Severity::warning, true, Scope::file},
    {"input_is_web_page", Finding::input_is_web_page, Severity::warning, true, Scope::file},
    {"cheat_start_before_cheat_end", Finding::cheat_start_before_cheat_end, Severity::warning, true, Scope::line},
    {"cheat_start_in_run_script", Finding::cheat_start_in_run_script, Severity::warning, true, Scope::line},
    {"section_not_reached", Finding::section_not_reached, Severity::warning, true, Scope::line},
    {"section_name_hidden", Finding::section_name_hidden, Severity::warning, true, Scope::line},
    {"script_start_in_run_script", Finding::script_start_in_run_script, Severity::warning, true, Scope::line},
    {"run_script_start_in_run_script", Finding::run_script_start_in_run_script, Severity::warning, true, Scope::line},
    {"run_script_open_at_end", Finding::run_script_open_at_end, Severity::warning, true, Scope::line},
    {"cheat_number_skipped", Finding::cheat_number_skipped, Severity::warning, true, Scope::line},
    {"run_script_outside_cheat", Finding::run_script_outside_cheat, Severity::warning, true, Scope::line},
    // Notes: the file is what the input says here; only another system
    // will not hold it so.
    {"section_name_not_on_windows", Finding::section_name_not_on_windows, Severity::note, false, Scope::line},
    {"section_name_case_twin", Finding::section_name_case_twin, Severity::note, false, Scope::line},
};
static_assert(stands_in_kind_order(finding_facts_table) &&
                  Finding::section_name_case_twin == std::end(finding_facts_table)[-1].kind,
              "finding_facts_table holds each kind at its own place, the last last");
inline constexpr std::size_t finding_kinds = std::size(finding_facts_table);

constexpr const FindingFacts& finding_facts(Finding kind) { return finding_facts_table[static_cast<std::size_t>(kind)]; }
constexpr std::string_view finding_name(Finding kind) { return finding_facts(kind).name; }

// How a conversion ended; each failure is the one message the run printed.
enum class Outcome : std::uint8_t {
  converting,  // not ended yet
  converted,
  input_not_read,  // "Error reading input XML file ..."
  section_not_created,  // "Cannot create output cheat files. ..."
  output_not_written,  // "Error writing output cheat file ..."
  input_not_opened,  // "Error opening input XML file ...": nothing of it was read
};

inline constexpr KindName<Outcome> outcome_table[] = {
    {Outcome::converting, "converting"},
    {Outcome::converted, "converted"},
    {Outcome::input_not_read, "input_not_read"},
    {Outcome::section_not_created, "section_not_created"},
    {Outcome::output_not_written, "output_not_written"},
    {Outcome::input_not_opened, "input_not_opened"},
};
static_assert(stands_in_kind_order(outcome_table) && Outcome::input_not_opened == std::end(outcome_table)[-1].kind,
              "outcome_table holds each outcome at its own place, the last last");
constexpr std::string_view outcome_name(Outcome outcome) { return name_in(outcome_table, outcome); }

// The limits the findings speak of, each named once; the JSON carries them,
// so that the page says what the program does.
inline constexpr std::size_t occurrences_kept = 3;
inline constexpr std::size_t occurrence_text_size = 100;
inline constexpr std::size_t action_skipped_characters = action_window_start - action_prefix.size();
// A web page saved in a cheat file's place is told by its start, behind
// blanks that may fill this many bytes.
inline constexpr std::size_t web_page_start_limit = 4096;

// How an action that gives no address and value stands, for what to do.
enum class ActionForm : std::uint8_t {
  none,
  other_dialect,  // "maincpu.pb@1F0123=05": an address Pelagon's files cannot hold
  address_in_skipped,  // "<action>12345678=1": the address among the characters passed over
};

inline constexpr KindName<ActionForm> action_form_table[] = {
    {ActionForm::none, "none"},
    {ActionForm::other_dialect, "other_dialect"},
    {ActionForm::address_in_skipped, "address_in_skipped"},
};
static_assert(stands_in_kind_order(action_form_table), "action_form_table holds each form at its own place");
constexpr std::string_view action_form_name(ActionForm form) { return name_in(action_form_table, form); }

struct Occurrence {
  std::uint64_t line = 0;  // 0: the whole file
  // Where the line's tag begins, from 1, counted from the whole line's start
  // (a piece of a long line starts behind the pieces before it).
  std::uint64_t column = 0;
  // section_replaced, cheat_start_before_cheat_end, section_name_case_twin:
  // the earlier section or cheat; the kinds of a run script's: the script
  // begun but not closed; cheat_number_skipped: the </cheat> that ended none.
  std::uint64_t earlier_line = 0;
  // The cheat whose record the finding concerns (0: none, or before the
  // file's first record).
  std::uint64_t cheat_line = 0;
  ActionForm action_form = ActionForm::none;  // action_without_pair
  NotCreatedCause cause = NotCreatedCause::none;  // section_file_not_created
  LineForm hidden_form = LineForm::none;  // tag_behind_byte_order_mark
  // separator_without_terminator, cheat_start_without_terminator: no
  // quotation mark ended the name or description either.
  bool taken_to_line_end = false;
  bool text_cut = false;  // the line's text goes on past what is kept
  std::uint8_t text_length = 0;
  // The line's text, its first bytes, cut between characters.
  char text[occurrence_text_size] = {};
};

struct FindingRecord {
  std::uint64_t count = 0;
  Occurrence first[occurrences_kept];
};

// What the account found. No member here may need a constructor that runs:
// the account lies in the zeroed data segment, which costs a program that
// keeps none nothing at its start.
struct AccountResult {
  Outcome outcome = Outcome::converting;
  std::uint64_t lines = 0;
  std::uint64_t sections = 0;  // separator lines
  std::uint64_t sections_opened = 0;  // whose file was created
  std::uint64_t cheats = 0;  // cheat starts within sections
  std::uint64_t cheats_before_section = 0;  // cheat starts before the first section
  std::uint64_t run_script_actions = 0;
  // Address:value pairs written into files that were written whole.
  std::uint64_t pairs = 0;
  // What the files this run left on disk hold: the records and pairs of
  // each section whose file was written whole and not replaced after.
  std::uint64_t cheats_kept = 0;
  std::uint64_t pairs_kept = 0;
  bool ended_at_mark = false;  // a 0x1A ended the input
  std::uint64_t end_mark_offset = 0;  // where it stands, when one did
  // Memory for the names ran out: `files` may count a replaced file, and
  // is then the most there can be.
  bool names_unchecked = false;
  FindingRecord findings[finding_kinds];
  // Where a run that stopped on an error stopped (input_not_read,
  // output_not_written, section_not_created): a line and a column, from 1.
  // An input that could not be opened stopped nowhere: 0.
  std::uint64_t stop_line = 0;
  std::uint64_t stop_column = 0;
  // output_not_written: the file that was not completed (its path, NUL
  // ended), and the line of the separator that opened it.
  char unwritten_file[max_output_path] = {};
  std::uint64_t unwritten_file_section = 0;
};

const FindingRecord& finding(const AccountResult& account, Finding kind);

// The .dat files this run completed on disk: sections whose file was made,
// less those a later section of the same file name replaced, and less the
// file that could not be written, when one stopped the run.
std::uint64_t files_written(const AccountResult& account);
