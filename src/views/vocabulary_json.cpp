/*
 * Writes one JSON object of the core's names: the output folder first, then one array of names
 * from each table, in that table's order.
 */
#include "vocabulary_json.h"

#include <string_view>

#include "account.h"
#include "not_created_cause.h"
#include "vocabulary.h"
#include "windows_names.h"

namespace {

// The names are the core's own: plain ASCII words, nothing to escape.
void put_names(std::string& json, std::string_view key, const auto& table) {
  // Each list opens with a comma, which relies on output_folder being written first; two entries
  // give ,"key":["a","b"].
  json += ",\"";
  json += key;
  json += "\":[";
  bool first = true;
  for (const auto& entry : table) {
    json += first ? "\"" : ",\"";
    json += entry.name;
    json += '"';
    first = false;
  }
  json += ']';
}

}  // namespace

void write_vocabulary_json(std::string& json) {
  json += "{\"output_folder\":\"";
  json += output_folder;
  json += '"';
  put_names(json, "findings", finding_facts_table);
  put_names(json, "causes", not_created_cause_table);
  put_names(json, "outcomes", outcome_table);
  put_names(json, "action_forms", action_form_table);
  put_names(json, "windows_refusals", windows_refusal_table);
  json += '}';
}
