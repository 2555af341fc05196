#include "conversion_account.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "platform.h"
#include "section.h"
#include "utf8.h"

void start_account(ConversionAccount& account) {
  static_cast<AccountResult&>(account) = AccountResult{};
  account.work = AccountWork{};
  NameTable& names = account.names;
  for (std::size_t index = 0; index < names.remembered; ++index) {
    names.slots[names.used[index]] = RememberedName{};
  }
  names.remembered = 0;
}

const FindingRecord& finding(const AccountResult& account, Finding kind) {
  return account.findings[static_cast<std::size_t>(kind)];
}

namespace {

// A text longer than what is kept is cut before the character that would
// not fit whole, so that no stray byte of a cut character is shown.
void keep_text(Occurrence& kept, std::string_view text) {
  std::size_t kept_length = text.size();
  if (text.size() > occurrence_text_size) {
    kept_length = 0;
    while (true) {
      const std::size_t length = std::max<std::size_t>(decode_utf8(text.substr(kept_length)).length, 1);
      if (kept_length + length > occurrence_text_size) {
        break;
      }
      kept_length += length;
    }
  }
  std::copy_n(text.data(), kept_length, kept.text);  // copies nothing from an empty view, which may point nowhere
  kept.text_length = static_cast<std::uint8_t>(kept_length);
  kept.text_cut = kept_length < text.size();
}

// Counts one occurrence, and keeps it if it is among the first few. The
// column is where the line's text begins; a finding of the whole file has
// neither line nor column.
Occurrence* note_finding(ConversionAccount& account, Finding kind, std::uint64_t line, std::size_t blanks,
                         std::string_view text) {
  FindingRecord& record = account.findings[static_cast<std::size_t>(kind)];
  record.count += 1;
  if (record.count > occurrences_kept) {
    return nullptr;
  }
  Occurrence& kept = record.first[record.count - 1];
  kept = Occurrence{};
  kept.line = line;
  kept.column = line == 0 ? 0 : static_cast<std::uint32_t>(blanks + 1);
  keep_text(kept, text);
  return &kept;
}

[[gnu::noinline]] void note_cheat_without_pair(ConversionAccount& account) {
  AccountWork& work = account.work;
  Occurrence* kept = note_finding(account, Finding::cheat_without_pair, work.cheat_start.line, 0, work.cheat_start_text);
  if (kept != nullptr) {
    kept->column = work.cheat_start.column;
    // The text may be the copy kept when its block moved on, cut already.
    kept->text_cut = kept->text_cut || (work.cheat_start_text.data() == work.cheat_start.text && work.cheat_start.text_cut);
  }
}

// The cheat begun last has ended (a cheat end, a cheat start, a section, the
// input's end): it is a finding if it wrote no pair.
void end_open_cheat(ConversionAccount& account) {
  if (account.work.cheat_open && account.pairs == account.work.pairs_at_cheat_start) {
    note_cheat_without_pair(account);
  }
  account.work.cheat_open = false;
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
  std::string name_form;
  platform::append_file_name_form(name_form, name);
  const std::uint64_t hash = name_hash(name_form);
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

std::uint64_t files_written(const AccountResult& account) {
  const std::uint64_t unwritten = account.outcome == Outcome::output_not_written ? 1 : 0;
  return account.sections_opened - finding(account, Finding::section_replaced).count - unwritten;
}

namespace {

bool has_control_character(std::string_view name) {
  return std::any_of(name.begin(), name.end(), [](char byte) {
    const auto code = static_cast<unsigned char>(byte);
    return code < 0x20 || code == 0x7F;
  });
}

// A separator with one blank between "-=" and "=-" holds its closing all
// the same: the blank is the prefix's last.
bool lacks_terminator(std::string_view line_text) {
  const std::string_view rest = line_text.substr(separator_prefix.size());
  return rest.find(separator_terminator) == std::string_view::npos &&
         !rest.starts_with(separator_terminator.substr(1));
}

void account_for_section(ConversionAccount& account, std::string_view line_text, const LineResult& result,
                         std::uint64_t line) {
  account.sections += 1;
  end_open_cheat(account);
  const std::size_t blanks = result.blanks;
  if (lacks_terminator(line_text)) {
    note_finding(account, Finding::separator_without_terminator, line, blanks, line_text);
  }
  const std::string_view name = section_name(line_text);
  if (!is_utf8(name)) {
    note_finding(account, Finding::section_name_not_utf8, line, blanks, line_text);
  }
  if (result.failed) {
    if (result.not_created_cause != NotCreatedCause::none) {
      Occurrence* kept = note_finding(account, Finding::section_file_not_created, line, blanks, line_text);
      if (kept != nullptr) {
        kept->cause = result.not_created_cause;
      }
    }
    return;
  }
  if (name.empty()) {
    note_finding(account, Finding::section_name_empty, line, blanks, line_text);
  }
  if (has_control_character(name)) {
    note_finding(account, Finding::section_name_has_control, line, blanks, line_text);
  }
  account.sections_opened += 1;
  account.work.open_section_line = line;
  const std::uint64_t earlier_line = remember_section_name(account, name, line);
  if (earlier_line != 0) {
    Occurrence* kept = note_finding(account, Finding::section_replaced, line, blanks, line_text);
    if (kept != nullptr) {
      kept->earlier_line = earlier_line;
    }
  }
}

void account_for_cheat_line(ConversionAccount& account, LineForm form, std::string_view line_text,
                            const LineResult& result, std::uint64_t line) {
  const std::size_t blanks = result.blanks;
  if (account.sections == 0) {
    note_finding(account, Finding::cheat_line_before_section, line, blanks, line_text);
    if (form == LineForm::cheat_start) {
      account.cheats_before_section += 1;
    }
    return;
  }
  switch (form) {
    case LineForm::cheat_start:
      end_open_cheat(account);
      account.cheats += 1;
      account.work.cheat_open = true;
      account.work.pairs_at_cheat_start = account.pairs;
      account.work.cheat_start.line = line;
      account.work.cheat_start.column = static_cast<std::uint32_t>(blanks + 1);
      account.work.cheat_start_text = line_text;
      if (result.description_unclosed) {
        note_finding(account, Finding::cheat_start_without_terminator, line, blanks, line_text);
      }
      break;
    case LineForm::action:
      if (!result.was_in_run_script) {
        note_finding(account, Finding::action_outside_run_script, line, blanks, line_text);
        break;
      }
      account.run_script_actions += 1;
      if (result.pair_written) {
        account.pairs += 1;
      }
      // An address too long for the window leaves no room for its value:
      // that, rather than a missing pair, is what the line shows.
      if (number_runs_past_window(line_text.substr(std::min(line_text.size(), action_window_start)))) {
        note_finding(account, Finding::number_past_window, line, blanks, line_text);
      } else if (!result.pair_written) {
        note_finding(account, Finding::action_without_pair, line, blanks, line_text);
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
  if (!account.work.in_piece) {
    account.lines += 1;
    if (piece) {
      const std::string_view line_text = skip_blanks(line);
      note_finding(account, Finding::line_in_pieces, account.lines, line.size() - line_text.size(), line_text);
    }
  }
  account.work.in_piece = piece;
}

[[gnu::noinline]] void account_for_other_line(ConversionAccount& account, LineForm form, std::string_view line_text,
                                              const LineResult& result) {
  if (form == LineForm::section_separator) {
    account_for_section(account, line_text, result, account.lines);
  } else if (form != LineForm::none) {
    account_for_cheat_line(account, form, line_text, result, account.lines);
  }
}

[[gnu::noinline]] void account_for_pair_past_window(ConversionAccount& account, std::string_view line_text,
                                                    const LineResult& result) {
  if (number_runs_past_window(line_text.substr(action_window_start))) {
    note_finding(account, Finding::number_past_window, account.lines, result.blanks, line_text);
  }
}

void account_for_block_end(ConversionAccount& account) {
  Occurrence& start = account.work.cheat_start;
  if (account.work.cheat_open && account.work.cheat_start_text.data() != start.text) {
    keep_text(start, account.work.cheat_start_text);
    account.work.cheat_start_text = std::string_view(start.text, start.text_length);
  }
}

// The 0x1A stands on a line of its own, or behind the text of the last
// line, which has no line feed. A file that was not read to its end is not
// judged by what was read of it.
[[gnu::noinline]] void account_for_input_end(ConversionAccount& account, const EndMark& end_mark, bool read_failed) {
  end_open_cheat(account);
  // Such a file converts without a message and writes nothing: most likely
  // it is not the file that was meant, or its cheats lack their section.
  if (account.sections == 0 && !read_failed) {
    Finding kind = Finding::no_section;
    if (account.lines == 0) {
      kind = Finding::input_empty;
    } else if (account.cheats_before_section > 0) {
      kind = Finding::cheats_without_section;
    }
    note_finding(account, kind, 0, 0, {});
  }
  if (end_mark.found) {
    const std::uint64_t line = end_mark.at_line_start && !account.work.in_piece ? account.lines + 1 : account.lines;
    // It stands at an offset, not at a tag: no column.
    Occurrence* kept = note_finding(account, Finding::input_ended_at_end_mark, line, 0, {});
    if (kept != nullptr) {
      kept->column = 0;
    }
    account.end_mark_offset = end_mark.offset;
  }
}

void account_for_outcome(ConversionAccount& account, Outcome outcome, std::string_view unwritten_file) {
  account.outcome = outcome;
  if (outcome == Outcome::output_not_written) {
    const std::size_t length = std::min(unwritten_file.size(), sizeof account.unwritten_file - 1);
    std::copy_n(unwritten_file.data(), length, account.unwritten_file);
    account.unwritten_file[length] = '\0';
    account.unwritten_file_section = account.work.open_section_line;
  }
}
