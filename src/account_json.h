// The account of a conversion as one JSON document, for whoever shows it
// (the web page) or reads it in a script. Every kind, refusal and outcome is
// named by the core's own names (conversion_account.h); a line's bytes go
// into a string one character per byte (U+0000 to U+00FF), escaped where
// they are not printable ASCII, so that the document is ASCII throughout:
// its reader decodes them as the UTF-8 they may be, and shows what is not.
//
//   {"outcome": "converted", "lines": 12, "sections": 1, "files": 1, "cheats": 2,
//    "run_script_actions": 3, "pairs": 3, "end_mark_offset": 0, "names_unchecked": false,
//    "findings": {"action_without_pair": {"count": 1, "first": [{"line": 4,
//      "earlier_line": 0, "refusal": "none", "text": "<action>..."}]}, ...}}
//
// Every kind is present, with a count of 0 when none was found.
#pragma once

#include <string>

#include "conversion_account.h"

// Appends the document to `json`, which grows to hold it.
void write_account_json(const ConversionAccount& account, std::string& json);
