// Numbers into text without the formatted-output machinery of the library,
// for the account's documents.
#pragma once

#include <cstdint>
#include <string>

inline void append_decimal(std::string& text, std::uint64_t number) {
  char digits[20];
  std::size_t count = 0;
  do {
    digits[count++] = static_cast<char>('0' + number % 10);
    number /= 10;
  } while (number != 0);
  while (count > 0) {
    text += digits[--count];
  }
}
