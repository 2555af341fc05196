#include "conversion_account.h"

#include <algorithm>
#include <numeric>

#include "section.h"

void start_account(ConversionAccount& account) {
  static_cast<AccountRecord&>(account) = AccountRecord{};
  NameTable& names = account.names;
  for (std::size_t index = 0; index < names.remembered; ++index) {
    names.slots[names.used[index]] = RememberedName{};
  }
  names.remembered = 0;
}

const FindingRecord& finding(const ConversionAccount& account, Finding kind) {
  return account.findings[static_cast<std::size_t>(kind)];
}

namespace {

void keep_text(Occurrence& kept, std::string_view text) {
  const std::size_t kept_length = std::min(text.size(), occurrence_text_size);
  std::copy_n(text.data(), kept_length, kept.text);  // copies nothing from an empty view, which may point nowhere
  kept.text_length = static_cast<std::uint8_t>(kept_length);
}

// Counts one occurrence, and keeps it if it is among the first few.
Occurrence* note_finding(ConversionAccount& account, Finding kind, std::uint64_t line, std::string_view text) {
  FindingRecord& record = account.findings[static_cast<std::size_t>(kind)];
  record.count += 1;
  if (record.count > occurrences_kept) {
    return nullptr;
  }
  Occurrence& kept = record.first[record.count - 1];
  kept = Occurrence{};
  kept.line = line;
  keep_text(kept, text);
  return &kept;
}

// The cheat begun last has ended (a cheat end, a cheat start, a section, the
// input's end): it is a finding if it wrote no pair.
void end_open_cheat(ConversionAccount& account) {
  if (account.cheat_open && account.pairs == account.pairs_at_cheat_start) {
    note_finding(account, Finding::cheat_without_pair, account.cheat_start.line, account.cheat_start_text);
  }
  account.cheat_open = false;
}

std::uint64_t name_hash(std::string_view name) {
  const std::uint64_t hash =  // FNV-1a
      std::accumulate(name.begin(), name.end(), std::uint64_t{0xcbf29ce484222325U}, [](std::uint64_t sum, char byte) {
        return (sum ^ static_cast<unsigned char>(byte)) * 0x100000001b3U;
      });
  return hash == 0 ? 1 : hash;
}

}  // namespace

std::uint64_t remember_section_name(ConversionAccount& account, std::string_view name, std::uint64_t line) {
  NameTable& names = account.names;
  const std::uint64_t hash = name_hash(name);
  std::size_t slot = static_cast<std::size_t>(hash) & (name_table_size - 1);
  while (names.slots[slot].hash != 0) {
    if (names.slots[slot].hash == hash) {
      const std::uint64_t earlier = names.slots[slot].line;
      names.slots[slot].line = line;
      return earlier;
    }
    slot = (slot + 1) & (name_table_size - 1);
  }
  if (names.remembered == name_table_limit) {
    account.names_unchecked = true;
    return 0;
  }
  names.slots[slot] = RememberedName{hash, line};
  names.used[names.remembered] = static_cast<std::uint16_t>(slot);
  names.remembered += 1;
  return 0;
}

std::size_t utf8_sequence_length(std::string_view text) {
  if (text.empty()) {
    return 0;
  }
  const auto* byte = reinterpret_cast<const unsigned char*>(text.data());
  const unsigned lead = byte[0];
  if (lead < 0x80) {
    return 1;
  }
  std::size_t follow = 0;
  unsigned low = 0x80;
  unsigned high = 0xBF;  // the bounds of the first continuation byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    follow = 1;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    follow = 2;
    low = lead == 0xE0 ? 0xA0 : 0x80;
    high = lead == 0xED ? 0x9F : 0xBF;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    follow = 3;
    low = lead == 0xF0 ? 0x90 : 0x80;
    high = lead == 0xF4 ? 0x8F : 0xBF;
  } else {
    return 0;
  }
  if (text.size() - 1 < follow || byte[1] < low || byte[1] > high) {
    return 0;
  }
  for (std::size_t next = 2; next <= follow; ++next) {
    if (byte[next] < 0x80 || byte[next] > 0xBF) {
      return 0;
    }
  }
  return follow + 1;
}

bool is_utf8(std::string_view text) {
  while (!text.empty()) {
    const std::size_t length = utf8_sequence_length(text);
    if (length == 0) {
      return false;
    }
    text.remove_prefix(length);
  }
  return true;
}

