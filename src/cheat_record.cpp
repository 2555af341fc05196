#include "cheat_record.h"

#include <cstdint>
#include <cstring>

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

bool start_cheat(ConversionState& state, std::string_view line_text) {
  const std::string_view description = cheat_description(line_text);
  const bool closed = line_text.substr(cheat_prefix.size() + description.size()).starts_with(cheat_terminator);
  OutputFile& file = state.output_file;
  if (!is_open(file)) {
    return closed;
  }
  char* out = reserve_output(file, max_decimal_length + description.size() + 32);
  *out++ = '[';
  out += format_decimal(state.cheat_number, out);
  out = put_literal(out, "]\r\nName=");
  std::memcpy(out, description.data(), description.size());
  out = put_literal(out + description.size(), "\r\n0=Off\r\n");
  end_output(file, out);
  return closed;
}

void start_run_script(ConversionState& state) {
  state.in_run_script = true;
  state.first_pair_written = false;
}

// An action that does not give both numbers writes nothing: repeating an
// earlier action's address or value would make a wrong cheat.
bool add_action(ConversionState& state, std::string_view line_text) {
  OutputFile& file = state.output_file;
  if (!state.in_run_script || !is_open(file) || line_text.size() < action_window_start) {
    return false;
  }
  char* out = reserve_output(file, hex_pair_room + 8);
  // The pair goes behind the place of its prefix, which is written once the
  // pair is known to count.
  char* pair = out + (state.first_pair_written ? 1 : 5);
  const std::size_t pair_length = write_hex_pair(line_text.substr(action_window_start), pair);
  if (pair_length == 0) {
    return false;
  }
  if (state.first_pair_written) {
    put_literal(out, ",");
  } else {
    put_literal(out, "1=On,");
  }
  end_output(file, pair + pair_length);
  state.first_pair_written = true;
  return true;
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
