/*
 * Drives the line reader with an in-memory source that hands over input in reads of a chosen size,
 * and collects every line it gives. The lines are compared with fixed tables and with the same
 * rules stated a byte at a time. read_all fixes the call order: take all finished lines, then stop
 * if the input has ended, else make one more read.
 */
#include "line_reader.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Hands the reader the input in blocks of at most `chunk` bytes, so that line
// ends fall across block boundaries; a read fails once `fail_at` bytes have
// been handed over.
struct MemorySource {
  // The whole input; served counts the bytes handed over so far.
  std::string bytes;
  std::size_t chunk = 0;
  std::size_t served = 0;
  // The read fails once served has reached this count; npos means no read fails.
  std::size_t fail_at = std::string::npos;
};

struct ReadOutcome {
  std::vector<std::string> lines;
  bool read_failed = false;
};

// Each call either ends the input, as failed once fail_at is reached, or copies the least of the
// reader's free room, chunk and what is left. With chunk 4 and fail_at 8, "one\n" and "two\n" go
// over, and the third call ends the input as failed.
void feed(LineReader& reader, MemorySource& source) {
  if (source.served >= source.fail_at || source.served == source.bytes.size()) {
    end_input(reader, source.served >= source.fail_at);
    return;
  }
  const std::span<char> space = input_space(reader);
  const std::size_t size = std::min({space.size(), source.chunk, source.bytes.size() - source.served});
  std::copy_n(source.bytes.data() + source.served, size, space.data());
  source.served += size;
  add_input(reader, size);
}

// Taken by value, so each call reads its source from the first byte.
ReadOutcome read_all(MemorySource source) {
  auto reader = std::make_unique<LineReader>();
  start_reading(*reader);
  ReadOutcome outcome;
  std::string_view line;
  for (;;) {
    // Lines are drained before each read and copied into strings at once, so none depends on what
    // the next read does to the reader.
    while (next_line(*reader, line)) {
      outcome.lines.emplace_back(line);
    }
    if (reader->input_ended) {
      break;
    }
    feed(*reader, source);
  }
  outcome.read_failed = reader->read_failed;
  EXPECT_FALSE(next_line(*reader, line)) << "the end of the input is final";
  return outcome;
}

// Tiny reads, reads around the 1023-character piece length, and one large read that holds most
// inputs whole.
const std::size_t chunk_sizes[] = {1, 2, 3, 7, 1023, 1024, 1025, 4096, 1 << 20};

std::string repeat(char c, std::size_t count) { return std::string(count, c); }

// After a piece of 1023 characters, its line end comes next as an empty line: a1023 + "\r\n" gives
// a1023 and "", while a1022 + "\r\n" is a single line.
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

// Line lengths step by 13 up to 2093, so many lines are cut into pieces; CR LF must cut them
// exactly where LF does.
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
  // 4093 is odd, so read boundaries fall at shifting places in the lines.
  EXPECT_EQ(read_all({input, 4093}).lines, expected);
}

TEST(LineReader, StopsAtAReadErrorAndSaysSo) {
  MemorySource source{"one\ntwo\nthree\n", 4};
  source.fail_at = 8;
  const ReadOutcome outcome = read_all(source);
  EXPECT_TRUE(outcome.read_failed);
  EXPECT_EQ(outcome.lines, (std::vector<std::string>{"one", "two"}));
}

// The line-end rules a byte at a time, as they are stated: the reader's
// word-at-a-time scan must give the same lines.
std::vector<std::string> reference_lines(std::string_view input) {
  // Nothing from the first 0x1A on is a line; when there is none, find gives npos and the whole
  // input stays.
  input = input.substr(0, input.find('\x1A'));
  std::vector<std::string> lines;
  std::size_t pos = 0;
  while (pos < input.size()) {
    // A window of max_line_length + 1 bytes is just enough to see the LF behind the longest line.
    const std::size_t feed = input.substr(pos, max_line_length + 1).find('\n');
    if (feed != std::string_view::npos) {
      // feed > 0 keeps a line that is only an LF from looking before its own start.
      const bool carriage_return = feed > 0 && input[pos + feed - 1] == '\r';
      const std::size_t content = carriage_return ? feed - 1 : feed;
      // Only content shorter than max_line_length makes a line. With 1023, 1022 characters and CR
      // LF are one line, but 1023 characters and LF are not.
      if (content < max_line_length) {
        lines.emplace_back(input.substr(pos, content));
        pos += feed + 1;
        continue;
      }
    }
    // Otherwise a piece of up to max_line_length bytes is cut, and an LF or CR LF right behind it
    // becomes an empty line on the next pass.
    const std::size_t piece = std::min(max_line_length, input.size() - pos);
    lines.emplace_back(input.substr(pos, piece));
    pos += piece;
  }
  return lines;
}

