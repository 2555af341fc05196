// The account of a conversion as one JSON document, for whoever shows it
// (the web page) or reads it in a script. Every kind, cause and outcome is
// named by the core's own names (account.h, and not_created_cause.h for the
// causes), and each kind carries its facts (severity, whether it needs a
// look, line or file). A line's bytes go into "text" one character per byte
// (U+0000 to U+00FF), escaped where they are not printable ASCII; "shown"
// holds the same bytes as a person is shown them (shown_bytes.h), cut marked
// with "…". The document is UTF-8.
//
//   {"outcome": "converted", "lines": 12, "sections": 1, "files": 1, "cheats": 2,
//    "cheats_before_section": 0, "run_script_actions": 3, "pairs": 3, "end_mark_offset": 0,
//    "names_unchecked": false, "unwritten_file": null,
//    "findings": {"action_without_pair": {"severity": "warning", "needs_look": true,
//      "scope": "line", "count": 1, "first": [{"line": 4, "column": 7, "earlier_line": 0,
//      "cause": "none", "text": "<action>...", "text_cut": false, "shown": "<action>..."}]}, ...}}
//
// Every kind is present, with a count of 0 when none was found.
#pragma once

#include <string>

#include "account.h"

// Appends the document to `json`, which grows to hold it.
void write_account_json(const AccountResult& account, std::string& json);
