// Sections: each separator line closes the previous section's file and
// creates the file of the next, "Cheats/<name>.dat".
#pragma once

#include <string_view>

#include "conversion_state.h"
#include "not_created_cause.h"

// False when the run must end with status 1; the message has been printed.
// `result` gets the name as read, how it ended and why no file was made.
bool start_section(ConversionState& state, std::string_view line_text, LineResult& result);

// Closes the open output file, if any. False when any of its bytes did not
// reach the disk; the message has been printed.
bool close_output(ConversionState& state);

// The section name that a separator line gives, and how it ended: by its
// terminator (or the terminator's last five characters right behind the
// prefix, whose blank the prefix took), by a quotation mark, or at the
// line's end.
struct SectionName {
  std::string_view name;
  bool terminator_closed = true;
  bool taken_to_line_end = false;
};
SectionName read_section_name(std::string_view line_text);
inline std::string_view section_name(std::string_view line_text) { return read_section_name(line_text).name; }

// Why a section name is refused before any file is tried, or none.
NotCreatedCause name_refusal(std::string_view name);
