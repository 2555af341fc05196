#include "meaning_check.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr char end_mark = '\x1A';
constexpr std::size_t piece_length = 1023;
constexpr std::string_view separator_tag = "<cheat desc=\"-= ";
constexpr std::string_view cheat_start_tag = "<cheat desc=\"";
constexpr std::string_view run_script_tag = "<script state=\"run\">";
constexpr std::string_view any_script_tag = "<script";
constexpr std::string_view action_tag = "<action>";
constexpr std::string_view script_end_tag = "</script>";
constexpr std::string_view cheat_end_tag = "</cheat>";
constexpr std::string_view separator_terminator = " =-\"/>";
constexpr std::string_view description_terminator = "\">";
constexpr std::string_view action_end = "</action>";
// The 8 characters behind `<action>` are a prefix the numbers never stand in.
constexpr std::size_t action_numbers_start = 16;
constexpr std::string_view dat_line_end = "\r\n";
constexpr std::string_view name_prefix = "Name=";
constexpr std::string_view off_line = "0=Off";
constexpr std::string_view on_prefix = "1=On,";
constexpr std::string_view hex_digits = "0123456789ABCDEF";

// ---------------------------------------------------------------- the input

struct InputLine {
  std::uint64_t number = 0;
  std::string text;  // behind its leading spaces and tabs, without its LF
};

std::string with_cr_lf_read_as_lf(std::string_view input) {
  std::string read;
  read.reserve(input.size());
  for (std::size_t at = 0; at < input.size(); ++at) {
    bool cr_of_a_cr_lf = input[at] == '\r' && at + 1 < input.size() && input[at + 1] == '\n';
    if (!cr_of_a_cr_lf) {
      read.push_back(input[at]);
    }
  }
  return read;
}

std::string without_leading_blanks(std::string_view piece) {
  std::size_t first = piece.find_first_not_of(" \t");
  return first == std::string_view::npos ? std::string() : std::string(piece.substr(first));
}

// A line too long for one piece is read as several, each tested on its own
// but all under the line's number, as the reader counts lines.
std::vector<InputLine> input_lines(std::string_view input) {
  std::string text = with_cr_lf_read_as_lf(input.substr(0, input.find(end_mark)));
  std::string_view rest = text;
  std::vector<InputLine> lines;
  std::uint64_t number = 1;
  while (!rest.empty()) {
    std::string_view piece = rest.substr(0, piece_length);
    std::size_t lf = piece.find('\n');
    bool ends_its_line = lf != std::string_view::npos;
    if (ends_its_line) {
      piece = piece.substr(0, lf + 1);
    }
    rest.remove_prefix(piece.size());
    if (ends_its_line) {
      piece.remove_suffix(1);
    }
    lines.push_back({number, without_leading_blanks(piece)});
    if (ends_its_line) {
      ++number;
    }
  }
  return lines;
}

enum class Tag { separator, cheat_start, run_script_start, other_script_start, action, script_end, cheat_end, none };

Tag tag_of(std::string_view text) {
  if (text.starts_with(separator_tag)) {
    return Tag::separator;
  }
  if (text.starts_with(cheat_start_tag)) {
    return Tag::cheat_start;
  }
  if (text.starts_with(run_script_tag)) {
    return Tag::run_script_start;
  }
  if (text.starts_with(action_tag)) {
    return Tag::action;
  }
  if (text.starts_with(script_end_tag)) {
    return Tag::script_end;
  }
  if (text.starts_with(cheat_end_tag)) {
    return Tag::cheat_end;
  }
  if (text.starts_with(any_script_tag)) {
    return Tag::other_script_start;
  }
  return Tag::none;
}

std::string section_name(std::string_view text) {
  std::string_view behind_tag = text.substr(separator_tag.size());
  std::size_t terminator = behind_tag.find(separator_terminator);
  if (terminator != std::string_view::npos) {
    return std::string(behind_tag.substr(0, terminator));
  }
  std::string_view name = behind_tag.substr(0, behind_tag.find('"'));
  if (name.ends_with("=-")) {
    name.remove_suffix(2);
  }
  if (name.ends_with(' ') || name.ends_with('\t')) {
    name.remove_suffix(1);
  }
  return std::string(name);
}

bool name_can_be_a_file(std::string_view name) { return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos; }

std::string cheat_description(std::string_view text) {
  std::string_view behind_tag = text.substr(cheat_start_tag.size());
  std::size_t end = behind_tag.find(description_terminator);
  if (end == std::string_view::npos) {
    end = behind_tag.find('"');
  }
  return std::string(behind_tag.substr(0, end));
}

