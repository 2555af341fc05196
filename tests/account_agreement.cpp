#include "account_agreement.h"

#include <sstream>

namespace {

ReferenceOccurrence reference_occurrence(const Occurrence& occurrence) {
  ReferenceOccurrence reference;
  reference.line = occurrence.line;
  reference.column = static_cast<std::uint32_t>(occurrence.column);
  reference.earlier_line = occurrence.earlier_line;
  reference.cheat_line = occurrence.cheat_line;
  reference.action_form = std::string(action_form_name(occurrence.action_form));
  reference.cause = std::string(not_created_cause_name(occurrence.cause));
  reference.hidden_form = std::string(line_form_name(occurrence.hidden_form));
  reference.taken_to_line_end = occurrence.taken_to_line_end;
  reference.text.assign(occurrence.text, occurrence.text_length);
  reference.text_cut = occurrence.text_cut;
  return reference;
}

std::string shown(const ReferenceOccurrence& occurrence) {
  std::ostringstream out;
  out << occurrence.line << ':' << occurrence.column << " earlier " << occurrence.earlier_line << " cheat "
      << occurrence.cheat_line << " form " << occurrence.action_form << " cause "
      << occurrence.cause << " hidden " << occurrence.hidden_form << " to end " << occurrence.taken_to_line_end
      << " cut " << occurrence.text_cut << " text [" << occurrence.text << ']';
  return out.str();
}

void compare(std::ostringstream& out, const char* name, std::uint64_t real, std::uint64_t expected) {
  if (real != expected) {
    out << name << ": " << real << ", reference " << expected << "\n";
  }
}

}  // namespace

ReferenceAccount reference_form(const AccountResult& account) {
  ReferenceAccount reference;
  reference.outcome = std::string(outcome_name(account.outcome));
  reference.lines = account.lines;
  reference.sections = account.sections;
  reference.files = files_written(account);
  reference.cheats = account.cheats;
  reference.cheats_before_section = account.cheats_before_section;
  reference.run_script_actions = account.run_script_actions;
  reference.pairs = account.pairs;
  if (account.ended_at_mark) {
    reference.end_mark_offset = account.end_mark_offset;
  }
  for (const FindingFacts& facts : finding_facts_table) {
    const FindingRecord& record = finding(account, facts.kind);
    if (record.count == 0) {
      continue;
    }
    ReferenceFinding& found = reference.findings[std::string(facts.name)];
    found.count = record.count;
    for (std::uint64_t index = 0; index < record.count && index < occurrences_kept; ++index) {
      found.first.push_back(reference_occurrence(record.first[index]));
    }
  }
  return reference;
}

std::string first_difference(const ReferenceAccount& real, const ReferenceAccount& expected) {
  std::ostringstream out;
  if (real.outcome != expected.outcome) {
    out << "outcome: " << real.outcome << ", reference " << expected.outcome << "\n";
  }
  compare(out, "lines", real.lines, expected.lines);
  compare(out, "sections", real.sections, expected.sections);
  compare(out, "files", real.files, expected.files);
  compare(out, "cheats", real.cheats, expected.cheats);
  compare(out, "cheats_before_section", real.cheats_before_section, expected.cheats_before_section);
  compare(out, "run_script_actions", real.run_script_actions, expected.run_script_actions);
  compare(out, "pairs", real.pairs, expected.pairs);
  if (real.end_mark_offset != expected.end_mark_offset) {
    out << "end_mark_offset: " << real.end_mark_offset.value_or(~0ULL) << ", reference "
        << expected.end_mark_offset.value_or(~0ULL) << "\n";
  }
  std::map<std::string, ReferenceFinding> kinds = real.findings;
  kinds.insert(expected.findings.begin(), expected.findings.end());
  for (const auto& [kind, unused] : kinds) {
    const auto in_real = real.findings.find(kind);
    const auto in_expected = expected.findings.find(kind);
    const ReferenceFinding none;
    const ReferenceFinding& found = in_real == real.findings.end() ? none : in_real->second;
    const ReferenceFinding& wanted = in_expected == expected.findings.end() ? none : in_expected->second;
    if (found.count != wanted.count) {
      out << kind << ": " << found.count << ", reference " << wanted.count << "\n";
    }
    for (std::size_t index = 0; index < found.first.size() || index < wanted.first.size(); ++index) {
      const ReferenceOccurrence empty;
      const ReferenceOccurrence& one = index < found.first.size() ? found.first[index] : empty;
      const ReferenceOccurrence& other = index < wanted.first.size() ? wanted.first[index] : empty;
      if (!(one == other)) {
        out << kind << " #" << index + 1 << ": " << shown(one) << "\n  reference " << shown(other) << "\n";
      }
    }
  }
  return out.str();
}
