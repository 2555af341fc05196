// The inner pieces of the conversion, timed one by one.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "line_reader.h"
#include "numbers.h"
#include "run.h"

namespace {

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
  while (input.size() < (8U << 20)) {
    for (const std::string& line : sample_lines) {
      input += line + "\r\n";
    }
  }
  return input;
}

struct Memory {
  const std::string* bytes;
  std::size_t served;
};

long read_memory(void* source, char* into, std::size_t capacity) {
  auto& memory = *static_cast<Memory*>(source);
  const std::size_t size = std::min(capacity, memory.bytes->size() - memory.served);
  std::memcpy(into, memory.bytes->data() + memory.served, size);
  memory.served += size;
  return static_cast<long>(size);
}

void LineSplitting(benchmark::State& state) {
  const std::string input = sample_input();
  auto reader = std::make_unique<LineReader>();
  for (auto _ : state) {
    Memory memory{&input, 0};
    start_reading(*reader, read_memory, &memory);
    std::string_view line;
    std::size_t lines = 0;
    while (next_line(*reader, line)) {
      ++lines;
    }
    benchmark::DoNotOptimize(lines);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * input.size()));
}
BENCHMARK(LineSplitting);

void PrefixDispatch(benchmark::State& state) {
  std::vector<std::string_view> texts;
  for (const std::string& line : sample_lines) {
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
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * 4));
}
BENCHMARK(ActionPairs);

void HexWriting(benchmark::State& state) {
  char digits[max_hex_length];
  std::uint32_t number = 0x1F0123;
  for (auto _ : state) {
    benchmark::DoNotOptimize(format_hex(number, digits));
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
    number = (number + 7) % 5000;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(DecimalWriting);

}  // namespace

BENCHMARK_MAIN();
