// The account table: each case a small input and the account its conversion
// must give, one case (at least) for each kind of finding. The core's tests
// run it natively, the web page's tests through the module and the page.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "account.h"

// The first occurrence's column is not given: the tests work it out from
// the input's line (where its blanks end), or 0 for the whole file.
struct ExpectedFinding {
  Finding kind;
  std::uint64_t count;
  std::uint64_t first_line;  // of the first occurrence
  std::string first_text;  // its line text, at most its first 100 bytes, cut between characters
  std::uint64_t earlier_line = 0;
  NotCreatedCause cause = NotCreatedCause::none;
  bool text_cut = false;  // the line's text goes on past first_text
  std::uint64_t column = 0;  // 0: where the tag of first_line begins (a 0x1A: where it stands)
  bool taken_to_line_end = false;
  LineForm hidden_form = LineForm::none;
};

struct AccountCase {
  const char* name;
  std::string input;  // with LF line ends; each case also runs with CR LF
  int exit_status;
  std::uint64_t lines, sections, files, cheats, run_script_actions, pairs;
  std::vector<ExpectedFinding> findings;  // every other kind: none
  std::uint64_t cheats_before_section = 0;
};

const std::vector<AccountCase>& account_cases();
