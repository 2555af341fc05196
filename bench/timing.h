// What the benchmark's timing tools share.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include <sys/time.h>

// Seconds and microseconds as one figure: 2 s and 500000 µs give 2.5.
inline double seconds(const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; }

inline double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  // An even count averages the two middle values, so {1, 2, 3, 4} gives 2.5.
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}
