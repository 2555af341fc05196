#include "conversion_account.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <numeric>
#include <string>

#include "platform.h"
#include "utf8.h"
#include "windows_names.h"

const FindingRecord& finding(const AccountResult& account, Finding kind) {
  return account.findings[static_cast<std::size_t>(kind)];
}

std::uint64_t files_written(const AccountResult& account) {
  const std::uint64_t unwritten = account.outcome == Outcome::output_not_written ? 1 : 0;
  return account.sections_opened - finding(account, Finding::section_replaced).count - unwritten;
}

void start_account(ConversionAccount& account) {
  static_cast<AccountResult&>(account) = AccountResult{};
  account.work = AccountWork{};
  for (NameTable* names : {&account.names, &account.names_on_windows}) {
    if (names->remembered > 0) {
      std::fill_n(names->slots, names->capacity, RememberedName{});
    }
    names->remembered = 0;
    names->forms_used = 0;
  }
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

// The column of a line's text behind `blanks`, in the whole line.
std::uint64_t column_of(const ConversionAccount& account, std::uint64_t line, std::size_t blanks) {
  const std::uint64_t before = account.work.piece_line == line ? account.work.piece_offset : 0;
  return before + blanks + 1;
}

// Counts one occurrence, and keeps it if it is among the first few. A
// finding of the whole file has neither line nor column.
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
  kept.column = line == 0 ? 0 : column_of(account, line, blanks);
  keep_text(kept, text);
  return &kept;
}

void note_file_finding(ConversionAccount& account, Finding kind) { note_finding(account, kind, 0, 0, {}); }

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
  if (account.work.cheat_open && !account.work.cheat_has_on_line) {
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

// Room for one more name and its form, the table kept at most three
// quarters full. False when memory ran out.
bool make_room(NameTable& names, std::size_t form_length) {
  if (names.forms_capacity - names.forms_used < form_length) {
    const std::size_t capacity = std::max(names.forms_capacity * 2, names.forms_used + form_length + 4096);
    char* forms = new (std::nothrow) char[capacity];
    if (forms == nullptr) {
      return false;
    }
    std::copy_n(names.forms, names.forms_used, forms);
    delete[] names.forms;
    names.forms = forms;
    names.forms_capacity = capacity;
  }
  if ((names.remembered + 1) * 4 <= names.capacity * 3) {
    return true;
  }
  const std::size_t capacity = std::max<std::size_t>(names.capacity * 2, 64);
  auto* slots = new (std::nothrow) RememberedName[capacity];
  if (slots == nullptr) {
    return false;
  }
  std::fill_n(slots, capacity, RememberedName{});
  for (std::size_t index = 0; index < names.capacity; ++index) {
    const RememberedName& name = names.slots[index];
    if (name.hash != 0) {
      std::size_t slot = static_cast<std::size_t>(name.hash) & (capacity - 1);
      while (slots[slot].hash != 0) {
        slot = (slot + 1) & (capacity - 1);
      }
      slots[slot] = name;
    }
  }
  delete[] names.slots;
  names.slots = slots;
  names.capacity = capacity;
  return true;
}

}  // namespace

namespace {

// The earlier name of the same form in `names` (its line 0 when there is
// none), remembered as of `line` from now on, with no counts; `slot` says
// where it stands until the next name is remembered. Nothing, and no slot,
// when memory ran out.
RememberedName remember_form(ConversionAccount& account, NameTable& names, std::string_view form, std::uint64_t line,
                             std::size_t* slot_taken = nullptr) {
  if (!make_room(names, form.size())) {
    account.names_unchecked = true;
    return RememberedName{};
  }
  const std::uint64_t hash = name_hash(form);
  std::size_t slot = static_cast<std::size_t>(hash) & (names.capacity - 1);
  RememberedName earlier{};
  while (names.slots[slot].hash != 0) {
    RememberedName& remembered = names.slots[slot];
    if (remembered.hash == hash && std::string_view(names.forms + remembered.form_start, remembered.form_length) == form) {
      earlier = remembered;
      break;
    }
    slot = (slot + 1) & (names.capacity - 1);
  }
  if (earlier.line == 0) {
    std::copy_n(form.data(), form.size(), names.forms + names.forms_used);
    names.slots[slot] = RememberedName{hash, line, names.forms_used, form.size(), 0, 0};
    names.forms_used += form.size();
    names.remembered += 1;
  } else {
    names.slots[slot].line = line;
    names.slots[slot].cheats = 0;
    names.slots[slot].pairs = 0;
  }
  if (slot_taken != nullptr) {
    *slot_taken = slot;
  }
  return earlier;
}

}  // namespace

