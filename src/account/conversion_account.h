// The account as the conversion keeps it: its hooks, called from the one
// line loop when a driver hands the conversion an account, and what they
// keep between lines. Readers take the result (account.h); they never look
// at the work kept here. The account records what the handlers decided
// (LineResult): it does not read a separator, a name or a window again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "account.h"
#include "conversion_state.h"
#include "line_form.h"
#include "line_reader.h"

// The line loop's own, kept between lines. Its flags stand together, so
// that the struct holds no padding between them and the counts.
struct AccountWork {
  bool in_piece = false;  // the last line was a piece of a longer one
  // The next line goes out of line: it goes on a piece, or the input's
  // start is still to be judged.
  bool look_closer = true;
  bool cheat_open = false;
  // The open cheat wrote a pair that began a "1=On" line: one that only
  // went on an earlier cheat's open line gives it none of its own.
  bool cheat_has_on_line = false;
  // What was written last, for where the next writing lands: a pair left
  // its "1=On" line without its line end (on the record of the cheat that
  // began on `record_line`, 0: before the file's first record).
  bool line_open = false;
  // Pairs the open run script writes do not belong where they go: it began
  // outside the open cheat, or a script of another state began inside it
  // (on `other_script_line`); said once for each such script.
  bool run_script_astray = false;
  bool astray_said = false;
  bool pairs_astray = false;  // either of the two
  // A piece of blanks alone: the line's tag, if any, is in a later piece.
  bool pieces_unsaid = false;
  bool separator_hidden = false;  // a byte order mark hid a separator
  // The open section's name was remembered (not when memory ran out), and
  // its counts went into what the files hold.
  bool open_section_remembered = false;
  bool open_section_counted = true;
  // The input's start, judged for a web page's: done, and the first bytes
  // behind the blanks (a piece may end among them).
  bool start_judged = false;
  std::uint8_t start_length = 0;
  char start[16] = {};
  // The characters of the current line before its current piece, and the
  // line they belong to: a column counts from the whole line's start.
  std::uint64_t piece_offset = 0;
  std::uint64_t piece_line = 0;
  std::size_t last_line_length = 0;  // of the last piece taken
  std::uint64_t open_section_line = 0;  // of the section whose file is open
  std::uint64_t pairs_at_section_open = 0;
  std::uint64_t cheats_at_section_open = 0;
  // The open section's name in `names`, while no other name was remembered
  // after it (none: memory ran out), and whether its counts went in already.
  std::size_t open_section_slot = 0;
  Occurrence cheat_start;  // its line, and its text once the block moves on
  // The open cheat's line as the reader holds it, until its block moves on:
  // most cheats write a pair, and their text is never copied.
  std::string_view cheat_start_text;
  std::uint64_t record_line = 0;
  // The run script open: the line of its start (0: none), and, when it
  // began while an earlier one's "1=On" line was open, that one's.
  std::uint64_t run_script_line = 0;
  std::uint64_t run_script_glued_to = 0;
  std::uint64_t other_script_line = 0;
  std::uint64_t other_script_pairs = 0;  // written by such scripts' actions
  // The section's numbering as the cheat ends move it on, the number the
  // next record should bear, and the first </cheat> since that ended none.
  std::uint64_t cheat_ends = 0;
  std::uint64_t next_number = 0;
  std::uint64_t idle_cheat_end_line = 0;
  // Lines read past the line where the run stopped, which `lines` does not
  // count: the run read none of them.
  std::uint64_t lines_past_stop = 0;
};

// Section names, by the form by which the system tells files apart, kept
// whole so that the count of files written is exact. Its memory grows with
// the names (never with the lines) and is kept for the next run.
struct RememberedName {
  std::uint64_t hash;  // 0: an empty slot
  std::uint64_t line;
  std::size_t form_start;
  std::size_t form_length;
  // What the file of the section on `line` holds, once it was written whole.
  std::uint64_t cheats;
  std::uint64_t pairs;
};

struct NameTable {
  std::size_t remembered = 0;
  std::size_t capacity = 0;  // of `slots`, a power of two
  RememberedName* slots = nullptr;
  char* forms = nullptr;
  std::size_t forms_used = 0;
  std::size_t forms_capacity = 0;
};

struct ConversionAccount : AccountResult {
  AccountWork work;
  NameTable names;
  // The names as Windows tells them apart, where the system does not:
  // names that differ in letter case alone are one file there.
  NameTable names_on_windows;
};

// Every field as the struct gives it; the name table emptied, its memory kept.
void start_account(ConversionAccount& account);

// The line of the earlier section whose name has the same form, or 0 when
// none; the name is remembered as of `line`.
std::uint64_t remember_section_name(ConversionAccount& account, std::string_view name, std::uint64_t line);

// The conversion's hooks, called from its line loop in this order.

// Each line as it is taken, before it is handled, so that the handlers'
// platform calls may ask for its number; a line's number counts whole lines.
// A plain line is counted here; pieces of a longer one, and the input's
// first lines, closely, out of line.
void account_for_line_start_closely(ConversionAccount& account, const LineReader& reader, std::string_view line);
inline void account_for_line_start(ConversionAccount& account, const LineReader& reader, std::string_view line) {
  account.work.last_line_length = line.size();
  if (line.size() < max_line_length && !account.work.look_closer) {
    account.lines += 1;
  } else {
    account_for_line_start_closely(account, reader, line);
  }
}

// The lines most files are made of take the inline path: an action that
// wrote its pair where its run script means it, within the window, and a
// line of no form that does not begin with a byte order mark, nor with a
// script inside a run script. The rest go out of line.
void account_for_other_line(ConversionAccount& account, LineForm form, std::string_view line_text,
                            const LineResult& result);
inline void account_for_line(ConversionAccount& account, LineForm form, std::string_view line_text,
                             const LineResult& result) {
  AccountWork& work = account.work;
  if (result.pair_written && !result.failed && !result.pair_may_be_cut && !work.pairs_astray &&
      work.line_open == result.pair_line_was_open) {
    account.run_script_actions += 1;
    account.pairs += 1;
    work.cheat_has_on_line |= !result.pair_line_was_open;
    work.line_open = true;
  } else if (form == LineForm::none) {
    if (line_text.starts_with('\xEF') || (result.was_in_run_script && line_text.starts_with("<script"))) [[unlikely]] {
      account_for_other_line(account, form, line_text, result);
    }
  } else {
    account_for_other_line(account, form, line_text, result);
  }
}

// Once the run has stopped at a line on an error, the account alone reads
// on to the input's end, each line (as the reader gives it, and the form
// of its text behind the blanks) only for a section separator, a section
// that the run never reached.
void account_for_line_past_stop(ConversionAccount& account, const LineReader& reader, std::string_view line,
                                std::string_view line_text, LineForm form);

// The cheats so far that wrote no pair, the cheat still open among them
// when it wrote none, while the conversion goes on.
std::uint64_t idle_cheats_so_far(const ConversionAccount& account);

// The reader is about to move the lines it handed out: what the account
// still needs of them it copies.
void account_for_block_end(ConversionAccount& account);

void account_for_input_end(ConversionAccount& account, const EndMark& end_mark, bool read_failed);

// `unwritten_file`: the path of the file that stopped the run, when one did.
void account_for_outcome(ConversionAccount& account, Outcome outcome, std::string_view unwritten_file = {});