// -------------------------------------------------------- numbers and pairs

struct HexNumber {
  bool negative = false;
  std::string digits;  // upper case, without leading zeros; "0" for zero
};

bool is_hex_digit(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

bool is_white_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

char upper_case(char c) { return c >= 'a' && c <= 'f' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string canonical_digits(std::string_view digits) {
  std::size_t first_significant = digits.find_first_not_of('0');
  if (first_significant == std::string_view::npos) {
    return "0";
  }
  std::string canonical;
  for (char c : digits.substr(first_significant)) {
    canonical.push_back(upper_case(c));
  }
  return canonical;
}

// Read as C's %X reads, without its limit on the digits: the meaning of
// `1F0123456` is that number, whatever a 32-bit reader makes of it. A sign or
// `0x` that no digit follows is no number, as C has it (glibc alone takes
// `0x` for 0).
std::optional<HexNumber> read_hex_number(std::string_view text, std::size_t& at) {
  while (at < text.size() && is_white_space(text[at])) {
    ++at;
  }
  HexNumber number;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
    number.negative = text[at] == '-';
    ++at;
  }
  if (at + 1 < text.size() && text[at] == '0' && (text[at + 1] == 'x' || text[at + 1] == 'X')) {
    if (at + 2 >= text.size() || !is_hex_digit(text[at + 2])) {
      return std::nullopt;
    }
    at += 2;
  }
  std::size_t first_digit = at;
  while (at < text.size() && is_hex_digit(text[at])) {
    ++at;
  }
  if (at == first_digit) {
    return std::nullopt;
  }
  number.digits = canonical_digits(text.substr(first_digit, at - first_digit));
  return number;
}

struct MeantPair {
  HexNumber address;
  HexNumber value;
};

std::optional<MeantPair> action_pair(std::string_view text) {
  if (text.size() <= action_numbers_start) {
    return std::nullopt;
  }
  std::string_view numbers = text.substr(action_numbers_start);
  numbers = numbers.substr(0, numbers.find(action_end));
  std::size_t at = 0;
  std::optional<HexNumber> address = read_hex_number(numbers, at);
  if (!address || at >= numbers.size() || numbers[at] != '=') {
    return std::nullopt;
  }
  ++at;
  std::optional<HexNumber> value = read_hex_number(numbers, at);
  if (!value) {
    return std::nullopt;
  }
  return MeantPair{*address, *value};
}

std::uint64_t value_of_digits(std::string_view digits) {
  std::uint64_t value = 0;
  for (char c : digits) {
    value = value * 16 + hex_digits.find(c);
  }
  return value;
}

std::string hex_of(std::uint64_t value) {
  std::string reversed;
  do {
    reversed.push_back(hex_digits[static_cast<std::size_t>(value % 16)]);
    value /= 16;
  } while (value != 0);
  return std::string(reversed.rbegin(), reversed.rend());
}

// A minus sign stands for the 32-bit two's complement, the only negative a
// record can hold; a magnitude beyond 32 bits has no written form at all.
std::optional<std::string> written_number(const HexNumber& number) {
  if (!number.negative || number.digits == "0") {
    return number.digits;
  }
  if (number.digits.size() > 8) {
    return std::nullopt;
  }
  constexpr std::uint64_t two_to_the_32 = std::uint64_t{1} << 32;
  return hex_of(two_to_the_32 - value_of_digits(number.digits));
}

std::optional<std::string> written_pair(const MeantPair& pair) {
  std::optional<std::string> address = written_number(pair.address);
  std::optional<std::string> value = written_number(pair.value);
  if (!address || !value) {
    return std::nullopt;
  }
  return *address + ":" + *value;
}

// ------------------------------------------------------------- the meaning

struct MeantAction {
  std::uint64_t line = 0;
  std::optional<MeantPair> pair;
};

struct MeantRunScript {
  std::vector<MeantAction> actions;
};

struct MeantCheat {
  std::uint64_t line = 0;
  std::string description;
  std::vector<MeantRunScript> run_scripts;
};

struct MeantSection {
  std::uint64_t line = 0;
  std::string name;
  std::vector<MeantCheat> cheats;
  std::vector<std::uint64_t> actions_in_no_cheat = {};  // of run scripts outside every cheat
};

// Cheats before the first separator are left out: no file can hold them.
std::vector<MeantSection> meant_sections(const std::vector<InputLine>& lines) {
  std::vector<MeantSection> sections;
  bool in_cheat = false;
  bool in_run_script = false;
  bool in_stray_run_script = false;  // a run script that belongs to no cheat
  for (const InputLine& line : lines) {
    switch (tag_of(line.text)) {
      case Tag::separator:
        sections.push_back({line.number, section_name(line.text), {}});
        in_cheat = false;
        in_run_script = false;
        in_stray_run_script = false;
        break;
      case Tag::cheat_start:
        in_cheat = !sections.empty();
        in_run_script = false;
        in_stray_run_script = false;
        if (in_cheat) {
          sections.back().cheats.push_back({line.number, cheat_description(line.text), {}});
        }
        break;
      case Tag::run_script_start:
        in_run_script = in_cheat;
        in_stray_run_script = !in_cheat && !sections.empty();
        if (in_cheat) {
          sections.back().cheats.back().run_scripts.emplace_back();
        }
        break;
      case Tag::action:
        if (in_run_script) {
          sections.back().cheats.back().run_scripts.back().actions.push_back({line.number, action_pair(line.text)});
        } else if (in_stray_run_script) {
          sections.back().actions_in_no_cheat.push_back(line.number);
        }
        break;
      case Tag::other_script_start:
      case Tag::script_end:
        in_run_script = false;
        in_stray_run_script = false;
        break;
      case Tag::cheat_end:
        in_cheat = false;
        in_run_script = false;
        in_stray_run_script = false;
        break;
      case Tag::none:
        break;
    }
  }
  return sections;
}

// One group per run script that gives a pair: the actions that give one.
std::vector<std::vector<const MeantAction*>> pair_groups(const MeantCheat& cheat) {
  std::vector<std::vector<const MeantAction*>> groups;
  for (const MeantRunScript& script : cheat.run_scripts) {
    std::vector<const MeantAction*> group;
    for (const MeantAction& action : script.actions) {
      if (action.pair) {
        group.push_back(&action);
      }
    }
    if (!group.empty()) {
      groups.push_back(group);
    }
  }
  return groups;
}

// The cheat's `1=On,` lines; none when a pair has no written form.
std::optional<std::vector<std::string>> meant_on_lines(const MeantCheat& cheat) {
  std::vector<std::string> on_lines;
  for (const std::vector<const MeantAction*>& group : pair_groups(cheat)) {
    std::string on_line(on_prefix);
    for (const MeantAction* action : group) {
      std::optional<std::string> pair = written_pair(*action->pair);
      if (!pair) {
        return std::nullopt;
      }
      on_line += (action == group.front() ? "" : ",") + *pair;
    }
    on_lines.push_back(on_line);
  }
  return on_lines;
}

// ----------------------------------------------------------- the .dat files

struct DatRecord {
  std::string number_line;
  std::vector<std::string> lines;  // up to the next `[` line, without the empty ones
  bool ends_without_line_end = false;
  bool glued_behind = false;  // the next record's number stands on its last line
  bool number_glued = false;  // its number stands behind another line's text, where no reader sees it
};

// Text before the first record is passed over: no cheat can be named for it,
// and the cheat whose pairs it may hold misses them from its own record. A
// record's number line may stand glued behind the text of the line before
// it (a pair with no line end): it is still the next record's, as the
// "Name=" line that follows shows, so that the records after it are still
// found; both records are broken, for no reader sees that number.
std::vector<DatRecord> dat_records(std::string_view bytes) {
  std::vector<std::string_view> lines;
  bool last_ended = true;
  while (!bytes.empty()) {
    std::size_t line_end = bytes.find(dat_line_end);
    last_ended = line_end != std::string_view::npos;
    lines.push_back(bytes.substr(0, line_end));
    bytes.remove_prefix(last_ended ? line_end + dat_line_end.size() : bytes.size());
  }
  std::vector<DatRecord> records;
  for (std::size_t index = 0; index < lines.size(); ++index) {
    std::string_view line = lines[index];
    const std::size_t glued = line.rfind('[');
    const bool number_glued = !line.starts_with('[') && glued != std::string_view::npos && line.ends_with(']') &&
                              index + 1 < lines.size() && lines[index + 1].starts_with(name_prefix);
    if (number_glued && !records.empty()) {
      records.back().lines.emplace_back(line.substr(0, glued));
      records.back().glued_behind = true;
    }
    if (number_glued) {
      line.remove_prefix(glued);
    }
    if (line.starts_with('[')) {
      records.push_back({std::string(line), {}, false, false, number_glued});
    } else if (!records.empty() && !line.empty()) {
      records.back().lines.emplace_back(line);
    }
  }
  if (!last_ended && !records.empty()) {
    records.back().ends_without_line_end = true;
  }
  return records;
}

// Only the form the numbers are written in: a leading zero or a sign is
// another text, whatever number it may stand for.
std::optional<std::uint64_t> record_number(std::string_view number_line) {
  constexpr std::size_t longest_number = 18;
  if (number_line.size() < 3 || !number_line.ends_with(']')) {
    return std::nullopt;
  }
  std::string_view digits = number_line.substr(1, number_line.size() - 2);
  if (digits.size() > longest_number || (digits.size() > 1 && digits.front() == '0')) {
    return std::nullopt;
  }
  std::uint64_t number = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') {
      return std::nullopt;
    }
    number = number * 10 + static_cast<std::uint64_t>(c - '0');
  }
  return number;
}

