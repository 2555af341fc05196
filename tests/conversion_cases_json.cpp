// Prints the conversion table as JSON, for the web page's tests under node:
//   [{"name": "...", "inputs": ["<hex>", "<hex>"], "tree": {"Cheats/S.dat": "<hex>", ...}}, ...]
// The inputs are the case's input with LF and with CR LF line ends; every byte
// is written as two hexadecimal digits, so that NUL, CR and non-UTF-8 bytes
// cross into JavaScript unchanged.
#include <cstdio>
#include <string>
#include <string_view>

#include "conversion_cases.h"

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

}  // namespace

int main() {
  std::string json = "[";
  for (const ConversionCase& c : conversion_cases()) {
    json += json.size() > 1 ? ",\n" : "\n";
    json += "{\"name\": \"" + std::string(c.name) + "\", \"inputs\": [\"" + hex(c.input) + "\", \"" +
            hex(with_crlf(c.input)) + "\"], \"tree\": {";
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
