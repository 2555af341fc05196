#include "run.h"

#ifdef _WIN32
#include <algorithm>
#include <string>
#include <vector>

#include "platform.h"

#ifdef __MINGW32__
// The input path is used as given: the runtime must not expand wildcards in it.
extern "C" {
int _dowildcard = 0;
}
#endif

// The wide entry: the narrow one would receive each argument through the
// ANSI code page, with look-alikes for the characters it lacks.
int wmain(int argument_count, wchar_t** wide_arguments) {
  std::vector<std::string> texts = platform::arguments_from_utf16(argument_count, wide_arguments);
  std::vector<char*> arguments(texts.size() + 1, nullptr);
  std::transform(texts.begin(), texts.end(), arguments.begin(), [](std::string& text) { return text.data(); });
  return run(argument_count, arguments.data());
}
#else
int main(int argc, char** argv) { return run(argc, argv); }
#endif
