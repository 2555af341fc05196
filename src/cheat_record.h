// Cheat records: the lines of one cheat, written into the section's file as
//   [number] / Name=description / 0=Off / 1=On,address:value,... / (empty)
// Before the first section there is no file: the lines change the state
// as usual and write nothing.
#pragma once

#include <string_view>

#include "conversion.h"

// False when the description was not closed by its terminator ("\">"),
// for the account; whether or not a file is open.
bool start_cheat(ConversionState& state, std::string_view line_text);
void start_run_script(ConversionState& state);
// True when it wrote an address:value pair.
bool add_action(ConversionState& state, std::string_view line_text);
void end_script(ConversionState& state);
void end_cheat(ConversionState& state);

// The description that a cheat-start line gives.
std::string_view cheat_description(std::string_view line_text);
