/*
 * Flushes an output file's buffer, remembering rather than reporting a failed write.
 */
#include "output_file.h"

void flush_output(OutputFile& file) {
  if (file.buffered > 0 && !platform::write_file(file.handle, file.buffer, file.buffered)) {
    file.write_failed = true;
  }
  file.buffered = 0;
}
