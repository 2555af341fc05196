// What the page's worker is told of each cheat file besides its bytes, so
// that it never calls back into the module while the module calls it: the
// line of the section that opened the file, and how Windows would take its
// name (windows_names.h); at its close, its CRC-32, its
// cheats and those of them that write nothing, and what the conversion had
// read by then. The counts are the account's, above this layer: the web
// entry, which keeps the account, answers for them.
#pragma once

#include <cstdint>

namespace platform {

struct ReadSoFar {
  std::uint64_t lines = 0;
  std::uint64_t sections = 0;
  std::uint64_t cheats = 0;
  // The cheats so far that wrote no pair, the one still open among them.
  std::uint64_t idle_cheats = 0;
};

// `read_so_far` answers at any time during a conversion; null when no
// account is kept, which reads as nothing read.
void set_read_so_far(ReadSoFar (*read_so_far)());

}  // namespace platform
