// The record of one conversion run, which the line handlers (section.h,
// cheat_record.h) read and change, and what handling one line decided, which
// the handlers fill in and the account records. Both stand below the
// handlers and the loop that calls them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "line_form.h"
#include "line_reader.h"
#include "not_created_cause.h"
#include "output_file.h"

struct ConversionState {
  OutputFile output_file;
  std::int32_t cheat_number = 0;
  bool in_run_script = false;
  bool first_pair_written = false;
  // Why the run ended at a section's file not made; none while it goes on.
  NotCreatedCause not_created_cause = NotCreatedCause::none;
};

// What the handler of a recognised line decided, for the account: each
// field is set by the handler of its line form (the loop sets the first
// four and the blanks), so that nothing has to read the line again to learn
// it. Small, as it is made anew for every line an account is kept of.
struct LineResult {
  // Set by the loop when an account is kept: the handlers then also judge
  // what only the account asks (whether a number runs past the window).
  bool for_account = false;
  bool failed = false;  // the run ends here with status 1
  // Before the line: whether a run script was open, and whether it had
  // written a pair, so that its "1=On" line was open (a cheat that starts
  // then begins its record on that line; a pair written then begins none).
  bool was_in_run_script = false;
  bool pair_line_was_open = false;
  // A separator or a cheat start: whether its terminator closed the name or
  // description, and, when not, whether no quotation mark did either, so
  // that it was taken to the line's end.
  bool terminator_closed = true;
  bool taken_to_line_end = false;
  // An action: whether its window gave a pair, and whether a number of it
  // may run on past the window, which the account then reads whole.
  bool pair_written = false;
  bool pair_may_be_cut = false;
  // A separator: why its file was not made (none when it was), and the
  // length of its name as read, which stands right behind the prefix.
  NotCreatedCause not_created_cause = NotCreatedCause::none;
  std::uint16_t section_name_length = 0;
  std::uint16_t blanks = 0;  // spaces and tabs before the line's text, at most a piece's length
};
static_assert(max_line_length <= UINT16_MAX, "a piece's lengths fit a LineResult");

// The section's name as its separator's handler read it.
inline std::string_view section_name_read(const LineResult& result, std::string_view line_text) {
  return line_text.substr(separator_prefix.size(), result.section_name_length);
}