// Lines of every length up to 63, then one cut to end `size` bytes in.
std::string filler(std::size_t size) {
  std::string text;
  // No filler line exceeds 63 characters and its LF, so only the event can make a piece. The
  // resize may cut a line, leaving the event mid-line: filler(2) is "\nb".
  for (std::size_t length = 0; text.size() < size; length = (length + 1) % 64) {
    text += std::string(length, static_cast<char>('a' + length % 26)) + "\n";
  }
  text.resize(size);
  return text;
}

// Each way a line can end, placed at each offset of the first chunks of a
// block and around the end of a full block, read whole and in reads that
// cut across it.
TEST(LineReader, EveryLineEndAtEveryOffset) {
  const std::string events[] = {
      "\n", "\r\n", "\r", "\x1A", "\r\x1A",
      std::string(1022, 'p') + "\r\n",  // the longest line with CR LF
      std::string(1023, 'p') + "\n",     // its line feed begins a piece
      std::string(1030, 'p') + "\r\n",  // a piece, then the rest
  };
  // Small offsets are read in sizes around 64 bytes; offsets near block_size are read in a block,
  // a block less one, and one large read.
  const std::size_t block_size = sizeof(LineReader::block);
  std::vector<std::size_t> offsets;
  for (std::size_t offset = 0; offset <= 130; ++offset) {
    offsets.push_back(offset);
  }
  for (std::size_t offset = block_size - 70; offset <= block_size + 3; ++offset) {
    offsets.push_back(offset);
  }
  for (const std::string& event : events) {
    for (const std::size_t offset : offsets) {
      // A CR LF line and a last line without LF follow the event, so whatever comes after it is
      // checked too.
      const std::string input = filler(offset) + event + "after\r\nlast";
      const std::vector<std::string> expected = reference_lines(input);
      const bool near_block_end = offset > 130;
      for (const std::size_t chunk : near_block_end ? std::vector<std::size_t>{block_size, block_size - 1, 1 << 20}
                                                     : std::vector<std::size_t>{1, 7, 63, 64, 65, 1 << 20}) {
        ASSERT_EQ(read_all({input, chunk}).lines, expected)
            << "event of " << event.size() << " bytes at " << offset << ", reads of " << chunk;
      }
    }
  }
}

// Random inputs of short and long lines, every line end and stray CRs and
// 0x1A bytes, against the rules stated a byte at a time.
TEST(LineReader, RandomInputsFollowTheRules) {
  std::mt19937 random(2026);  // NOLINT(cert-msc32-c,cert-msc51-cpp): the same inputs in every run
  const auto below = [&random](unsigned limit) { return static_cast<std::size_t>(random() % limit); };
  for (int round = 0; round < 300; ++round) {
    std::string input;
    for (std::size_t lines = below(60); lines > 0; --lines) {
      // One line in ten has 1000 to 1059 characters, so some are longer than a piece.
      const std::size_t length = below(10) == 0 ? 1000 + below(60) : below(90);
      for (std::size_t i = 0; i < length; ++i) {
        // About one byte in 40 is a stray CR; the rest are printable ASCII from space to tilde.
        input += below(40) == 0 ? '\r' : static_cast<char>(' ' + below(95));
      }
      const std::size_t end = below(20);
      // LF ends 9 lines in 20, CR LF 9, a lone CR 1 and 0x1A 1; no line after an 0x1A is ever
      // read.
      input += end < 9 ? "\n" : end < 18 ? "\r\n" : end == 18 ? "\r" : "\x1A";
    }
    const std::vector<std::string> expected = reference_lines(input);
    for (const std::size_t chunk : {std::size_t{1}, std::size_t{13}, std::size_t{64}, std::size_t{1000},
                                    std::size_t{1} << 20}) {
      ASSERT_EQ(read_all({input, chunk}).lines, expected) << "round " << round << ", reads of " << chunk;
    }
  }
}

}  // namespace
