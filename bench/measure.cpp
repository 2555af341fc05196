// Runs a command several times and prints its median wall time, median CPU
// time (user and system) and peak resident memory:
//
//   measure RUNS WORKING_FOLDER REMOVE_BEFORE_EACH_RUN -- COMMAND [ARGS...]
//
// prints "wall_s cpu_s user_s system_s peak_rss_kib". REMOVE_BEFORE_EACH_RUN
// (relative to the working folder, "-" for none) is removed before every run,
// outside the timing, so that each run writes its files anew.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "timing.h"

int main(int argc, char** argv) {
  if (argc < 6 || std::string(argv[4]) != "--") {
    std::fprintf(stderr, "usage: %s RUNS WORKING_FOLDER REMOVE_BEFORE_EACH_RUN -- COMMAND [ARGS...]\n", argv[0]);
    return 2;
  }
  const int runs = std::atoi(argv[1]);
  const std::filesystem::path folder = argv[2];
  const std::string remove = argv[3];
  std::vector<double> walls, cpus, users, systems;
  long peak_rss = 0;
  for (int run = 0; run < runs; ++run) {
    if (remove != "-") {
      std::filesystem::remove_all(folder / remove);
    }
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
      // The command's own output and report are not wanted: only the figures
      // are printed, and its exit status says whether it failed.
      if (chdir(folder.c_str()) != 0 || !std::freopen("/dev/null", "w", stdout) ||
          !std::freopen("/dev/null", "w", stderr)) {
        _exit(126);
      }
      execvp(argv[5], argv + 5);
      _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) < 0) {
      std::perror("measure");
      return 1;
    }
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      std::fprintf(stderr, "measure: %s failed\n", argv[5]);
      return 1;
    }
    walls.push_back(wall.count());
    users.push_back(seconds(usage.ru_utime));
    systems.push_back(seconds(usage.ru_stime));
    cpus.push_back(users.back() + systems.back());
    peak_rss = std::max(peak_rss, usage.ru_maxrss);
  }
  std::printf("%.4f %.4f %.4f %.4f %ld\n", median(walls), median(cpus), median(users), median(systems), peak_rss);
  return 0;
}
