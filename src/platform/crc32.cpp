/*
 * Builds eight CRC-32 lookup tables at compile time, then advances a running CRC eight bytes per
 * step and one byte at a time for the remainder.
 */
#include "crc32.h"

#include <array>

namespace {

using CrcTables = std::array<std::array<std::uint32_t, 256>, 8>;

constexpr CrcTables make_tables() {
  CrcTables made{};
  for (std::uint32_t byte = 0; byte < 256; ++byte) {
    std::uint32_t crc = byte;
    for (int bit = 0; bit < 8; ++bit) {
      crc = (crc & 1U) != 0 ? 0xEDB88320U ^ (crc >> 1) : crc >> 1;
    }
    made[0][byte] = crc;
  }
  for (std::size_t k = 1; k < 8; ++k) {
    for (std::size_t byte = 0; byte < 256; ++byte) {
      const std::uint32_t before = made[k - 1][byte];
      // Table k extends table k-1 by one zero byte: the low byte is shifted out and its CRC is
      // folded back in.
      made[k][byte] = (before >> 8) ^ made[0][before & 0xFFU];
    }
  }
  return made;
}

constexpr CrcTables tables = make_tables();

}  // namespace

std::uint32_t crc32_update(std::uint32_t crc, const unsigned char* bytes, std::size_t size) {
  // Inverting on entry and on exit lets a caller chain calls, starting from 0 for no bytes.
  crc = ~crc;
  for (; size >= 8; bytes += 8, size -= 8) {
    // Bytes 0 to 3 meet the register little-endian; each byte's table number is how many bytes
    // follow it in the group.
    const std::uint32_t low = crc ^ (bytes[0] | static_cast<std::uint32_t>(bytes[1]) << 8 |
                                     static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24);
    crc = tables[7][low & 0xFFU] ^ tables[6][(low >> 8) & 0xFFU] ^ tables[5][(low >> 16) & 0xFFU] ^ tables[4][low >> 24] ^
          tables[3][bytes[4]] ^ tables[2][bytes[5]] ^ tables[1][bytes[6]] ^ tables[0][bytes[7]];
  }
  for (; size > 0; ++bytes, --size) {
    crc = tables[0][(crc ^ *bytes) & 0xFFU] ^ (crc >> 8);
  }
  return ~crc;
}