std::uint64_t files_written(const ConversionAccount& account) {
  return account.sections_opened - finding(account, Finding::section_replaced).count;
}

namespace {

void account_for_section(ConversionAccount& account, std::string_view line_text, const LineResult& result,
                         std::uint64_t line) {
  account.sections += 1;
  end_open_cheat(account);
  if (line_text.find(separator_terminator, separator_prefix.size()) == std::string_view::npos) {
    note_finding(account, Finding::separator_without_terminator, line, line_text);
  }
  const std::string_view name = section_name(line_text);
  if (!is_utf8(name)) {
    note_finding(account, Finding::section_name_not_utf8, line, line_text);
  }
  if (result.failed) {
    if (result.section_refused) {
      Occurrence* kept = note_finding(account, Finding::section_name_refused, line, line_text);
      const NameRefusal refusal = name_refusal(name);
      if (kept != nullptr) {
        kept->refusal = refusal == NameRefusal::none ? NameRefusal::not_created : refusal;
      }
    }
    return;
  }
  account.sections_opened += 1;
  const std::uint64_t earlier_line = remember_section_name(account, name, line);
  if (earlier_line != 0) {
    Occurrence* kept = note_finding(account, Finding::section_replaced, line, line_text);
    if (kept != nullptr) {
      kept->earlier_line = earlier_line;
    }
  }
}

void account_for_cheat_line(ConversionAccount& account, LineForm form, std::string_view line_text,
                            const LineResult& result, std::uint64_t line) {
  if (account.sections == 0) {
    note_finding(account, Finding::cheat_line_before_section, line, line_text);
    return;
  }
  switch (form) {
    case LineForm::cheat_start:
      end_open_cheat(account);
      account.cheats += 1;
      account.cheat_open = true;
      account.pairs_at_cheat_start = account.pairs;
      account.cheat_start.line = line;
      account.cheat_start_text = line_text;
      if (result.description_unclosed) {
        note_finding(account, Finding::cheat_start_without_terminator, line, line_text);
      }
      break;
    case LineForm::action:
      if (!result.was_in_run_script) {
        note_finding(account, Finding::action_outside_run_script, line, line_text);
        break;
      }
      account.run_script_actions += 1;
      if (result.pair_written) {
        account.pairs += 1;
      } else {
        note_finding(account, Finding::action_without_pair, line, line_text);
      }
      break;
    case LineForm::cheat_end:
      end_open_cheat(account);
      break;
    default:
      break;
  }
}

}  // namespace

// The hooks stay out of line: inlined into the conversion's loop, they
// would take the inlining of its handlers.
[[gnu::noinline]] void account_for_piece(ConversionAccount& account, const LineReader& reader, std::string_view line) {
  const bool piece = is_piece(reader, line);
  if (!account.in_piece) {
    account.lines += 1;
    if (piece) {
      note_finding(account, Finding::line_in_pieces, account.lines, skip_blanks(line));
    }
  }
  account.in_piece = piece;
}

[[gnu::noinline]] void account_for_other_line(ConversionAccount& account, LineForm form, std::string_view line_text,
                                              const LineResult& result) {
  if (form == LineForm::section_separator) {
    account_for_section(account, line_text, result, account.lines);
  } else if (form != LineForm::none) {
    account_for_cheat_line(account, form, line_text, result, account.lines);
  }
}

void account_for_block_end(ConversionAccount& account) {
  Occurrence& start = account.cheat_start;
  if (account.cheat_open && account.cheat_start_text.data() != start.text) {
    keep_text(start, account.cheat_start_text);
    account.cheat_start_text = std::string_view(start.text, start.text_length);
  }
}

// The 0x1A stands on a line of its own, or behind the text of the last
// line, which has no line feed.
[[gnu::noinline]] void account_for_input_end(ConversionAccount& account, const EndMark& end_mark) {
  end_open_cheat(account);
  // Such a file converts without a message and writes nothing: most likely
  // it is not the file that was meant.
  if (account.sections == 0) {
    note_finding(account, account.lines == 0 ? Finding::input_empty : Finding::no_section, 0, {});
  }
  if (end_mark.found) {
    const std::uint64_t line = end_mark.at_line_start && !account.in_piece ? account.lines + 1 : account.lines;
    note_finding(account, Finding::input_ended_at_end_mark, line, {});
    account.end_mark_offset = end_mark.offset;
  }
}

void account_for_outcome(ConversionAccount& account, Outcome outcome) { account.outcome = outcome; }
