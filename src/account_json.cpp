/*
 * Builds the account's JSON document by appending to one string. write_account_json writes the
 * top-level fields in a fixed order, then a "findings" object with one entry for each finding
 * kind, each holding its count and its kept occurrences. The helpers add a key with or without its
 * leading comma, a decimal number, a bare name, or a byte string. A byte string comes out escaped
 * wherever a byte is not printable ASCII, so the document stays ASCII whatever the input's lines
 * hold.
 */
#include "account_json.h"

#include <cstdint>
#include <string_view>

#include "decimal_text.h"

namespace {

void put_bytes_as_string(std::string& json, std::string_view bytes) {
  constexpr char hex[] = "0123456789abcdef";
  json += '"';
  for (const char byte : bytes) {
    const auto code = static_cast<unsigned char>(byte);
    if (code < 0x20 || code >= 0x7F || byte == '"' || byte == '\\') {
      json += "\\u00";
      // The high nibble comes first, then the low one: code 0x1A gives the digits '1' and 'a'.
      json += hex[code >> 4];
      json += hex[code & 15];
    } else {
      json += byte;
    }
  }
  json += '"';
}

// `,"name":` before a value; no comma before an object's first.
void put_key(std::string& json, std::string_view name, bool first = false) {
  json += first ? "\"" : ",\"";
  json += name;
  json += "\":";
}

void put_field(std::string& json, std::string_view name, std::uint64_t value, bool first = false) {
  put_key(json, name, first);
  append_decimal(json, value);
}

// Used here for the names the core gives outcomes and refusals. They go in between quotes as they
// stand, without escaping.
void put_name(std::string& json, std::string_view name) {
  json += '"';
  json += name;
  json += '"';
}

void put_occurrence(std::string& json, const Occurrence& occurrence) {
  json += '{';
  put_field(json, "line", occurrence.line, true);
  put_field(json, "earlier_line", occurrence.earlier_line);
  put_key(json, "refusal");
  put_name(json, name_refusal_name(occurrence.refusal));
  put_key(json, "text");
  put_bytes_as_string(json, std::string_view(occurrence.text, occurrence.text_length));
  json += '}';
}

void put_finding(std::string& json, const FindingRecord& record) {
  json += '{';
  put_field(json, "count", record.count, true);
  put_key(json, "first");
  json += '[';
  // The loop stops at the smaller of the two bounds. A count of 0 gives an empty array; a count
  // above occurrences_kept shows only the kept ones, while "count" still tells how many there were
  // in all.
  for (std::size_t index = 0; index < occurrences_kept && index < record.count; ++index) {
    if (index > 0) {
      json += ',';
    }
    put_occurrence(json, record.first[index]);
  }
  json += "]}";
}

}  // namespace

void write_account_json(const ConversionAccount& account, std::string& json) {
  json += '{';
  put_key(json, "outcome", true);
  put_name(json, outcome_name(account.outcome));
  put_field(json, "lines", account.lines);
  put_field(json, "sections", account.sections);
  // Taken from files_written(account) rather than from a stored field.
  put_field(json, "files", files_written(account));
  put_field(json, "cheats", account.cheats);
  put_field(json, "run_script_actions", account.run_script_actions);
  put_field(json, "pairs", account.pairs);
  put_field(json, "end_mark_offset", account.end_mark_offset);
  put_key(json, "names_unchecked");
  json += account.names_unchecked ? "true" : "false";
  put_key(json, "findings");
  json += '{';
  // Kinds are walked by index and cast to Finding, so each kind appears once, in enum order. Only
  // index 0 goes without a leading comma.
  for (std::size_t index = 0; index < finding_kinds; ++index) {
    const auto kind = static_cast<Finding>(index);
    put_key(json, finding_name(kind), index == 0);
    put_finding(json, finding(account, kind));
  }
  json += "}}";
}
