#include "line_reader.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Serves the input in reads of at most `chunk` bytes, so that line ends fall
// across read boundaries; fails once `fail_at` bytes have been served.
struct MemorySource {
  std::string bytes;
  std::size_t chunk = 0;
  std::size_t served = 0;
  std::size_t fail_at = std::string::npos;
};

long read_memory(void* source, char* into, std::size_t capacity) {
  auto& memory = *static_cast<MemorySource*>(source);
  if (memory.served >= memory.fail_at) {
    return -1;
  }
  const std::size_t size = std::min({capacity, memory.chunk, memory.bytes.size() - memory.served});
  std::copy_n(memory.bytes.data() + memory.served, size, into);
  memory.served += size;
  return static_cast<long>(size);
}

struct ReadOutcome {
  std::vector<std::string> lines;
  bool read_failed = false;
};

ReadOutcome read_all(MemorySource source) {
  auto reader = std::make_unique<LineReader>();
  start_reading(*reader, read_memory, &source);
  ReadOutcome outcome;
  std::string_view line;
  while (next_line(*reader, line)) {
    outcome.lines.emplace_back(line);
  }
  outcome.read_failed = reader->read_failed;
  EXPECT_FALSE(next_line(*reader, line)) << "the end of the input is final";
  return outcome;
}

const std::size_t chunk_sizes[] = {1, 2, 3, 7, 1023, 1024, 1025, 4096, 1 << 20};

std::string repeat(char c, std::size_t count) { return std::string(count, c); }

TEST(LineReader, SplitsLinesUnderTheLineEndRules) {
  const std::string a1023 = repeat('a', 1023);
  const std::string a1022 = repeat('a', 1022);
  const std::string b1500 = repeat('b', 1500);
  const struct {
    const char* rule;
    std::string input;
    std::vector<std::string> lines;
  } cases[] = {
      {"empty input", "", {}},
      {"LF ends a line", "one\ntwo\n", {"one", "two"}},
      {"the last line needs no LF", "one\ntwo", {"one", "two"}},
      {"CR LF is one LF", "one\r\ntwo\r\n", {"one", "two"}},
      {"empty lines count", "\n\r\n\n", {"", "", ""}},
      {"a CR that no LF follows stays", "a\rb\r\n", {"a\rb"}},
      {"only the CR right before LF goes", "a\r\r\n", {"a\r"}},
      {"a CR at the end of the input stays", "a\r", {"a\r"}},
      {"0x1A ends the input", "one\ntwo\x1Athree\nfour\n", {"one", "two"}},
      {"0x1A at the start leaves nothing", "\x1A<cheat desc=\"x\">\n", {}},
      {"a CR before 0x1A stays", "a\r\x1A\n", {"a\r"}},
      {"NUL is an ordinary byte", std::string("a\0b\n", 4), {std::string("a\0b", 3)}},
      {"1022 characters and LF make one line", a1022 + "\n" + "x\n", {a1022, "x"}},
      {"1022 characters and CR LF make one line", a1022 + "\r\n" + "x\n", {a1022, "x"}},
      {"1023 characters leave the LF to a line of its own", a1023 + "\n" + "x\n", {a1023, "", "x"}},
      {"a CR LF behind 1023 characters is still one LF", a1023 + "\r\n" + "x\n", {a1023, "", "x"}},
      {"a lone CR as character 1023 stays in the piece", a1022 + "\r" + "b\n", {a1022 + "\r", "b"}},
      {"long lines come in pieces of 1023", b1500 + "\nx", {repeat('b', 1023), repeat('b', 477), "x"}},
      {"a long last line without LF", b1500, {repeat('b', 1023), repeat('b', 477)}},
      {"exactly 2046 characters", repeat('c', 2046) + "\n", {repeat('c', 1023), repeat('c', 1023), ""}},
  };
  for (const auto& c : cases) {
    for (const std::size_t chunk : chunk_sizes) {
      const ReadOutcome outcome = read_all({c.input, chunk});
      EXPECT_EQ(outcome.lines, c.lines) << c.rule << ", reads of " << chunk;
      EXPECT_FALSE(outcome.read_failed) << c.rule;
    }
  }
}

TEST(LineReader, CrLfInputGivesTheSameLinesAsLfInput) {
  std::string lf_input;
  for (std::size_t length = 0; length < 2100; length += 13) {
    lf_input += repeat('q', length) + "\n";
  }
  std::string crlf_input;
  for (const char c : lf_input) {
    crlf_input += c == '\n' ? "\r\n" : std::string(1, c);
  }
  for (const std::size_t chunk : chunk_sizes) {
    EXPECT_EQ(read_all({crlf_input, chunk}).lines, read_all({lf_input, chunk}).lines) << "reads of " << chunk;
  }
}

TEST(LineReader, HandsOutLinesAcrossManyBlocks) {
  std::string input;
  std::vector<std::string> expected;
  for (int i = 0; i < 100000; ++i) {
    expected.push_back("line " + std::to_string(i));
    input += expected.back() + (i % 2 == 0 ? "\n" : "\r\n");
  }
  EXPECT_EQ(read_all({input, 1 << 20}).lines, expected);
  EXPECT_EQ(read_all({input, 4093}).lines, expected);
}

TEST(LineReader, StopsAtAReadErrorAndSaysSo) {
  MemorySource source{"one\ntwo\nthree\n", 4};
  source.fail_at = 8;
  const ReadOutcome outcome = read_all(source);
  EXPECT_TRUE(outcome.read_failed);
  EXPECT_EQ(outcome.lines, (std::vector<std::string>{"one", "two"}));
}

}  // namespace
