/*
 * Builds the terminal report by appending lines to one string. write_account_report walks the
 * finding kinds twice, first the notes and warnings and then the errors. Each kind writes its kept
 * occurrences as "name:line: severity: message: text", plus one note line counting the rest. After
 * the findings come a note when section names went unchecked, a failure line when the run stopped,
 * and last the summary. Every byte from the input, whether the input name or a line's text, passes
 * through put_shown_bytes, which shows control characters and bytes that are not UTF-8 as \xNN.
 */
#include "account_report.h"

#include <cstdint>

#include "decimal_text.h"

namespace {

enum class Severity : std::uint8_t { note, warning, error };

std::string_view severity_name(Severity severity) {
  switch (severity) {
    case Severity::note:
      return "note";
    case Severity::warning:
      return "warning";
    case Severity::error:
      return "error";
  }
  return {};
}

// What is done to every file of this kind is a note; what may not be what
// the file meant, a warning; what stopped the conversion, an error.
Severity severity_of(Finding kind) {
  // Every kind that breaks out of the switch is a warning. Of the listed kinds, only
  // action_outside_run_script is a note and only section_name_refused is an error.
  switch (kind) {
    case Finding::action_outside_run_script:
      return Severity::note;
    case Finding::section_name_refused:
      return Severity::error;
    case Finding::action_without_pair:
    case Finding::cheat_line_before_section:
    case Finding::section_replaced:
    case Finding::section_name_not_utf8:
    case Finding::input_ended_at_end_mark:
    case Finding::line_in_pieces:
    case Finding::separator_without_terminator:
    case Finding::cheat_start_without_terminator:
    case Finding::cheat_without_pair:
    case Finding::input_empty:
    case Finding::no_section:
      break;
  }
  return Severity::warning;
}

// Picks the noun by the count: 1 gives "1 line", while 0 and 2 give "0 lines" and "2 lines".
void put_count(std::string& report, std::uint64_t count, std::string_view one, std::string_view many) {
  append_decimal(report, count);
  report += ' ';
  report += count == 1 ? one : many;
}

std::string_view refusal_words(NameRefusal refusal) {
  switch (refusal) {
    case NameRefusal::slash:
      return "section name holds a \"/\", which would reach outside the Cheats folder";
    case NameRefusal::backslash:
      return "section name holds a \"\\\", which would reach outside the Cheats folder";
    case NameRefusal::nul:
      return "section name holds a NUL byte, which would end the file's name";
    case NameRefusal::special_on_windows:
      return "section name is one Windows keeps for a device, or holds a \":\"";
    case NameRefusal::none:
    case NameRefusal::not_created:
      break;
  }
  // NameRefusal::none and not_created fall through to these general words.
  return "section's file could not be made";
}

// The message of one occurrence, between its severity and its line's text.
void put_message(std::string& report, Finding kind, const Occurrence& occurrence, const ConversionAccount& account) {
  switch (kind) {
    case Finding::action_without_pair:
      report += "action in a run script gave no address and value; left out";
      return;
    case Finding::cheat_line_before_section:
      report += "cheat line before the first section; no file was open for it, so nothing was written";
      return;
    case Finding::section_replaced:
      report += "section of the same name as the one on line ";
      append_decimal(report, occurrence.earlier_line);
      report += "; its file replaced that one's";
      return;
    case Finding::section_name_refused:
      report += refusal_words(occurrence.refusal);
      report += "; the conversion stopped here";
      return;
    case Finding::section_name_not_utf8:
      report += "section name is not UTF-8; its file is named with its bytes as they stand";
      return;
    case Finding::input_ended_at_end_mark:
      report += "byte 0x1A (end of text) at offset ";
      // The offset comes from the account, not from the occurrence, so every occurrence of this
      // kind shows the same offset.
      append_decimal(report, account.end_mark_offset);
      report += " ends the input; nothing after it was read";
      return;
    case Finding::line_in_pieces:
      report += "line longer than 1023 bytes, read in pieces of 1023 bytes, each as a line of its own";
      return;
    case Finding::separator_without_terminator:
      report += "section separator lacks its closing \" =-\"/>\"; the name was taken up to the closing quotation mark";
      return;
    case Finding::cheat_start_without_terminator:
      report += "cheat start lacks its closing '\">'; the description was taken up to the next quotation mark";
      return;
    case Finding::cheat_without_pair:
      report += "cheat wrote no address and value: Pelagon can switch it on, to no effect";
      return;
    case Finding::action_outside_run_script:
      report += "action outside a run script left out, as such actions always are";
      return;
    case Finding::input_empty:
      report += "the file is empty; nothing was written";
      return;
    case Finding::no_section:
      report += "the file holds no cheats: no line begins with <cheat desc=\"-= ; is this a MESS cheat file?";
      return;
  }
}

// "NAME:LINE: SEVERITY: " or, without a line, "NAME: SEVERITY: ".
void put_location(std::string& report, std::string_view input_name, std::uint64_t line, Severity severity) {
  put_shown_bytes(report, input_name);
  report += ':';
  // A line of 0 stands for none, giving "NAME: SEVERITY: ". The "more of this kind" note, the
  // unchecked-names note and the failure line use this form.
  if (line != 0) {
    append_decimal(report, line);
    report += ':';
  }
  report += ' ';
  report += severity_name(severity);
  report += ": ";
}

void put_finding(std::string& report, const ConversionAccount& account, std::string_view input_name, Finding kind) {
  const FindingRecord& record = finding(account, kind);
  const Severity severity = severity_of(kind);
  for (std::uint64_t index = 0; index < record.count && index < occurrences_kept; ++index) {
    const Occurrence& occurrence = record.first[index];
    put_location(report, input_name, occurrence.line, severity);
    put_message(report, kind, occurrence, account);
    // A line with no kept text gets no trailing ": ".
    if (occurrence.text_length > 0) {
      report += ": ";
      put_shown_bytes(report, std::string_view(occurrence.text, occurrence.text_length));
    }
    report += '\n';
  }
  // With occurrences_kept at 3, a count of 44 writes three occurrence lines, then "41 more of this
  // kind, 44 in all".
  if (record.count > occurrences_kept) {
    put_location(report, input_name, 0, Severity::note);
    append_decimal(report, record.count - occurrences_kept);
    report += " more of this kind, ";
    append_decimal(report, record.count);
    report += " in all\n";
  }
}

// A conversion stopped by a section's name has said so with its finding.
void put_failure(std::string& report, const ConversionAccount& account, std::string_view input_name) {
  std::string_view failure;
  switch (account.outcome) {
    case Outcome::input_not_read:
      failure = "the input could not be read past line ";
      break;
    case Outcome::output_not_written:
      failure = "a cheat file could not be written; the conversion stopped at line ";
      break;
    case Outcome::section_not_created:
      // If a section_name_refused finding exists, its message already says the conversion stopped
      // there, so no second line is written. Without such a finding, the general words below are
      // used.
      if (finding(account, Finding::section_name_refused).count != 0) {
        return;
      }
      failure = "a section's file could not be made; the conversion stopped at line ";
      break;
    // A run still going or one that finished has no failure to report.
    case Outcome::converting:
    case Outcome::converted:
      return;
  }
  put_location(report, input_name, 0, Severity::error);
  report += failure;
  // The stopping line given is account.lines, the count of lines taken when the run stopped.
  append_decimal(report, account.lines);
  report += '\n';
}

void put_summary(std::string& report, const ConversionAccount& account, std::string_view input_name) {
  put_shown_bytes(report, input_name);
  report += ": ";
  put_count(report, account.lines, "line", "lines");
  report += ", ";
  put_count(report, account.sections, "section", "sections");
  report += ", ";
  put_count(report, files_written(account), "file written", "files written");
  report += ", ";
  put_count(report, account.cheats, "cheat", "cheats");
  report += ", ";
  put_count(report, account.pairs, "address-and-value pair", "address-and-value pairs");
  report += '\n';
}

// C0 controls lie below 0x20, DEL is 0x7F, and C1 controls run from 0x80 to 0x9F.
bool is_control(char32_t character) { return character < 0x20 || (character >= 0x7F && character < 0xA0); }

// Decodes only as far as is_control needs: one byte is its own value, and two bytes are decoded.
// Longer sequences return 0x800, which lies above every control. For example, C2 85 gives ((0xC2 &
// 0x1F) << 6) | (0x85 & 0x3F) = 0x85, a C1 control, so both bytes are shown as \xC2\x85.
char32_t code_point(std::string_view character) {
  const auto lead = static_cast<unsigned char>(character[0]);
  if (character.size() == 1) {
    return lead;
  }
  // Two bytes reach no further than U+07FF, enough to tell C1 controls.
  return character.size() == 2 ? ((lead & 0x1FU) << 6) | (static_cast<unsigned char>(character[1]) & 0x3FU) : 0x800;
}

// Every byte gets its own \x and two upper-case hex digits, with the high nibble first.
void put_escaped(std::string& report, std::string_view bytes) {
  constexpr char hex[] = "0123456789ABCDEF";
  for (const char byte : bytes) {
    const auto code = static_cast<unsigned char>(byte);
    report += "\\x";
    report += hex[code >> 4];
    report += hex[code & 15];
  }
}

}  // namespace

