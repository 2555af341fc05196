// Sections: each separator line closes the previous section's file and
// creates the file of the next, "Cheats/<name>.dat".
#pragma once

#include <string_view>

#include "conversion.h"
#include "not_created_cause.h"

// False when the run must end with status 1; the message has been printed.
bool start_section(ConversionState& state, std::string_view line_text);

// Closes the open output file, if any. False when any of its bytes did not
// reach the disk; the message has been printed.
bool close_output(ConversionState& state);

// The section name that a separator line gives.
std::string_view section_name(std::string_view line_text);

// Why a section name is refused before any file is tried, or none.
NotCreatedCause name_refusal(std::string_view name);
