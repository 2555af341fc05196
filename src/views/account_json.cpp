#include "account_json.h"

#include <cstdint>
#include <string_view>

#include "decimal_text.h"
#include "shown_bytes.h"

namespace {

void put_bytes_as_string(std::string& json, std::string_view bytes) {
  constexpr char hex[] = "0123456789abcdef";
  json += '"';
  for (const char byte : bytes) {
    const auto code = static_cast<unsigned char>(byte);
    if (code < 0x20 || code >= 0x7F || byte == '"' || byte == '\\') {
      json += "\\u00";
      json += hex[code >> 4];
      json += hex[code & 15];
    } else {
      json += byte;
    }
  }
  json += '"';
}

// UTF-8 text, as it stands but for what JSON escapes.
void put_text_as_string(std::string& json, std::string_view text) {
  // append_shown_bytes has already turned control characters and undecodable bytes into \x text,
  // so only the quote and backslash are left for JSON to escape.
  json += '"';
  for (const char byte : text) {
    if (byte == '"' || byte == '\\') {
      json += '\\';
    }
    json += byte;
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

// The name goes in unescaped, so it suits only the fixed names from the tables.
void put_name(std::string& json, std::string_view name) {
  json += '"';
  json += name;
  json += '"';
}

void put_boolean(std::string& json, std::string_view name, bool value) {
  put_key(json, name);
  json += value ? "true" : "false";
}

void put_occurrence(std::string& json, const Occurrence& occurrence) {
  json += '{';
  put_field(json, "line", occurrence.line, true);
  put_field(json, "column", occurrence.column);
  put_field(json, "earlier_line", occurrence.earlier_line);
  put_field(json, "cheat_line", occurrence.cheat_line);
  put_key(json, "action_form");
  put_name(json, action_form_name(occurrence.action_form));
  put_key(json, "cause");
  put_name(json, not_created_cause_name(occurrence.cause));
  put_key(json, "hidden_form");
  put_name(json, line_form_name(occurrence.hidden_form));
  put_boolean(json, "taken_to_line_end", occurrence.taken_to_line_end);
  const std::string_view text(occurrence.text, occurrence.text_length);
  put_key(json, "text");
  put_bytes_as_string(json, text);
  put_boolean(json, "text_cut", occurrence.text_cut);
  std::string shown;
  append_shown_bytes(shown, text);
  // The cut mark goes only on the shown text; text stays as exactly the bytes kept.
  if (occurrence.text_cut) {
    shown += cut_mark;
  }
  put_key(json, "shown");
  put_text_as_string(json, shown);
  json += '}';
}

void put_finding(std::string& json, const FindingFacts& facts, const FindingRecord& record) {
  json += '{';
  put_key(json, "severity", true);
  put_name(json, severity_name(facts.severity));
  put_boolean(json, "needs_look", facts.needs_look);
  put_key(json, "scope");
  put_name(json, scope_name(facts.scope));
  put_field(json, "count", record.count);
  put_key(json, "first");
  json += '[';
  // Lists the smaller of count and occurrences_kept, so a finding counted more often than kept
  // shows only its first occurrences.
  for (std::size_t index = 0; index < occurrences_kept && index < record.count; ++index) {
    if (index > 0) {
      json += ',';
    }
    put_occurrence(json, record.first[index]);
  }
  json += "]}";
}

// The limits the findings speak of, so that a reader need not know them.
void put_limits(std::string& json) {
  put_key(json, "limits");
  json += '{';
  put_field(json, "line_piece", max_line_length, true);
  put_field(json, "action_window_start", action_window_start);
  put_field(json, "action_skipped", action_skipped_characters);
  put_field(json, "action_window", action_window_size);
  put_field(json, "occurrences_kept", occurrences_kept);
  put_field(json, "occurrence_text", occurrence_text_size);
  put_field(json, "web_page_start", web_page_start_limit);
  json += '}';
}

}  // namespace

void write_account_json(const AccountResult& account, std::string& json) {
  json += '{';
  put_key(json, "outcome", true);
  put_name(json, outcome_name(account.outcome));
  put_field(json, "lines", account.lines);
  put_field(json, "sections", account.sections);
  put_field(json, "files", files_written(account));
  put_field(json, "cheats", account.cheats);
  put_field(json, "cheats_before_section", account.cheats_before_section);
  put_field(json, "run_script_actions", account.run_script_actions);
  put_field(json, "pairs", account.pairs);
  put_field(json, "cheats_kept", account.cheats_kept);
  put_field(json, "pairs_kept", account.pairs_kept);
  put_key(json, "end_mark_offset");
  if (account.ended_at_mark) {
    append_decimal(json, account.end_mark_offset);
  } else {
    json += "null";
  }
  put_boolean(json, "names_unchecked", account.names_unchecked);
  put_key(json, "stopped_at");
  // A stop_line of 0 stands for no stop and is written as null.
  if (account.stop_line != 0) {
    json += '{';
    put_field(json, "line", account.stop_line, true);
    put_field(json, "column", account.stop_column);
    json += '}';
  } else {
    json += "null";
  }
  put_limits(json);
  put_key(json, "unwritten_file");
  // Only the output_not_written outcome gives a path; every other outcome writes null.
  if (account.outcome == Outcome::output_not_written) {
    json += '{';
    put_key(json, "path", true);
    put_bytes_as_string(json, account.unwritten_file);
    put_field(json, "section_line", account.unwritten_file_section);
    json += '}';
  } else {
    json += "null";
  }
  put_key(json, "findings");
  json += '{';
  for (const FindingFacts& facts : finding_facts_table) {
    // The entry whose kind is the value-initialized Finding is written without a comma, so it has
    // to be the table's first entry for the object to stay well formed.
    put_key(json, facts.name, facts.kind == Finding{});
    put_finding(json, facts, finding(account, facts.kind));
  }
  json += "}}";
}