void put_shown_bytes(std::string& report, std::string_view text) {
  while (!text.empty()) {
    const std::size_t length = utf8_sequence_length(text);
    // A length of 0 is taken as a single byte that begins no UTF-8 character, and it is escaped
    // alone. Scanning resumes at the very next byte, so a broken sequence costs only its first
    // byte.
    const std::string_view character = text.substr(0, length == 0 ? 1 : length);
    if (length == 0 || is_control(code_point(character))) {
      put_escaped(report, character);
    } else {
      report += character;
    }
    text.remove_prefix(character.size());
  }
}

void write_account_report(const ConversionAccount& account, std::string_view input_name, std::string& report) {
  // What stopped the conversion comes last, next to the summary.
  for (const bool errors : {false, true}) {
    for (std::size_t index = 0; index < finding_kinds; ++index) {
      const auto kind = static_cast<Finding>(index);
      if ((severity_of(kind) == Severity::error) == errors) {
        put_finding(report, account, input_name, kind);
      }
    }
  }
  // Set when more section names came than the name table holds; names past name_table_limit were
  // not compared with earlier ones.
  if (account.names_unchecked) {
    put_location(report, input_name, 0, Severity::note);
    report += "more than ";
    append_decimal(report, name_table_limit);
    report += " section names; the later ones were not checked for replacing an earlier section\n";
  }
  // The failure line and the summary come last, in this order, whatever the findings were.
  put_failure(report, account, input_name);
  put_summary(report, account, input_name);
}
