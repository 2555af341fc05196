/*
 * Carries the descriptor-backed platform calls: opening input, bounded reads, writes that loop
 * until every byte is taken, console printing, and the mapping from a failed create's errno to a
 * NotCreatedCause. Each read or write call is capped at 2^30 bytes.
 */
#include "platform_descriptor.h"

#include <cerrno>
#include <cstdio>

#include "platform.h"

namespace platform {

namespace {

// Windows's _read and _write take an unsigned count.
constexpr std::size_t max_piece = std::size_t{1} << 30;

std::size_t piece(std::size_t size) { return size < max_piece ? size : max_piece; }

}  // namespace

// Any errno not listed maps to other.
NotCreatedCause descriptor::cause_of_create_error(int error) {
  switch (error) {
    case ENOTDIR:
      return NotCreatedCause::cheats_not_a_folder;
    case EISDIR:
      return NotCreatedCause::folder_in_the_way;
    case EACCES:
    case EPERM:
    case EROFS:
      return NotCreatedCause::permission_denied;
    case ENAMETOOLONG:
      return NotCreatedCause::name_too_long;
    case EINVAL:
    case EILSEQ:
      return NotCreatedCause::name_not_taken;
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
      return NotCreatedCause::disk_full;
    default:
      return NotCreatedCause::other;
  }
}

int open_input(const char* path) {
  const int file = descriptor::open_for_reading(path);
  if (file < 0) {
    return no_file;
  }
  // A folder may open for reading, so it is rejected here and its descriptor closed.
  if (descriptor::is_folder(file)) {
    close_file(file);
    return no_file;
  }
  return file;
}

long read_file(int file, char* into, std::size_t capacity) {
  // One call, capped at max_piece; a short read is left to the caller.
  return descriptor::read_some(file, into, piece(capacity));
}

bool write_file(int file, const char* data, std::size_t size) {
  while (size > 0) {
    const long written = descriptor::write_some(file, data, piece(size));
    // Zero counts as failure too, so a write that makes no progress cannot loop forever.
    if (written <= 0) {
      return false;
    }
    data += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

bool print(std::string_view text) { return descriptor::write_console(text.data(), text.size()); }

namespace descriptor {

// Unbuffered, fwrite reports the failure; buffered, fflush does.
bool write_console(const char* text, std::size_t size) {
  const bool written = std::fwrite(text, 1, size, stdout) == size;
  // fflush runs even when fwrite fell short, and both must succeed.
  return std::fflush(stdout) == 0 && written;
}

}  // namespace descriptor

}  // namespace platform