// Each record's number must follow the one before it. A number that cannot be
// read is counted as the one it should have been, so that one broken line
// marks one record.
std::vector<bool> numbers_in_sequence(const std::vector<DatRecord>& records) {
  std::vector<bool> in_sequence;
  std::uint64_t expected = 0;
  for (const DatRecord& record : records) {
    std::optional<std::uint64_t> number = record_number(record.number_line);
    in_sequence.push_back(number == expected);
    expected = number.value_or(expected) + 1;
  }
  return in_sequence;
}

bool record_has_its_shape(const DatRecord& record) {
  if (record.ends_without_line_end || record.glued_behind || record.number_glued || record.lines.size() < 2 ||
      !record.lines[0].starts_with(name_prefix) ||
      record.lines[1] != off_line) {
    return false;
  }
  return std::all_of(record.lines.begin() + 2, record.lines.end(),
                     [](const std::string& line) { return line.starts_with(on_prefix); });
}

std::vector<std::string> pairs_of_on_line(std::string_view on_line) {
  std::string_view pairs = on_line.substr(on_prefix.size());
  std::vector<std::string> split;
  while (true) {
    std::size_t comma = pairs.find(',');
    split.emplace_back(pairs.substr(0, comma));
    if (comma == std::string_view::npos) {
      return split;
    }
    pairs.remove_prefix(comma + 1);
  }
}

