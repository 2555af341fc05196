// The floor of writing many files: creates, writes and closes the files of a
// folder again, with the same names and bytes, as bare system calls.
//
//   create_files SOURCE_FOLDER TARGET_FOLDER RUNS
//
// prints "wall_s cpu_s user_s system_s" (medians) of the create-write-close
// loop alone; reading the source and removing the target are not timed.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include "timing.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s SOURCE_FOLDER TARGET_FOLDER RUNS\n", argv[0]);
    return 2;
  }
  const std::filesystem::path target = argv[2];
  std::vector<std::pair<std::string, std::string>> files;  // path in target, content
  for (const auto& entry : std::filesystem::directory_iterator(argv[1])) {
    std::ifstream stream(entry.path(), std::ios::binary);
    files.emplace_back((target / entry.path().filename()).string(),
                       std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()));
  }
  std::vector<double> walls, cpus, users, systems;
  for (int run = std::atoi(argv[3]); run > 0; --run) {
    std::filesystem::remove_all(target);
    std::filesystem::create_directory(target);
    rusage before{};
    rusage after{};
    getrusage(RUSAGE_SELF, &before);
    const auto start = std::chrono::steady_clock::now();
    for (const auto& [path, content] : files) {
      const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
      if (file < 0 || write(file, content.data(), content.size()) != static_cast<ssize_t>(content.size()) ||
          close(file) != 0) {
        std::perror(path.c_str());
        return 1;
      }
    }
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
    getrusage(RUSAGE_SELF, &after);
    walls.push_back(wall.count());
    users.push_back(seconds(after.ru_utime) - seconds(before.ru_utime));
    systems.push_back(seconds(after.ru_stime) - seconds(before.ru_stime));
    cpus.push_back(users.back() + systems.back());
  }
  std::printf("%.4f %.4f %.4f %.4f\n", median(walls), median(cpus), median(users), median(systems));
  return 0;
}
