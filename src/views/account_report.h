// The account of a conversion as a person reads it in a terminal, in the
// form compilers give theirs, which editors, terminals and CI's problem
// matchers link to the line and column:
//
//   cheats.xml:486:7: warning: action in a run script gave no address and value; left out: <action>maincpu.pb@1F0123=05</action>
//   cheats.xml: note: 41 more of this kind, 44 in all
//   cheats.xml: 1200 lines, 3 sections, 3 files written, 12 cheats, 88 address-and-value pairs
//
// The column is where the line's tag begins, after its blanks, counted from
// the whole line's start. Each kind of finding the account holds gives its
// first occurrences, one a line, then how many more there were; a finding of
// the whole file has no line; a conversion that stopped says at which line
// and column and why; the last line sums the run up. Every line that names a
// line names a column. The report is short however many findings there are.
// The input's name stands as it was given, so that an editor can open it,
// but for what would break the line; the input's lines are shown as
// shown_bytes.h shows bytes. These are the command line's words; the page
// has its own.
#pragma once

#include <string>
#include <string_view>

#include "account.h"

// Appends the report to `report`, which grows to hold it.
void write_account_report(const AccountResult& account, std::string_view input_name, std::string& report);
