// Texts joined when compiling, so that a name several messages hold is
// spelled once: joined("a \"", output_folder, "\" b") is a constant whose
// text() is the three parts in turn.
#pragma once

#include <cstddef>
#include <string_view>

template <std::size_t length>
struct JoinedText {
  char bytes[length + 1] = {};  // and a NUL behind them, as a literal has
  constexpr std::string_view text() const { return {bytes, length}; }
};

// Each part is a string literal or a char array that ends in its NUL.
template <std::size_t... sizes>
constexpr JoinedText<((sizes - 1) + ...)> joined(const char (&... parts)[sizes]) {
  JoinedText<((sizes - 1) + ...)> whole;
  std::size_t at = 0;
  const auto append = [&whole, &at](const char* part, std::size_t size) {
    for (std::size_t index = 0; index + 1 < size; ++index) {
      whole.bytes[at++] = part[index];
    }
  };
  (append(parts, sizes), ...);
  return whole;
}
