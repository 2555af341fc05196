/*
 * Turns a conversion's account into the reference account's plain form, with enum values as their
 * names and texts as strings, and lists where two such accounts differ. It also holds an account
 * to what the meaning check found in the written files. `reference_form` feeds `first_difference`,
 * and `comparable_with_meaning` says when `difference_from_meaning` applies. Each comparison
 * writes one line per difference, so an empty string means agreement. Only the first
 * `occurrences_kept` occurrences of a kind can be compared line by line; past that, only counts
 * are.
 */
#include "account_agreement.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <sstream>
#include <vector>

namespace {

// Enum fields become their names, so both accounts compare and print as text. The text is assigned
// by pointer and length, so embedded NUL bytes and bytes past them are kept.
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

// Puts every compared field on one line, so a differing occurrence can be read side by side with
// the reference's.
std::string shown(const ReferenceOccurrence& occurrence) {
  std::ostringstream out;
  out << occurrence.line << ':' << occurrence.column << " earlier " << occurrence.earlier_line << " cheat "
      << occurrence.cheat_line << " form " << occurrence.action_form << " cause "
      << occurrence.cause << " hidden " << occurrence.hidden_form << " to end " << occurrence.taken_to_line_end
      << " cut " << occurrence.text_cut << " text [" << occurrence.text << ']';
  return out.str();
}

// Writes only on a mismatch; equal values add nothing to the output.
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
  reference.cheats_kept = account.cheats_kept;
  reference.pairs_kept = account.pairs_kept;
  // The offset stays unset unless the input ended at a 0x1A, so an offset on one side only counts
  // as a difference.
  if (account.ended_at_mark) {
    reference.end_mark_offset = account.end_mark_offset;
  }
  // Kinds with a zero count get no map entry; `first_difference` treats a missing entry as a
  // default finding.
  for (const FindingFacts& facts : finding_facts_table) {
    const FindingRecord& record = finding(account, facts.kind);
    if (record.count == 0) {
      continue;
    }
    ReferenceFinding& found = reference.findings[std::string(facts.name)];
    found.count = record.count;
    // Copies no more than the account kept. With a count of 5 and `occurrences_kept` of 3, `first`
    // holds 3 occurrences and `count` stays 5.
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
  compare(out, "cheats_kept", real.cheats_kept, expected.cheats_kept);
  compare(out, "pairs_kept", real.pairs_kept, expected.pairs_kept);
  // An unset offset prints as `~0ULL` (18446744073709551615), so both sides always print.
  if (real.end_mark_offset != expected.end_mark_offset) {
    out << "end_mark_offset: " << real.end_mark_offset.value_or(~0ULL) << ", reference "
        << expected.end_mark_offset.value_or(~0ULL) << "\n";
  }
  // Builds the union of kind names from both maps. `insert` skips keys already present, and only
  // the keys are used.
  std::map<std::string, ReferenceFinding> kinds = real.findings;
  kinds.insert(expected.findings.begin(), expected.findings.end());
  for (const auto& [kind, unused] : kinds) {
    const auto in_real = real.findings.find(kind);
    const auto in_expected = expected.findings.find(kind);
    // A kind that one side lacks is compared against this default finding.
    const ReferenceFinding none;
    const ReferenceFinding& found = in_real == real.findings.end() ? none : in_real->second;
    const ReferenceFinding& wanted = in_expected == expected.findings.end() ? none : in_expected->second;
    if (found.count != wanted.count) {
      out << kind << ": " << found.count << ", reference " << wanted.count << "\n";
    }
    // Runs to the longer list; an occurrence one side lacks is shown as a default one. Entries are
    // numbered from 1 in the output.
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

namespace {

// Sorts and drops repeats. For example, {5, 2, 5} becomes {2, 5}.
std::vector<std::uint64_t> sorted_once(std::vector<std::uint64_t> lines) {
  std::sort(lines.begin(), lines.end());
  lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
  return lines;
}

// The lines of a kind's occurrences, less those left out.
std::vector<std::uint64_t> lines_of(const AccountResult& account, Finding kind,
                                    const std::vector<std::uint64_t>& left_out) {
  const FindingRecord& record = finding(account, kind);
  std::vector<std::uint64_t> lines;
  // Reads only the kept occurrences and skips any whose line is in `left_out`; the search is
  // linear.
  for (std::uint64_t index = 0; index < record.count && index < occurrences_kept; ++index) {
    const std::uint64_t line = record.first[index].line;
    if (std::find(left_out.begin(), left_out.end(), line) == left_out.end()) {
      lines.push_back(line);
    }
  }
  return sorted_once(lines);
}

void compare_lines(std::ostringstream& out, const char* what, const std::vector<std::uint64_t>& by_meaning,
                   const std::vector<std::uint64_t>& by_account) {
  if (by_meaning == by_account) {
    return;
  }
  out << what << ": by meaning";
  for (const std::uint64_t line : by_meaning) {
    out << ' ' << line;
  }
  out << "; by the account";
  for (const std::uint64_t line : by_account) {
    out << ' ' << line;
  }
  out << "\n";
}

}  // namespace

bool comparable_with_meaning(const AccountResult& account) {
  return account.outcome == Outcome::converted && finding(account, Finding::section_replaced).count == 0 &&
         finding(account, Finding::line_in_pieces).count == 0;
}

namespace {

// The account keeps a kind's first few lines and counts the rest: those
// the check names are held to the first few and the count. Lines left out
// of the comparison can only be left out of the lines kept, so then the
// account must have kept them all.
void compare_kind(std::ostringstream& out, const char* what, const AccountResult& account, Finding kind,
                  const std::vector<std::uint64_t>& by_meaning, const std::vector<std::uint64_t>& left_out) {
  const std::uint64_t count = finding(account, kind).count;
  if (left_out.empty() || count <= occurrences_kept) {
    const std::vector<std::uint64_t> kept = lines_of(account, kind, left_out);
    // The account keeps only the first few lines, so only that many of the meaning's lines are
    // held to them.
    const auto first = static_cast<std::ptrdiff_t>(std::min<std::size_t>(by_meaning.size(), occurrences_kept));
    compare_lines(out, what, std::vector<std::uint64_t>(by_meaning.begin(), by_meaning.begin() + first), kept);
    // The count is compared only when nothing was left out, because left-out actions are in the
    // account's count but not in the meaning's list.
    if (left_out.empty() && by_meaning.size() != count) {
      out << what << ": " << by_meaning.size() << " by meaning, " << count << " by the account\n";
    }
  }
}

// The kinds that say a cheat's record was changed, and of which cheat
// (cheat_without_pair: the cheat on its own line).
constexpr Finding record_changed[] = {
    Finding::number_past_window, Finding::cheat_start_in_run_script, Finding::run_script_start_in_run_script,
    Finding::run_script_open_at_end, Finding::script_start_in_run_script, Finding::run_script_outside_cheat,
    Finding::cheat_number_skipped, Finding::cheat_start_before_cheat_end};

}  // namespace

std::string difference_from_meaning(const AccountResult& account, const MeaningDifferences& meant) {
  std::ostringstream out;
  // Where a record's structure broke, the pairs around the break are
  // unreadable for that reason, which its own finding says.
  const bool structure_whole = std::none_of(std::begin(record_changed) + 1, std::end(record_changed),
                                            [&account](Finding kind) { return finding(account, kind).count != 0; });
  // Both action lists are compared only when the meaning check placed the actions.
  if (structure_whole && meant.actions_placed) {
    compare_kind(out, "actions cut", account, Finding::number_past_window, meant.actions_cut,
                 meant.actions_in_no_cheat);
    compare_kind(out, "actions without a pair", account, Finding::action_without_pair, meant.actions_without_pair,
                 meant.actions_in_no_cheat);
  }
  // The cheats whose records changed are known line by line where the
  // account kept every finding that names one.
  const auto all_kept = [&account](Finding kind) { return finding(account, kind).count <= occurrences_kept; };
  // If any of these kinds counted more than it kept, the cheats named by the unkept occurrences
  // are unknown, so the cheat comparison is dropped.
  if (!std::all_of(std::begin(record_changed), std::end(record_changed), all_kept) ||
      !all_kept(Finding::cheat_without_pair)) {
    return out.str();
  }
  std::vector<std::uint64_t> cheats = lines_of(account, Finding::cheat_without_pair, {});
  for (const Finding kind : record_changed) {
    const FindingRecord& record = finding(account, kind);
    // The loop runs to `count`, not to `occurrences_kept`. The check above ensured count <=
    // `occurrences_kept`, so every index is a kept occurrence.
    for (std::uint64_t index = 0; index < record.count; ++index) {
      // A `cheat_line` of 0 names no cheat, so nothing is added for that occurrence.
      if (record.first[index].cheat_line != 0) {
        cheats.push_back(record.first[index].cheat_line);
      }
      // A number line written onto another line breaks its own record too.
      if (kind == Finding::cheat_start_in_run_script) {
        cheats.push_back(record.first[index].line);
      }
    }
  }
  // One cheat can be named by several findings, so the lines are sorted and deduplicated before
  // comparing.
  compare_lines(out, "cheats whose records differ", meant.cheats_differing, sorted_once(cheats));
  return out.str();
}
