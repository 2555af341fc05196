// A library that does I/O of its own, as the core must not: the check of
// the core's imports must refuse it.
#include <cstdio>
#include <iostream>

void write_and_remove(const char* path) {
  std::cout << "written\n";
  (void)std::remove(path);
}
