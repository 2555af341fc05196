// Cheat records: the lines of one cheat, written into the section's file as
//   [number] / Name=description / 0=Off / 1=On,address:value,... / (empty)
// Before the first section there is no file: the lines change the state
// as usual and write nothing.
#pragma once

#include <string_view>

#include "conversion_state.h"

// Each fills in `result` what its line decided (LineResult, in
// conversion_state.h), whether or not a file is open: a cheat start how its
// description ended, an action whether it wrote a pair and whether a number
// runs past its window.
void start_cheat(ConversionState& state, std::string_view line_text, LineResult& result);
void start_run_script(ConversionState& state);
void add_action(ConversionState& state, std::string_view line_text, LineResult& result);
void end_script(ConversionState& state);
void end_cheat(ConversionState& state);

// The description that a cheat-start line gives.
std::string_view cheat_description(std::string_view line_text);
