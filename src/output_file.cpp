/*
 * Flushes the buffer, and writes numbers by formatting each into a stack array of its longest
 * length before put_text appends it.
 */
#include "output_file.h"

#include "numbers.h"

void flush_output(OutputFile& file) {
  if (file.buffered > 0 && !platform::write_file(file.handle, file.buffer, file.buffered)) {
    file.write_failed = true;
  }
  // The buffer is emptied even on failure; write_failed carries the report.
  file.buffered = 0;
}

void put_decimal(OutputFile& file, std::int32_t number) {
  char digits[max_decimal_length];
  put_text(file, std::string_view(digits, format_decimal(number, digits)));
}

void put_hex(OutputFile& file, std::uint32_t number) {
  char digits[max_hex_length];
  put_text(file, std::string_view(digits, format_hex(number, digits)));
}
