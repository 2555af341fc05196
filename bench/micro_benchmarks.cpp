// The inner pieces of the conversion, timed one by one.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "line_reader.h"
#include "numbers.h"
#include "conversion.h"
#include "line_form.h"

namespace {

// Indented lines of the kinds a cheat file holds, among them a comment line and a section
// separator; sample_input ends each with CR LF.
const std::vector<std::string> sample_lines = {
    "\t\t<cheat desc=\"Infinite Lives for Player One\">",
    "\t\t\t<script state=\"run\">",
    "\t\t\t\t<action>cpu0=pb@1F0123=05</action>",
    "\t\t\t\t<action>cpu0=pb@C0DE=FF</action>",
    "\t\t\t</script>",
    "\t\t</cheat>",
    "\t\t\t<comment>Works in all regions</comment>",
    "\t<cheat desc=\"-= Game One =-\"/>",
};

std::string sample_input() {
  std::string input;
  // Whole rounds of the lines are appended until the text reaches 8 MiB, so it may run slightly
  // past that size.
  while (input.size() < (8U << 20)) {
    for (const std::string& line : sample_lines) {
      input += line + "\r\n";
    }
  }
  return input;
}

// Feeds the text to the reader as its callers do. It takes every line that is ready, then copies
// as much as input_space offers and passes it to add_input. With nothing left it calls end_input,
// and the loop drains the last line until input_ended is set.
void LineSplitting(benchmark::State& state) {
  const std::string input = sample_input();
  auto reader = std::make_unique<LineReader>();
  for (auto _ : state) {
    // start_reading resets the reader, so each iteration reads the whole text afresh.
    start_reading(*reader);
    std::size_t served = 0;
    std::string_view line;
    std::size_t lines = 0;
    for (;;) {
      while (next_line(*reader, line)) {
        ++lines;
      }
      if (reader->input_ended) {
        break;
      }
      const std::span<char> space = input_space(*reader);
      const std::size_t size = std::min(space.size(), input.size() - served);
      if (size == 0) {
        end_input(*reader, false);
        continue;
      }
      std::memcpy(space.data(), input.data() + served, size);
      served += size;
      add_input(*reader, size);
    }
    benchmark::DoNotOptimize(lines);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * input.size()));
}
BENCHMARK(LineSplitting);

void PrefixDispatch(benchmark::State& state) {
  std::vector<std::string_view> texts;
  for (const std::string& line : sample_lines) {
    // Blanks are skipped before the timed loop, so only classify_line is measured.
    texts.push_back(skip_blanks(line));
  }
  for (auto _ : state) {
    for (const std::string_view text : texts) {
      benchmark::DoNotOptimize(classify_line(text));
    }
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * texts.size()));
}
BENCHMARK(PrefixDispatch);

// An action's window with the rest of its line behind it: the usual ones
// take the copy of their digits, the last two the general reader.
void ActionPairs(benchmark::State& state) {
  const std::string_view texts[] = {"1F0123=05</action>", "00C0DE=FF</action>", "ab=0x3</action>",
                                    "123456=-1</action>"};
  char written[hex_pair_room];
  for (auto _ : state) {
    for (const std::string_view text : texts) {
      benchmark::DoNotOptimize(write_hex_pair(text, written));
    }
  }
  // Four texts per iteration, one item each.
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * 4));
}
BENCHMARK(ActionPairs);

void HexWriting(benchmark::State& state) {
  char digits[max_hex_length];
  std::uint32_t number = 0x1F0123;
  for (auto _ : state) {
    benchmark::DoNotOptimize(format_hex(number, digits));
    // The number changes on every call, so the formatting does not see one value repeated.
    number = number * 2654435761U + 1;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(HexWriting);

void DecimalWriting(benchmark::State& state) {
  char digits[max_decimal_length];
  std::int32_t number = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(format_decimal(number, digits));
    // Steps by 7 through 0 to 4999, wrapping, so 4998 is followed by 5.
    number = (number + 7) % 5000;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(DecimalWriting);

}  // namespace

// Supplies main, which runs the registered benchmarks.
BENCHMARK_MAIN();
