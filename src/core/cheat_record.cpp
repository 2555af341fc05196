#include "cheat_record.h"

#include <cstdint>
#include <cstring>

#include "line_form.h"
#include "numbers.h"

std::string_view cheat_description(std::string_view line_text) {
  const std::string_view rest = line_text.substr(cheat_prefix.size());
  std::size_t end = rest.find(cheat_terminator);
  if (end == std::string_view::npos) {
    end = rest.find('"');  // a self-closing cheat, or none at all: the whole rest
  }
  return rest.substr(0, end);
}

// Copies a text whose length the compiler knows, so that it needs no call.
template <std::size_t size>
char* put_literal(char* out, const char (&text)[size]) {
  std::memcpy(out, text, size - 1);
  return out + size - 1;
}

void start_cheat(ConversionState& state, std::string_view line_text, LineResult& result) {
  const std::string_view description = cheat_description(line_text);
  const std::string_view behind = line_text.substr(cheat_prefix.size() + description.size());
  result.terminator_closed = behind.starts_with(cheat_terminator);
  result.taken_to_line_end = behind.empty();
  OutputFile& file = state.output_file;
  if (!is_open(file)) {
    return;
  }
  char* out = reserve_output(file, max_decimal_length + description.size() + 32);
  *out++ = '[';
  out += format_decimal(state.cheat_number, out);
  out = put_literal(out, "]\r\nName=");
  std::memcpy(out, description.data(), description.size());
  out = put_literal(out + description.size(), "\r\n0=Off\r\n");
  end_output(file, out);
}

void start_run_script(ConversionState& state) {
  state.in_run_script = true;
  state.first_pair_written = false;
}

namespace {

// A number can run past the window only where a digit of it is the
// window's last character, a digit or what a number follows stands before
// that, and a hex digit (or the "x" of an "0x") follows ("ABC=12</a" then
// "ction" is no such number). One branch, almost never taken: a branch on
// each byte, mixed as windows are, was mispredicted often enough to slow
// the whole loop (docs/speed.md).
bool may_run_past_window(std::string_view line_text) {
  constexpr std::size_t behind_window = action_window_start + action_window_size;
  const auto byte = [line_text](std::size_t at) { return static_cast<unsigned char>(line_text[at]); };
  return line_text.size() > behind_window &&
         (behind_window_table[byte(behind_window)] & hex_digit_table[byte(behind_window - 1)] &
          before_last_digit_table[byte(behind_window - 2)]) != 0;
}

}  // namespace

// An action that does not give both numbers writes nothing: repeating an
// earlier action's address or value would make a wrong cheat.
void add_action(ConversionState& state, std::string_view line_text, LineResult& result) {
  OutputFile& file = state.output_file;
  if (!state.in_run_script || !is_open(file) || line_text.size() < action_window_start) {
    return;
  }
  char* out = reserve_output(file, hex_pair_room + 8);
  // The pair goes behind the place of its prefix, which is written once the
  // pair is known to count.
  char* pair = out + (state.first_pair_written ? 1 : 5);
  const std::size_t pair_length = write_hex_pair(line_text.substr(action_window_start), pair);
  if (pair_length == 0) {
    return;
  }
  if (state.first_pair_written) {
    put_literal(out, ",");
  } else {
    put_literal(out, "1=On,");
  }
  end_output(file, pair + pair_length);
  state.first_pair_written = true;
  result.pair_written = true;
  if (result.for_account && may_run_past_window(line_text)) [[unlikely]] {
    result.pair_may_be_cut = true;
  }
}

void end_script(ConversionState& state) {
  if (is_open(state.output_file)) {
    put_text(state.output_file, "\r\n\r\n");
  }
  state.in_run_script = false;
}

// The count wraps like the 32-bit integer it is, rather than overflowing.
void end_cheat(ConversionState& state) {
  state.cheat_number = static_cast<std::int32_t>(static_cast<std::uint32_t>(state.cheat_number) + 1U);
}
