// The web page's entry, in place of main: the page's worker starts a
// conversion for each file of a batch and hands it the file a slice at a
// time, as the browser reads it, writing each slice straight into the
// conversion's input space. What the conversion writes and prints reaches
// the worker through the platform layer (platform_web.cpp).
#include <emscripten.h>

#include <cstddef>
#include <cstdint>
#include <span>

#include "conversion.h"
#include "conversion_account.h"
#include "crc32.h"

namespace {

// One at a time, in static storage.
Conversion conversion;
ConversionAccount account;
// The input's name as messages show it, NUL-terminated, written by the worker.
char input_name[4096];

bool has_ended(ConversionStatus status) { return status != ConversionStatus::more_input; }

// The account as JSON, once a conversion has ended. A line's bytes go into
// strings one character per byte (U+0000 to U+00FF): the page decodes them
// as the UTF-8 they may be, and shows what is not.
class JsonWriter {
 public:
  void text(std::string_view text) {
    for (const char byte : text) {
      put(byte);
    }
  }
  void number(std::uint64_t number) {
    char digits[20];
    std::size_t count = 0;
    do {
      digits[count++] = static_cast<char>('0' + number % 10);
      number /= 10;
    } while (number != 0);
    while (count > 0) {
      put(digits[--count]);
    }
  }
  void bytes_as_string(std::string_view bytes) {
    put('"');
    for (const char byte : bytes) {
      const auto code = static_cast<unsigned char>(byte);
      if (code < 0x20 || code >= 0x7F || byte == '"' || byte == '\\') {
        constexpr char hex[] = "0123456789abcdef";
        text("\\u00");
        put(hex[code >> 4]);
        put(hex[code & 15]);
      } else {
        put(byte);
      }
    }
    put('"');
  }
  void field(std::string_view name, std::uint64_t value) {
    text(name);
    number(value);
  }
  void clear() { used = 0; }
  std::size_t length() const { return used; }
  const char* data() const { return out; }

 private:
  void put(char byte) {
    if (used < sizeof out) {
      out[used++] = byte;
    }
  }
  // Eleven kinds, three lines each of at most 100 bytes, six characters a byte.
  char out[64 * 1024] = {};
  std::size_t used = 0;
};

JsonWriter account_json;

void write_occurrence(JsonWriter& json, const Occurrence& occurrence) {
  json.field("{\"line\":", occurrence.line);
  json.field(",\"earlier_line\":", occurrence.earlier_line);
  json.field(",\"refusal\":", static_cast<std::uint64_t>(occurrence.refusal));
  json.text(",\"text\":");
  json.bytes_as_string(std::string_view(occurrence.text, occurrence.text_length));
  json.text("}");
}

void write_account(JsonWriter& json, const ConversionAccount& kept) {
  json.field("{\"lines\":", kept.lines);
  json.field(",\"sections\":", kept.sections);
  json.field(",\"files\":", files_written(kept));
  json.field(",\"cheats\":", kept.cheats);
  json.field(",\"run_script_actions\":", kept.run_script_actions);
  json.field(",\"pairs\":", kept.pairs);
  json.field(",\"end_mark_offset\":", kept.end_mark_offset);
  json.text(kept.names_unchecked ? ",\"names_unchecked\":true" : ",\"names_unchecked\":false");
  json.text(",\"findings\":[");
  for (std::size_t kind = 0; kind < finding_kinds; ++kind) {
    const FindingRecord& record = kept.findings[kind];
    json.field(kind == 0 ? "{\"count\":" : ",{\"count\":", record.count);
    json.text(",\"first\":[");
    for (std::size_t index = 0; index < occurrences_kept && index < record.count; ++index) {
      if (index > 0) {
        json.text(",");
      }
      write_occurrence(json, record.first[index]);
    }
    json.text("]}");
  }
  json.text("]}");
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE char* web_input_name() { return input_name; }
EMSCRIPTEN_KEEPALIVE std::size_t web_input_name_capacity() { return sizeof input_name; }

// With the account, which the page always shows; the module's tests may
// convert without it.
EMSCRIPTEN_KEEPALIVE void web_start(bool with_account) {
  start_conversion(conversion, input_name, with_account ? &account : nullptr);
}

// Where the next slice goes, and how much of it fits: both answer at any
// time, in any order.
EMSCRIPTEN_KEEPALIVE char* web_input_space() { return input_space(conversion).data(); }
EMSCRIPTEN_KEEPALIVE std::size_t web_input_room() { return input_space(conversion).size(); }

// Each answers whether the conversion has ended: it may end before its
// input does (0x1A, an error). web_exit_status then tells how.
EMSCRIPTEN_KEEPALIVE bool web_add_input(std::size_t count) { return has_ended(add_input(conversion, count)); }
EMSCRIPTEN_KEEPALIVE bool web_finish_input(bool read_failed) {
  return has_ended(finish_input(conversion, read_failed ? InputEnd::read_failed : InputEnd::complete));
}
EMSCRIPTEN_KEEPALIVE int web_exit_status() { return exit_status(conversion.status); }

// The account of the conversion that ended last, as JSON: web_account_json
// writes it, and answers where it starts; web_account_json_length its length.
EMSCRIPTEN_KEEPALIVE const char* web_account_json() {
  account_json.clear();
  write_account(account_json, account);
  return account_json.data();
}
EMSCRIPTEN_KEEPALIVE std::size_t web_account_json_length() { return account_json.length(); }

// The line being handled, for the platform layer's calls made while a
// separator's file is created.
EMSCRIPTEN_KEEPALIVE double web_account_line() { return static_cast<double>(account.lines); }

// The CRC-32 of a zip entry, `crc` the value of the bytes before these (0 at
// the start): the worker takes it on each write, while the bytes are in
// this module's memory.
EMSCRIPTEN_KEEPALIVE std::uint32_t web_crc32(std::uint32_t crc, const unsigned char* bytes, std::size_t size) {
  return crc32_update(crc, bytes, size);
}

}  // extern "C"
