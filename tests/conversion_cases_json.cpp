// Prints the conversion table as JSON, for the web page's tests under node:
//   [{"name": "...", "inputs": ["<hex>", "<hex>"], "tree": {"Cheats/S.dat": "<hex>", ...}}, ...]
// and, given the argument "accounts", the account table:
//   [{"name": "...", "inputs": [...], "exit_status": 0, "lines": 4, ..., "findings":
//     {"section_replaced": {"count": 2, "line": 3, "text": "<hex>", "earlier_line": 1, "cause": "none", "text_cut": false}, ...}}, ...]
// and, given the argument "shown_bytes", the characters and byte strings of
// the tests of shown bytes:
//   {"code_points": [{"code_point": 8232, "utf16": [8232], "bytes": "e280a8", "shown_as": "escaped"}, ...],
//    "byte_strings": [{"bytes": "<hex>", "shown": "<hex>", "utf8": true, "wtf8": true}, ...]}
// The inputs are the case's input with LF and with CR LF line ends; every byte
// is written as two hexadecimal digits, so that NUL, CR and non-UTF-8 bytes
// cross into JavaScript unchanged.
#include <cstdio>
#include <string>
#include <string_view>

#include "account_cases.h"
#include "conversion_cases.h"
#include "shown_bytes_cases.h"

namespace {

std::string hex(std::string_view bytes) {
  static constexpr char digits[] = "0123456789abcdef";
  std::string text;
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    text += digits[byte >> 4];
    text += digits[byte & 0xF];
  }
  return text;
}

std::string inputs(const std::string& input) {
  return "[\"" + hex(input) + "\", \"" + hex(with_crlf(input)) + "\"]";
}

std::string account_table() {
  std::string json = "[";
  for (const AccountCase& c : account_cases()) {
    json += json.size() > 1 ? ",\n" : "\n";
    json += "{\"name\": \"" + std::string(c.name) + "\", \"inputs\": " + inputs(c.input) +
            ", \"exit_status\": " + std::to_string(c.exit_status) + ", \"lines\": " + std::to_string(c.lines) +
            ", \"sections\": " + std::to_string(c.sections) + ", \"files\": " + std::to_string(c.files) +
            ", \"cheats\": " + std::to_string(c.cheats) +
            ", \"cheats_before_section\": " + std::to_string(c.cheats_before_section) +
            ", \"run_script_actions\": " + std::to_string(c.run_script_actions) +
            ", \"pairs\": " + std::to_string(c.pairs) + ", \"findings\": {";
    const char* comma = "";
    for (const ExpectedFinding& found : c.findings) {
      json += std::string(comma) + "\"" + std::string(finding_name(found.kind)) +
              "\": {\"count\": " + std::to_string(found.count) +
              ", \"line\": " + std::to_string(found.first_line) + ", \"text\": \"" + hex(found.first_text) +
              "\", \"earlier_line\": " + std::to_string(found.earlier_line) +
              ", \"cause\": \"" + std::string(not_created_cause_name(found.cause)) +
              "\", \"text_cut\": " + (found.text_cut ? "true" : "false") + "}";
      comma = ", ";
    }
    json += "}}";
  }
  return json + "\n]\n";
}

std::string shown_bytes_table() {
  std::string json = "{\"code_points\": [";
  const char* comma = "\n";
  for (const CodePointCase& c : code_point_cases()) {
    json += std::string(comma) + "{\"code_point\": " + std::to_string(c.code_point) + ", \"utf16\": [";
    for (std::size_t unit = 0; unit < c.utf16.size(); ++unit) {
      json += (unit == 0 ? "" : ", ") + std::to_string(static_cast<unsigned>(c.utf16[unit]));
    }
    json += "], \"bytes\": \"" + hex(c.utf8) + "\", \"shown_as\": \"" + std::string(shown_as_name(c.shown_as)) + "\"}";
    comma = ",\n";
  }
  json += "\n], \"byte_strings\": [";
  comma = "\n";
  for (const ByteStringCase& c : byte_string_cases()) {
    json += std::string(comma) + "{\"bytes\": \"" + hex(c.bytes) + "\", \"shown\": \"" + hex(c.shown) +
            "\", \"utf8\": " + (c.utf8 ? "true" : "false") + ", \"wtf8\": " + (c.wtf8 ? "true" : "false") + "}";
    comma = ",\n";
  }
  return json + "\n]}\n";
}

}  // namespace

int main(int argument_count, char** arguments) {
  if (argument_count > 1 && std::string_view(arguments[1]) == "shown_bytes") {
    const std::string json = shown_bytes_table();
    return std::fwrite(json.data(), 1, json.size(), stdout) == json.size() ? 0 : 1;
  }
  if (argument_count > 1 && std::string_view(arguments[1]) == "accounts") {
    const std::string json = account_table();
    return std::fwrite(json.data(), 1, json.size(), stdout) == json.size() ? 0 : 1;
  }
  std::string json = "[";
  for (const ConversionCase& c : conversion_cases()) {
    json += json.size() > 1 ? ",\n" : "\n";
    json += "{\"name\": \"" + std::string(c.name) + "\", \"inputs\": " + inputs(c.input) + ", \"tree\": {";
    const char* comma = "";
    for (const auto& [path, content] : expected_tree(c.dat_files)) {
      json += std::string(comma) + "\"" + hex(path) + "\": \"" + hex(content) + "\"";
      comma = ", ";
    }
    json += "}}";
  }
  json += "\n]\n";
  return std::fwrite(json.data(), 1, json.size(), stdout) == json.size() ? 0 : 1;
}