std::uint64_t remember_section_name(ConversionAccount& account, std::string_view name, std::uint64_t line) {
  std::string form;
  platform::append_file_name_form(form, name);
  return remember_form(account, account.names, form, line).line;
}

namespace {

// The open section's file was written whole: what it holds is kept, under
// its name, so that a later section of the same file takes it back out.
void count_section_kept(ConversionAccount& account) {
  AccountWork& work = account.work;
  if (work.open_section_counted) {
    return;
  }
  const std::uint64_t cheats = account.cheats - work.cheats_at_section_open;
  const std::uint64_t pairs = account.pairs - work.pairs_at_section_open;
  account.cheats_kept += cheats;
  account.pairs_kept += pairs;
  if (work.open_section_remembered) {
    account.names.slots[work.open_section_slot].cheats = cheats;
    account.names.slots[work.open_section_slot].pairs = pairs;
  }
  work.open_section_counted = true;
}

// A new section's file replaces what an earlier one of the same file held.
std::uint64_t remember_open_section(ConversionAccount& account, std::string_view name, std::uint64_t line) {
  AccountWork& work = account.work;
  std::string form;
  platform::append_file_name_form(form, name);
  constexpr std::size_t no_slot = ~std::size_t{0};
  work.open_section_slot = no_slot;
  const RememberedName earlier = remember_form(account, account.names, form, line, &work.open_section_slot);
  work.open_section_remembered = work.open_section_slot != no_slot;
  account.cheats_kept -= earlier.cheats;
  account.pairs_kept -= earlier.pairs;
  work.open_section_counted = false;
  return earlier.line;
}

}  // namespace

