// The account of a conversion as a person reads it in a terminal, in the
// form compilers give theirs, which editors and terminals link to the line:
//
//   cheats.xml:486: warning: action in a run script gave no address and value; left out: <action>maincpu.pb@1F0123=05</action>
//   cheats.xml: note: 41 more of this kind, 44 in all
//   cheats.xml: 1200 lines, 3 sections, 3 files written, 12 cheats, 88 address-and-value pairs
//
// Each kind of finding the account holds gives its first occurrences, one a
// line, then how many more there were; a conversion that stopped says where
// and why; the last line sums the run up. The report is short however many
// findings there are. It is UTF-8 throughout: every byte of the input name
// or of a line that is not part of a UTF-8 character, and every control
// character, is shown as \xNN, so that nothing the input holds reaches the
// terminal raw.
#pragma once

#include <string>
#include <string_view>

#include "conversion_account.h"

// Appends the report to `report`, which grows to hold it.
void write_account_report(const ConversionAccount& account, std::string_view input_name, std::string& report);

// `text` as the report shows it: UTF-8 characters as they are, except
// control characters (C0, DEL and C1), and each byte of what is not UTF-8,
// as \xNN.
void put_shown_bytes(std::string& report, std::string_view text);