// Every `1=On,` line of the record, wherever it stands, split at its commas.
std::vector<std::vector<std::string>> written_pair_lines(const DatRecord& record) {
  std::vector<std::vector<std::string>> pair_lines;
  for (const std::string& line : record.lines) {
    if (line.starts_with(on_prefix)) {
      pair_lines.push_back(pairs_of_on_line(line));
    }
  }
  return pair_lines;
}

// --------------------------------------------------------- the comparison

bool cheat_differs(const MeantCheat& cheat, const DatRecord* record, bool number_in_sequence) {
  if (record == nullptr || !number_in_sequence || !record_has_its_shape(*record) ||
      record->lines[0] != std::string(name_prefix) + cheat.description) {
    return true;
  }
  std::optional<std::vector<std::string>> on_lines = meant_on_lines(cheat);
  if (!on_lines || on_lines->empty()) {
    return true;
  }
  return !std::equal(record->lines.begin() + 2, record->lines.end(), on_lines->begin(), on_lines->end());
}

bool same_line_lengths(const std::vector<std::vector<const MeantAction*>>& groups,
                       const std::vector<std::vector<std::string>>& pair_lines) {
  return std::equal(groups.begin(), groups.end(), pair_lines.begin(), pair_lines.end(),
                    [](const auto& group, const auto& pairs) { return group.size() == pairs.size(); });
}

bool written_as_meant(const MeantAction& action, const std::string& written) {
  std::optional<std::string> meant = written_pair(*action.pair);
  return meant && *meant == written;
}

