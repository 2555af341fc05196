// The web page's entry, in place of main: the page's worker starts a
// conversion for each file of a batch and hands it the file a slice at a
// time, as the browser reads it, writing each slice straight into the
// conversion's input space. What the conversion writes and prints reaches
// the worker through the platform layer (platform_web.cpp).
#include <emscripten.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "conversion.h"
#include "account_json.h"
#include "conversion_account.h"
#include "platform_web.h"
#include "shown_bytes.h"
#include "vocabulary_json.h"

namespace {

// One at a time, in static storage.
Conversion conversion;
constinit ConversionAccount account;
// The input's name as messages show it, NUL-terminated, written by the worker.
char input_name[4096];

bool has_ended(ConversionStatus status) { return status != ConversionStatus::more_input; }

// The account's JSON, written anew for each conversion that asks for it.
std::string account_json;

// What the conversion under way has read so far, for the platform layer to
// tell of each file it opens and closes.
platform::ReadSoFar read_so_far() {
  return {account.lines, account.sections, account.cheats, idle_cheats_so_far(account)};
}

// The core's names (vocabulary_json.h), written once.
std::string vocabulary_json;

// Bytes to be shown, and as they are shown: only the module's tests ask.
std::string bytes_to_show;
std::string shown;

}  // namespace

extern "C" {

// The core's names as JSON: web_vocabulary_json answers where it starts,
// web_vocabulary_json_length its length.
EMSCRIPTEN_KEEPALIVE const char* web_vocabulary_json() {
  if (vocabulary_json.empty()) {
    write_vocabulary_json(vocabulary_json);
  }
  return vocabulary_json.data();
}
EMSCRIPTEN_KEEPALIVE std::size_t web_vocabulary_json_length() { return vocabulary_json.length(); }

EMSCRIPTEN_KEEPALIVE char* web_input_name() { return input_name; }
EMSCRIPTEN_KEEPALIVE std::size_t web_input_name_capacity() { return sizeof input_name; }

// With the account, which the page always shows; the module's tests may
// convert without it.
EMSCRIPTEN_KEEPALIVE void web_start(bool with_account) {
  start_conversion(conversion, input_name, with_account ? &account : nullptr);
  platform::set_read_so_far(with_account ? read_so_far : nullptr);
}

// Where the next slice goes, and how much of it fits: both answer at any
// time, in any order, and the second costs nothing.
EMSCRIPTEN_KEEPALIVE char* web_input_space() { return input_space(conversion).data(); }
EMSCRIPTEN_KEEPALIVE std::size_t web_input_room() { return input_space(conversion).size(); }

// Each answers whether the conversion has ended: it may end before its
// input does (0x1A, an error). web_exit_status then tells how.
EMSCRIPTEN_KEEPALIVE bool web_add_input(std::size_t count) { return has_ended(add_input(conversion, count)); }
EMSCRIPTEN_KEEPALIVE bool web_finish_input(bool read_failed) {
  return has_ended(finish_input(conversion, read_failed ? InputEnd::read_failed : InputEnd::complete));
}
// The input could not be opened: its first slice could not be read. Ends
// the conversion with the message and status the program gives for it.
EMSCRIPTEN_KEEPALIVE bool web_input_not_opened() { return has_ended(finish_input(conversion, InputEnd::not_opened)); }
EMSCRIPTEN_KEEPALIVE int web_exit_status() { return exit_status(conversion_status(conversion)); }

// The account of the conversion that ended last, as JSON: web_account_json
// writes it, and answers where it starts; web_account_json_length its length.
EMSCRIPTEN_KEEPALIVE const char* web_account_json() {
  account_json.clear();
  write_account_json(account, account_json);
  return account_json.data();
}
EMSCRIPTEN_KEEPALIVE std::size_t web_account_json_length() { return account_json.length(); }

// What the conversion under way has read so far, for the page's progress
// and, after Stop, when no account will come: counted as the platform
// layer counts it for each file it closes, by the one function.
EMSCRIPTEN_KEEPALIVE double web_read_lines() { return static_cast<double>(read_so_far().lines); }
EMSCRIPTEN_KEEPALIVE double web_read_sections() { return static_cast<double>(read_so_far().sections); }
EMSCRIPTEN_KEEPALIVE double web_read_cheats() { return static_cast<double>(read_so_far().cheats); }

// The core's way of showing bytes (shown_bytes.h), which the page's own
// (web/shown_bytes.js) must match: web_bytes_to_show(size) answers where
// `size` bytes go; web_shown_bytes shows them, and answers where the shown
// text starts; web_shown_bytes_length its length.
EMSCRIPTEN_KEEPALIVE char* web_bytes_to_show(std::size_t size) {
  bytes_to_show.resize(size);
  return bytes_to_show.data();
}
EMSCRIPTEN_KEEPALIVE const char* web_shown_bytes() {
  shown.clear();
  append_shown_bytes(shown, bytes_to_show);
  return shown.data();
}
EMSCRIPTEN_KEEPALIVE std::size_t web_shown_bytes_length() { return shown.length(); }

}  // extern "C"
