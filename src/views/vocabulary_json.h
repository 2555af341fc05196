// The system's names as one JSON document, for the page and its tests to
// take from the core rather than spell again: the folder the files go into,
// and the names of every finding, cause, outcome and action form, each list
// in its kinds' order.
//
//   {"output_folder": "Cheats", "findings": ["action_without_pair", ...],
//    "causes": ["none", ...], "outcomes": ["converting", ...], "action_forms": ["none", ...]}
#pragma once

#include <string>

// Appends the document to `json`.
void write_vocabulary_json(std::string& json);
