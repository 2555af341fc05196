#!/bin/sh
# The core does no I/O of its own: every file and console operation goes
# through the platform layer. Fails, naming them, when the core's library
# needs any of the C library's I/O functions.
#   core_does_no_io.sh NM LIBRARY
set -eu
found=$("$1" -u --format=posix "$2" | awk '{ print $1 }' | sort -u |
  grep -E '^_*(open|open64|openat|read|write|pread|pwrite|close|creat|mkdir|fopen|fopen64|fdopen|fread|fwrite|fclose|fflush|fputs|fputc|puts|putchar|printf|fprintf|vprintf|vfprintf|dprintf|perror)(_chk)?$' || true)
if [ -n "$found" ]; then
  echo "the core calls I/O of its own:"
  echo "$found"
  exit 1
fi
echo "the core's library needs no I/O function"
