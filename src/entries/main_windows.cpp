// The wide entry: the narrow one would receive each argument through the
// ANSI code page, with look-alikes for the characters it lacks. The
// arguments reach the run as WTF-8 (see platform_text.h).
#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "platform_text.h"
#include "run.h"

#ifdef __MINGW32__
// The input path is used as given: the runtime must not expand wildcards in it.
extern "C" {
int _dowildcard = 0;
}
#endif

int wmain(int argument_count, wchar_t** wide_arguments) {
  std::vector<std::string> texts;
  texts.reserve(static_cast<std::size_t>(argument_count));
  for (int i = 0; i < argument_count; ++i) {
    texts.push_back(wtf8_from_utf16(reinterpret_cast<const char16_t*>(wide_arguments[i])));
  }
  std::vector<char*> arguments(texts.size() + 1, nullptr);
  std::transform(texts.begin(), texts.end(), arguments.begin(), [](std::string& text) { return text.data(); });
  return run(argument_count, arguments.data());
}
