// The CRC-32 of zip files, eight bytes at a time (table k gives a byte's CRC
// followed by k zero bytes): the web page's zip needs one for each file.
#pragma once

#include <cstddef>
#include <cstdint>

// `crc` is the CRC of the bytes before these, 0 for none.
std::uint32_t crc32_update(std::uint32_t crc, const unsigned char* bytes, std::size_t size);
