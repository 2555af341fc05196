// What the programs' platform files share: files as the C runtime's
// descriptors, read and written in pieces the system calls take, and the
// console as standard output. Each system supplies the calls below.
#pragma once

#include <cstddef>

#include "not_created_cause.h"

namespace platform::descriptor {

// What the C runtime's errno after a failed create says of the cause.
NotCreatedCause cause_of_create_error(int error);

// The file for reading, or -1; the path as open_input takes it.
int open_for_reading(const char* path);

bool is_folder(int file);

// One call of the system: bytes moved, or -1 on an error (an interrupted
// call is made again by the system's own file).
long read_some(int file, char* into, std::size_t size);
long write_some(int file, const char* data, std::size_t size);

// False unless every byte reached standard output.
bool write_console(const char* text, std::size_t size);

}  // namespace platform::descriptor