namespace {

bool has_control_character(std::string_view name) { return std::any_of(name.begin(), name.end(), is_control_byte); }

void note_unclosed(ConversionAccount& account, Finding kind, std::uint64_t line, std::string_view line_text,
                   const LineResult& result) {
  Occurrence* kept = note_finding(account, kind, line, result.blanks, line_text);
  if (kept != nullptr) {
    kept->taken_to_line_end = result.taken_to_line_end;
  }
}

// Where this system tells apart names that Windows would not: said, so that
// a collection made here can be mended before it reaches Windows.
void judge_name_for_windows(ConversionAccount& account, std::string_view name, std::string_view line_text,
                            std::uint64_t line, std::size_t blanks, bool replaced) {
  if (platform::names_files_by_code_page) {
    return;  // Windows itself made the file, or said why not
  }
  if (windows_verdict(name).refusal != WindowsRefusal::none) {
    note_finding(account, Finding::section_name_not_on_windows, line, blanks, line_text);
  }
  const std::uint64_t earlier_line =
      remember_form(account, account.names_on_windows, windows_folded(name), line).line;
  if (earlier_line != 0 && !replaced) {
    Occurrence* kept = note_finding(account, Finding::section_name_case_twin, line, blanks, line_text);
    if (kept != nullptr) {
      kept->earlier_line = earlier_line;
    }
  }
}

void set_pairs_astray(AccountWork& work) { work.pairs_astray = work.run_script_astray || work.other_script_line != 0; }

void close_run_script(AccountWork& work) {
  work.run_script_line = 0;
  work.run_script_glued_to = 0;
  work.run_script_astray = false;
  work.other_script_line = 0;
  set_pairs_astray(work);
}

// Notes a finding of what a line did to a record: `earlier_line` the line
// the damage comes from, `cheat_line` the record's cheat.
void note_damage(ConversionAccount& account, Finding kind, std::uint64_t line, std::size_t blanks,
                 std::string_view line_text, std::uint64_t earlier_line, std::uint64_t cheat_line) {
  Occurrence* kept = note_finding(account, kind, line, blanks, line_text);
  if (kept != nullptr) {
    kept->earlier_line = earlier_line;
    kept->cheat_line = cheat_line;
  }
}

// A file that ends on a pair ends without the line end of its "1=On" line.
void end_section_file(ConversionAccount& account, std::uint64_t line, std::size_t blanks, std::string_view line_text) {
  AccountWork& work = account.work;
  if (work.line_open) {
    note_damage(account, Finding::run_script_open_at_end, line, blanks, line_text, work.run_script_line,
                work.record_line);
    // At the input's end: its last line, which holds no tag of its own.
    const FindingRecord& record = finding(account, Finding::run_script_open_at_end);
    if (line_text.empty() && record.count <= occurrences_kept) {
      account.findings[static_cast<std::size_t>(Finding::run_script_open_at_end)].first[record.count - 1].column = 1;
    }
  }
  work.line_open = false;
  work.record_line = 0;
  work.cheat_ends = 0;
  work.next_number = 0;
  work.idle_cheat_end_line = 0;
  close_run_script(work);
}

void account_for_section(ConversionAccount& account, std::string_view line_text, const LineResult& result,
                         std::uint64_t line) {
  account.sections += 1;
  end_open_cheat(account);
  const std::size_t blanks = result.blanks;
  if (account.sections_opened > 0) {
    end_section_file(account, line, blanks, line_text);
  }
  // The file before this separator was closed whole, unless its close is
  // what stopped the run here.
  if (!result.failed || result.not_created_cause != NotCreatedCause::none) {
    count_section_kept(account);
  }
  if (!result.terminator_closed) {
    note_unclosed(account, Finding::separator_without_terminator, line, line_text, result);
  }
  const std::string_view name = section_name_read(result, line_text);
  if (!is_utf8(name)) {
    note_finding(account, Finding::section_name_not_utf8, line, blanks, line_text);
  }
  if (result.not_created_cause != NotCreatedCause::none) {
    Occurrence* kept = note_finding(account, Finding::section_file_not_created, line, blanks, line_text);
    if (kept != nullptr) {
      kept->cause = result.not_created_cause;
    }
    return;
  }
  if (result.failed) {
    // The file before it could not be written whole: the run stopped here,
    // before this section's file was made.
    note_finding(account, Finding::section_not_reached, line, blanks, line_text);
    return;
  }
  if (name.empty()) {
    note_finding(account, Finding::section_name_empty, line, blanks, line_text);
  } else if (name.starts_with('.')) {
    note_finding(account, Finding::section_name_hidden, line, blanks, line_text);
  }
  if (has_control_character(name)) {
    note_finding(account, Finding::section_name_has_control, line, blanks, line_text);
  }
  account.sections_opened += 1;
  account.work.open_section_line = line;
  account.work.pairs_at_section_open = account.pairs;
  account.work.cheats_at_section_open = account.cheats;
  const std::uint64_t earlier_line = remember_open_section(account, name, line);
  if (earlier_line != 0) {
    Occurrence* kept = note_finding(account, Finding::section_replaced, line, blanks, line_text);
    if (kept != nullptr) {
      kept->earlier_line = earlier_line;
    }
  }
  judge_name_for_windows(account, name, line_text, line, blanks, earlier_line != 0);
}

void account_for_cheat_start(ConversionAccount& account, std::string_view line_text, const LineResult& result,
                             std::uint64_t line) {
  AccountWork& work = account.work;
  const std::size_t blanks = result.blanks;
  if (work.cheat_open) {
    Occurrence* kept = note_finding(account, Finding::cheat_start_before_cheat_end, line, blanks, line_text);
    if (kept != nullptr) {
      kept->earlier_line = work.cheat_start.line;
      kept->cheat_line = line;
    }
  }
  // Its number line goes behind the last pair, onto the earlier record's
  // line (or onto pairs before the file's first record), where no reader
  // takes it for a record's start: both records break.
  if (work.line_open) {
    note_damage(account, Finding::cheat_start_in_run_script, line, blanks, line_text, work.run_script_line,
                work.record_line == 0 ? line : work.record_line);
  }
  if (work.cheat_ends > work.next_number) {
    note_damage(account, Finding::cheat_number_skipped, line, blanks, line_text, work.idle_cheat_end_line, line);
  }
  work.next_number = work.cheat_ends + 1;
  work.idle_cheat_end_line = 0;
  end_open_cheat(account);
  account.cheats += 1;
  work.cheat_open = true;
  work.cheat_has_on_line = false;
  work.cheat_start.line = line;
  work.cheat_start.column = column_of(account, line, blanks);
  work.cheat_start_text = line_text;
  work.record_line = line;
  work.line_open = false;
  // A run script still open goes on into this cheat, which does not mean it.
  if (result.was_in_run_script) {
    work.run_script_astray = true;
    work.astray_said = false;
    set_pairs_astray(work);
  }
  if (!result.terminator_closed) {
    note_unclosed(account, Finding::cheat_start_without_terminator, line, line_text, result);
  }
}

void account_for_cheat_end(ConversionAccount& account, const LineResult& result, std::uint64_t line) {
  AccountWork& work = account.work;
  end_open_cheat(account);
  if (work.cheat_ends >= work.next_number && work.idle_cheat_end_line == 0) {
    work.idle_cheat_end_line = line;
  }
  work.cheat_ends += 1;
  if (result.was_in_run_script) {
    work.run_script_astray = true;
    work.astray_said = false;
    set_pairs_astray(work);
  }
}

void account_for_run_script_start(ConversionAccount& account, std::uint64_t line) {
  AccountWork& work = account.work;
  work.run_script_glued_to = work.line_open ? work.run_script_line : 0;
  work.run_script_line = line;
  work.run_script_astray = !work.cheat_open;
  work.other_script_line = 0;
  work.astray_said = false;
  set_pairs_astray(work);
}

// A script of another state that begins inside a run script does not end
// it: its actions are written as the run script's.
void account_for_other_script(ConversionAccount& account, const LineResult& result, std::uint64_t line) {
  if (result.was_in_run_script && account.sections > 0) {
    account.work.other_script_line = line;
    account.work.astray_said = false;
    set_pairs_astray(account.work);
  }
}

ActionForm action_form_of(std::string_view line_text) {
  const std::string_view text = line_text.substr(std::min(line_text.size(), action_window_start));
  if (text.substr(0, text.find(action_suffix)).find('@') != std::string_view::npos) {
    return ActionForm::other_dialect;
  }
  if (text.starts_with('=') && is_hex_digit(line_text[action_window_start - 1])) {
    return ActionForm::address_in_skipped;
  }
  return ActionForm::none;
}

// An action in a run script: what it wrote, and where, against what its
// whole text and its place among the scripts mean.
void account_for_action(ConversionAccount& account, std::string_view line_text, const LineResult& result,
                        std::uint64_t line) {
  AccountWork& work = account.work;
  const std::size_t blanks = result.blanks;
  if (result.pair_written) {
    account.pairs += 1;
    work.cheat_has_on_line |= !result.pair_line_was_open;
    if (work.line_open && !result.pair_line_was_open) {
      note_damage(account, Finding::run_script_start_in_run_script, line, blanks, line_text,
                  work.run_script_glued_to, work.record_line);
    }
    work.line_open = true;
  }
  if (work.other_script_line != 0) {
    work.other_script_pairs += result.pair_written ? 1 : 0;
    if (!result.pair_written) {
      note_finding(account, Finding::action_outside_run_script, line, blanks, line_text);
    } else if (!work.astray_said) {
      note_damage(account, Finding::script_start_in_run_script, line, blanks, line_text, work.other_script_line,
                  work.record_line);
      work.astray_said = true;
    }
    return;
  }
  account.run_script_actions += 1;
  if (result.pair_written && work.run_script_astray && !work.astray_said) {
    note_damage(account, Finding::run_script_outside_cheat, line, blanks, line_text, work.run_script_line,
                work.record_line);
    work.astray_said = true;
  }
  // What a run script that began outside its cheat writes is said above;
  // by its cheat's meaning it holds no action at all.
  if ((result.pair_written && !result.pair_may_be_cut) || work.run_script_astray) {
    return;
  }
  const std::string_view text = line_text.substr(std::min(line_text.size(), action_window_start));
  const ActionReading reading = read_action_meaning(text);
  if (reading == ActionReading::cut_by_window) {
    note_damage(account, Finding::number_past_window, line, blanks, line_text, 0, work.record_line);
  } else if (reading == ActionReading::no_pair_meant) {
    Occurrence* kept = note_finding(account, Finding::action_without_pair, line, blanks, line_text);
    if (kept != nullptr) {
      kept->cheat_line = work.record_line;
      kept->action_form = action_form_of(line_text);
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
      account_for_cheat_start(account, line_text, result, line);
      break;
    case LineForm::run_script_start:
      account_for_run_script_start(account, line);
      break;
    case LineForm::action:
      if (!result.was_in_run_script) {
        note_finding(account, Finding::action_outside_run_script, line, blanks, line_text);
        break;
      }
      account_for_action(account, line_text, result, line);
      break;
    case LineForm::script_end:
      account.work.line_open = false;
      close_run_script(account.work);
      break;
    case LineForm::cheat_end:
      account_for_cheat_end(account, result, line);
      break;
    default:
      break;
  }
}

// A byte order mark begins the line's text, so that the tag behind it,
// the one a reader of the file sees, was not read.
void account_for_byte_order_mark(ConversionAccount& account, std::string_view line_text, const LineResult& result,
                                 std::uint64_t line) {
  constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";
  if (!line_text.starts_with(byte_order_mark)) {
    return;
  }
  // A file saved twice "with BOM" carries the mark twice.
  std::string_view behind = line_text;
  while (behind.starts_with(byte_order_mark)) {
    behind = skip_blanks(behind.substr(byte_order_mark.size()));
  }
  const LineForm hidden = form_by_prefixes(behind);
  if (hidden == LineForm::none) {
    return;
  }
  Occurrence* kept = note_finding(account, Finding::tag_behind_byte_order_mark, line, result.blanks, line_text);
  if (hidden == LineForm::section_separator) {
    account.work.separator_hidden = true;
  }
  if (kept != nullptr) {
    kept->hidden_form = hidden;
  }
}

bool is_start_blank(char byte) { return byte == ' ' || byte == '\t' || byte == '\r' || byte == '\f'; }

// The first bytes behind the input's blanks, lower-cased, begin a web page.
bool start_is_web_page(std::string_view start, bool input_ended) {
  constexpr std::string_view doctype = "<!doctype html";
  constexpr std::string_view html = "<html";
  if (start.starts_with(doctype)) {
    return true;
  }
  if (!start.starts_with(html)) {
    return false;
  }
  if (start.size() == html.size()) {
    return input_ended;
  }
  const char behind = start[html.size()];
  return behind == '>' || behind == '\n' || is_start_blank(behind);
}

void keep_start_byte(AccountWork& work, char byte) {
  if (work.start_length < sizeof work.start) {
    work.start[work.start_length++] = static_cast<char>(byte >= 'A' && byte <= 'Z' ? byte - 'A' + 'a' : byte);
  }
  work.start_judged = work.start_length == sizeof work.start;
}

// A web page saved in a cheat file's place begins, behind a byte order
// mark and blanks, with its doctype or its <html> tag. Lines are looked at
// until the first bytes behind the blanks are kept, or until the blanks
// have run past the limit.
void judge_input_start(ConversionAccount& account, const LineReader& reader, std::string_view line) {
  AccountWork& work = account.work;
  const auto offset_of = [&reader, &line](std::size_t at) {
    return reader.block_offset + static_cast<std::uint64_t>(line.data() + at - reader.block);
  };
  if (offset_of(0) == 0 && line.starts_with("\xEF\xBB\xBF")) {
    line.remove_prefix(3);
  }
  std::size_t at = 0;
  if (work.start_length == 0) {
    while (at < line.size() && is_start_blank(line[at])) {
      ++at;
    }
    if (offset_of(at) >= web_page_start_limit) {
      work.start_judged = true;
      return;
    }
  }
  for (; at < line.size() && !work.start_judged; ++at) {
    keep_start_byte(work, line[at]);
  }
  // A whole line's line feed is a blank before the start, a byte of it after.
  if (!work.start_judged && !is_piece(reader, line) && work.start_length > 0) {
    keep_start_byte(work, '\n');
  }
}

void account_for_piece(ConversionAccount& account, const LineReader& reader, std::string_view line) {
  AccountWork& work = account.work;
  const bool piece = is_piece(reader, line);
  if (!work.in_piece) {
    account.lines += 1;
    work.piece_line = account.lines;
    work.piece_offset = 0;
    work.pieces_unsaid = piece;
  } else {
    work.piece_offset += max_line_length;
  }
  // Said where the line's text begins: a first piece of blanks alone holds
  // none of it.
  if (work.pieces_unsaid) {
    const std::string_view line_text = skip_blanks(line);
    if (!line_text.empty() && line_text != "\n") {
      note_finding(account, Finding::line_in_pieces, account.lines, line.size() - line_text.size(), line_text);
      work.pieces_unsaid = false;
    }
  }
  work.in_piece = piece;
}

}  // namespace

// The hooks stay out of line: inlined into the conversion's loop, they
// would take the inlining of its handlers.

[[gnu::noinline]] void account_for_line_start_closely(ConversionAccount& account, const LineReader& reader,
                                                      std::string_view line) {
  AccountWork& work = account.work;
  if (!work.start_judged) {
    judge_input_start(account, reader, line);
  }
  if (line.size() < max_line_length && !work.in_piece) {
    account.lines += 1;
  } else {
    account_for_piece(account, reader, line);
  }
  work.look_closer = work.in_piece || !work.start_judged;
}

[[gnu::noinline]] void account_for_other_line(ConversionAccount& account, LineForm form, std::string_view line_text,
                                              const LineResult& result) {
  const std::uint64_t line = account.lines;
  if (result.failed) {
    account.stop_line = line;
    account.stop_column = column_of(account, line, result.blanks);
  }
  if (form == LineForm::section_separator) {
    account_for_section(account, line_text, result, line);
  } else if (form == LineForm::none) {
    account_for_byte_order_mark(account, line_text, result, line);
    if (line_text.starts_with("<script")) {
      account_for_other_script(account, result, line);
    }
  } else {
    account_for_cheat_line(account, form, line_text, result, line);
  }
}

// A line goes on the current one while that one is read in pieces, each
// piece's column counted behind those before it.
void account_for_line_past_stop(ConversionAccount& account, const LineReader& reader, std::string_view line,
                                std::string_view line_text, LineForm form) {
  AccountWork& work = account.work;
  if (work.in_piece) {
    work.piece_offset += max_line_length;
  } else {
    work.lines_past_stop += 1;
    work.piece_line = account.lines + work.lines_past_stop;
    work.piece_offset = 0;
  }
  work.in_piece = line.size() >= max_line_length && is_piece(reader, line);
  if (form == LineForm::section_separator) {
    note_finding(account, Finding::section_not_reached, work.piece_line, line.size() - line_text.size(), line_text);
  }
}

std::uint64_t idle_cheats_so_far(const ConversionAccount& account) {
  const bool open_cheat_idle = account.work.cheat_open && !account.work.cheat_has_on_line;
  return finding(account, Finding::cheat_without_pair).count + (open_cheat_idle ? 1 : 0);
}

void account_for_block_end(ConversionAccount& account) {
  Occurrence& start = account.work.cheat_start;
  if (account.work.cheat_open && account.work.cheat_start_text.data() != start.text) {
    keep_text(start, account.work.cheat_start_text);
    account.work.cheat_start_text = std::string_view(start.text, start.text_length);
  }
}

namespace {

// Such a file converts without a message and writes nothing: most likely
// it is not the file that was meant, or its cheats lack their section.
void judge_file_without_section(ConversionAccount& account, const EndMark& end_mark) {
  const AccountWork& work = account.work;
  if (account.lines == 0) {
    note_file_finding(account, end_mark.found ? Finding::nothing_before_end_mark : Finding::input_empty);
  } else if (start_is_web_page(std::string_view(work.start, work.start_length), true)) {
    note_file_finding(account, Finding::input_is_web_page);
  } else if (work.separator_hidden) {
    return;  // the byte order mark's finding says what happened
  } else if (account.cheats_before_section > 0) {
    note_file_finding(account, Finding::cheats_without_section);
  } else {
    note_file_finding(account, Finding::no_section);
  }
}

}  // namespace

// The 0x1A stands on a line of its own, or behind the text of the last
// line, which has no line feed. A file that was not read to its end is not
// judged by what was read of it.
[[gnu::noinline]] void account_for_input_end(ConversionAccount& account, const EndMark& end_mark, bool read_failed) {
  end_open_cheat(account);
  if (!read_failed) {
    end_section_file(account, account.lines, 0, {});
  }
  if (account.sections == 0 && !read_failed) {
    judge_file_without_section(account, end_mark);
  }
  if (end_mark.found) {
    const bool own_line = end_mark.at_line_start && !account.work.in_piece;
    const std::uint64_t line = own_line ? account.lines + 1 : account.lines;
    Occurrence* kept = note_finding(account, Finding::input_ended_at_end_mark, line, 0, {});
    if (kept != nullptr && !own_line) {
      kept->column = column_of(account, line, account.work.last_line_length);
    }
    account.ended_at_mark = true;
    account.end_mark_offset = end_mark.offset;
  }
}

void account_for_outcome(ConversionAccount& account, Outcome outcome, std::string_view unwritten_file) {
  account.outcome = outcome;
  // The last file was closed whole, as the count of files written says.
  if (outcome == Outcome::converted || outcome == Outcome::input_not_read) {
    count_section_kept(account);
  }
  if (outcome == Outcome::converted || outcome == Outcome::converting) {
    return;
  }
  if (outcome == Outcome::input_not_opened) {
    return;  // nothing was read, and no line stopped it
  }
  if (account.stop_line == 0) {
    // Not at a line's tag: a read that failed stops before the line after
    // the last; a file closed at the input's end, behind the last line.
    account.stop_line = outcome == Outcome::input_not_read || account.lines == 0 ? account.lines + 1 : account.lines;
    account.stop_column = 1;
  }
  if (outcome == Outcome::output_not_written) {
    const std::size_t length = std::min(unwritten_file.size(), sizeof account.unwritten_file - 1);
    std::copy_n(unwritten_file.data(), length, account.unwritten_file);
    account.unwritten_file[length] = '\0';
    account.unwritten_file_section = account.work.open_section_line;
    // Its pairs are not on the disk.
    account.pairs = account.work.pairs_at_section_open;
  }
}
