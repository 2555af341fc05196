#!/bin/sh
# The core does no I/O of its own: every file and console operation goes
# through the platform layer. What the core's libraries (its layers, taken
# together) need from outside themselves must be on the list below: the platform layer, a few memory and
# string functions of the C library, the allocator, the standard library's
# strings and its throw helpers, and what the compiler's runtime and
# sanitizers add. Fails, naming each, on anything else (a printf, a
# std::cout, a remove()), and when it found no symbol at all to judge.
#   core_does_no_io.sh NM LIBRARY...
set -eu
nm_program=$1
shift
libraries="$*"
# Demangled names hold blanks: each is what follows the symbol's type letter.
# shellcheck disable=SC2086 # one word per library
symbols() { "$nm_program" -C "$@" $libraries | sed -n 's/^[0-9a-fA-F ]* [A-Za-z] //p' | sort -u; }
defined=$(symbols --defined-only)
needed=$(symbols --undefined-only)
if [ -z "$needed" ]; then
  echo "no symbol found in $libraries: nothing was checked" >&2
  exit 1
fi
outside=$(printf '%s\n' "$needed" | grep -v -x -F "$defined" || true)
allowed='^(platform::.*'\
'|memchr|memcpy|memmove|memset|memcmp|bcmp|strlen'\
'|operator new(\[\])?\(.*|operator delete(\[\])?\(.*|std::nothrow'\
'|std::__throw_[a-z_]+\(.*'\
'|std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >::.*'\
'|_Unwind_Resume|__gxx_personality_v0|__cxa_[a-z_]+|std::terminate\(\)|__stack_chk_fail|__stack_chk_guard'\
'|vtable for __cxxabiv1::[a-z_]+|__aarch64_[a-z0-9_]+'\
'|__asan_.*|__ubsan_.*|__sanitizer_.*|__sancov_.*|__msan_.*'\
'|_GLOBAL_OFFSET_TABLE_|__dso_handle)$'
unknown=$(printf '%s\n' "$outside" | grep -v -E "$allowed" || true)
if [ -n "$unknown" ]; then
  echo "the core needs what is not on its list (I/O of its own?):"
  printf '%s\n' "$unknown"
  exit 1
fi
echo "the core's libraries need $(printf '%s\n' "$outside" | grep -c .) symbols from outside itself, each on its list"