// When the record's `1=On,` lines hold as many pairs as the run scripts give,
// line for line, each action is held to the pair in its place. Otherwise the
// record is out of shape and places mean nothing: each action is looked for
// in the pairs behind the last one found, in order, and is cut when absent.
// Each action that means a pair is held to the pair in its place, where the
// record's "1=On" lines hold as many pairs as the run scripts mean; else to
// the next pair written as it means, in order, which is a guess: a pair
// another action wrote may stand in for its own (`placed` then false).
std::vector<std::uint64_t> cut_actions(const MeantCheat& cheat, const DatRecord* record, bool& placed) {
  std::vector<std::vector<const MeantAction*>> groups = pair_groups(cheat);
  std::vector<std::vector<std::string>> pair_lines;
  if (record != nullptr) {
    pair_lines = written_pair_lines(*record);
  }
  std::vector<std::uint64_t> cut;
  if (same_line_lengths(groups, pair_lines)) {
    for (std::size_t line = 0; line < groups.size(); ++line) {
      for (std::size_t place = 0; place < groups[line].size(); ++place) {
        if (!written_as_meant(*groups[line][place], pair_lines[line][place])) {
          cut.push_back(groups[line][place]->line);
        }
      }
    }
    return cut;
  }
  placed = false;
  std::vector<std::string> written;
  for (const std::vector<std::string>& pairs : pair_lines) {
    written.insert(written.end(), pairs.begin(), pairs.end());
  }
  std::size_t searched_from = 0;
  for (const std::vector<const MeantAction*>& group : groups) {
    for (const MeantAction* action : group) {
      auto found = std::find_if(written.begin() + static_cast<std::ptrdiff_t>(searched_from), written.end(),
                                [&](const std::string& pair) { return written_as_meant(*action, pair); });
      if (found == written.end()) {
        cut.push_back(action->line);
      } else {
        searched_from = static_cast<std::size_t>(found - written.begin()) + 1;
      }
    }
  }
  return cut;
}

void check_section(const MeantSection& section, const std::string* file, MeaningDifferences& differences) {
  std::vector<DatRecord> records;
  if (file != nullptr) {
    records = dat_records(*file);
  }
  std::vector<bool> in_sequence = numbers_in_sequence(records);
  differences.actions_in_no_cheat.insert(differences.actions_in_no_cheat.end(), section.actions_in_no_cheat.begin(),
                                         section.actions_in_no_cheat.end());
  for (std::size_t index = 0; index < section.cheats.size(); ++index) {
    const MeantCheat& cheat = section.cheats[index];
    const DatRecord* record = index < records.size() ? &records[index] : nullptr;
    if (cheat_differs(cheat, record, record != nullptr && in_sequence[index])) {
      differences.cheats_differing.push_back(cheat.line);
    }
    for (std::uint64_t line : cut_actions(cheat, record, differences.actions_placed)) {
      differences.actions_cut.push_back(line);
    }
    for (const MeantRunScript& script : cheat.run_scripts) {
      for (const MeantAction& action : script.actions) {
        if (!action.pair) {
          differences.actions_without_pair.push_back(action.line);
        }
      }
    }
  }
}

// A section is written whole unless the run stopped before its separator, or
// while it was open: from its separator up to the next one. A stop on the
// next separator's own line is that section's failure, not this one's.
bool written_whole(const std::vector<MeantSection>& sections, std::size_t index, std::uint64_t stopped_at_line) {
  if (stopped_at_line == 0) {
    return true;
  }
  bool next_separator_before_the_stop = index + 1 < sections.size() && sections[index + 1].line <= stopped_at_line;
  return sections[index].line < stopped_at_line && next_separator_before_the_stop;
}

bool written_at_all(const MeantSection& section, std::uint64_t stopped_at_line) {
  return stopped_at_line == 0 || section.line < stopped_at_line;
}

void sort_and_name_once(std::vector<std::uint64_t>& lines) {
  std::sort(lines.begin(), lines.end());
  lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
}

}  // namespace

MeaningDifferences meaning_differences(std::string_view input, const std::map<std::string, std::string>& files,
                                       std::uint64_t stopped_at_line) {
  std::vector<MeantSection> sections = meant_sections(input_lines(input));
  // A later section of a name replaces the file of an earlier one; a section
  // left open by the stop leaves its name's file incomplete, so it is passed
  // over with every earlier section of its name.
  std::map<std::string, std::size_t> last_written_of_name;
  for (std::size_t index = 0; index < sections.size(); ++index) {
    if (written_at_all(sections[index], stopped_at_line)) {
      last_written_of_name[sections[index].name] = index;
    }
  }
  MeaningDifferences differences;
  for (const auto& [name, index] : last_written_of_name) {
    if (!name_can_be_a_file(name) || !written_whole(sections, index, stopped_at_line)) {
      continue;
    }
    auto file = files.find(name + ".dat");
    check_section(sections[index], file == files.end() ? nullptr : &file->second, differences);
  }
  sort_and_name_once(differences.cheats_differing);
  sort_and_name_once(differences.actions_cut);
  sort_and_name_once(differences.actions_without_pair);
  sort_and_name_once(differences.actions_in_no_cheat);
  return differences;
}
