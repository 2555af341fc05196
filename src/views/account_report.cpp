/*
 * Turns a conversion's AccountResult into a plain-text report in the form compilers give theirs.
 * write_account_report walks the finding table twice, non-error kinds first and then errors. For
 * each kind, put_finding writes one line per kept occurrence: a location prefix, the message from
 * put_message, and the line's bytes through append_shown_bytes, then a note for any occurrences
 * not kept. After the findings come a note when section names went unchecked, a line for an
 * outcome that stopped the conversion, and a summary of counts. Every helper only appends to the
 * one string passed down.
 */
#include "account_report.h"

#include <cstdint>

#include "decimal_text.h"
#include "line_reader.h"
#include "platform.h"
#include "shown_bytes.h"
#include "utf8.h"

namespace {

// Picks the singular word only for exactly one, and zero takes the plural: 0 gives "0 cheats" and
// 1 gives "1 cheat".
void put_count(std::string& report, std::uint64_t count, std::string_view one, std::string_view many) {
  append_decimal(report, count);
  report += ' ';
  report += count == 1 ? one : many;
}

// Gives the reason a section's file could not be created, each beginning with ": " so that it
// joins straight after "could not be created". Both none and other give an empty string, and the
// message then carries no reason.
std::string_view cause_words(NotCreatedCause cause) {
  switch (cause) {
    case NotCreatedCause::name_holds_slash:
      return ": its name holds a \"/\", which would reach outside the Cheats folder";
    case NotCreatedCause::name_holds_backslash:
      // Where the path separator is a backslash, the name would reach outside the folder.
      // Elsewhere it is refused all the same, and the words say so, so that one input gives the
      // same files on each system.
      return platform::path_separator == '\\'
                 ? ": its name holds a \"\\\", which would reach outside the Cheats folder"
                 : ": its name holds a \"\\\", which Windows reads as a folder's end; refused on every system, "
                   "so that each writes the same files";
    case NotCreatedCause::name_holds_nul:
      return ": its name holds a NUL byte, which would end the file's name";
    case NotCreatedCause::name_special_on_windows:
      return ": its name is one Windows keeps for a device, or holds a \":\"";
    case NotCreatedCause::cheats_not_a_folder:
      return ": a file named Cheats stands where the folder should be";
    case NotCreatedCause::folder_in_the_way:
      return ": a folder of the file's name stands where the file should be";
    case NotCreatedCause::permission_denied:
      return ": the system denied permission to write it";
    case NotCreatedCause::name_too_long:
      return ": its name is longer than the file system takes";
    case NotCreatedCause::name_not_taken:
      return ": its name holds a character that the file system refuses";
    case NotCreatedCause::disk_full:
      return ": the disk is full";
    case NotCreatedCause::device_in_the_way:
      return ": a device, not a file, answers at its path";
    case NotCreatedCause::none:
    case NotCreatedCause::other:
      break;
  }
  return "";
}

// Names the tag that a byte order mark hid from the reader; LineForm::none falls back to the plain
// word "tag".
std::string_view hidden_tag_words(LineForm form) {
  switch (form) {
    case LineForm::section_separator:
      return "section separator";
    case LineForm::cheat_start:
      return "cheat start";
    case LineForm::run_script_start:
      return "run script's start";
    case LineForm::action:
      return "action";
    case LineForm::script_end:
      return "</script>";
    case LineForm::cheat_end:
      return "</cheat>";
    case LineForm::none:
      break;
  }
  return "tag";
}

// The cheat whose record a finding concerns; none stands before a file's
// first record.
void put_cheat(std::string& report, std::uint64_t cheat_line) {
  // A cheat line of 0 means the finding stands before any record, since lines are counted from 1.
  if (cheat_line == 0) {
    report += "no cheat, before the file's first record";
    return;
  }
  report += "the cheat on line ";
  append_decimal(report, cheat_line);
}

// The message of one occurrence, between its severity and its line's text.
void put_message(std::string& report, Finding kind, const Occurrence& occurrence, const AccountResult& account) {
  // Every case appends its words and returns. The location and severity are already written before
  // this, and the line's text, if any, follows after it.
  switch (kind) {
    case Finding::action_without_pair:
      report += "action in a run script gave no address and value; left out";
      // Only these two action forms add why no pair was read; any other form leaves the plain
      // message.
      if (occurrence.action_form == ActionForm::other_dialect) {
        report += ". Its address is in the form CPU@ADDRESS, which Pelagon's cheat files cannot hold";
      } else if (occurrence.action_form == ActionForm::address_in_skipped) {
        report += ". Its address stands among the ";
        // The count is printed from the constant rather than spelled out, so the words keep to its
        // value.
        append_decimal(report, action_skipped_characters);
        report += " characters after <action>, which are passed over: behind them, an address of up to 6 digits, "
                  "\"=\" and a value of up to 2 digits are read";
      }
      return;
    case Finding::number_past_window:
      report += "the address and value this action gives are not what its cheat writes: of what follows <action>, ";
      append_decimal(report, action_skipped_characters);
      report += " characters are passed over and only the next ";
      append_decimal(report, action_window_size);
      report += " are read, and a number runs past them";
      return;
    case Finding::cheat_line_before_section:
      report += "cheat line before the first section; no file was open for it, so nothing was written";
      return;
    case Finding::section_replaced:
      report += "section names the same file as the one on line ";
      append_decimal(report, occurrence.earlier_line);
      report += "; its file replaced that one's";
      return;
    case Finding::section_file_not_created:
      report += "section's file could not be created";
      report += cause_words(occurrence.cause);
      report += "; the conversion stopped here";
      return;
    case Finding::section_name_not_utf8:
      // platform::names_files_by_code_page picks the words for how this system names a file from
      // bytes that are not UTF-8.
      report += platform::names_files_by_code_page
                    ? "section name is not UTF-8; Windows names its file by reading each byte in the ANSI code page"
                    : "section name is not UTF-8; its file is named with its bytes as they stand";
      return;
    case Finding::section_name_empty:
      report += "section name is empty; its file is named \".dat\", which Linux and macOS hide from plain listings";
      return;
    case Finding::section_name_has_control:
      report += "section name holds a control character, which goes into its file's name as it stands; "
                "Windows refuses such names";
      return;
    case Finding::input_ended_at_end_mark:
      report += "byte 0x1A (Ctrl-Z, an end-of-file mark) at byte offset ";
      // Unlike most kinds, this one reads the account rather than the occurrence, because the
      // offset of the 0x1A byte is kept once for the whole input.
      append_decimal(report, account.end_mark_offset);
      report += " ends the input; nothing after it was read";
      return;
    case Finding::line_in_pieces:
      report += "line of ";
      // max_line_length is printed twice: once as the length at which a line is cut, and once as
      // the size of each piece.
      append_decimal(report, max_line_length);
      report += " bytes or more before its line feed, read in pieces of ";
      append_decimal(report, max_line_length);
      report += " bytes, each as a line of its own";
      return;
    case Finding::separator_without_terminator:
      report += "section separator lacks its closing \" =-\"/>\"; the name was taken up to ";
      // taken_to_line_end picks which of the two endings the name was read up to.
      report += occurrence.taken_to_line_end ? "the line's end, for no quotation mark follows it"
                                             : "the closing quotation mark";
      return;
    case Finding::cheat_start_without_terminator:
      report += "cheat start lacks its closing '\">'; the description was taken up to ";
      report += occurrence.taken_to_line_end ? "the line's end, for no quotation mark follows it"
                                             : "the next quotation mark";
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
    case Finding::cheats_without_section:
      report += "the file holds ";
      // The count comes from the account, because this finding concerns the whole file and not one
      // line.
      put_count(report, account.cheats_before_section, "cheat", "cheats");
      report += " but no section separator (<cheat desc=\"-= NAME =-\"/>) to open a file for them; none was written";
      return;
    case Finding::tag_behind_byte_order_mark:
      report += "line begins with a UTF-8 byte order mark (EF BB BF), which hides its ";
      report += hidden_tag_words(occurrence.hidden_form);
      report += ": the line was read as no tag; save the file without the mark (\"UTF-8\", not \"UTF-8 with BOM\")";
      return;
    case Finding::nothing_before_end_mark:
      report += "the file begins with byte 0x1A (Ctrl-Z, an end-of-file mark), which ends the input: nothing after it "
                "was read, and nothing was written";
      return;
    case Finding::input_is_web_page:
      report += "the file is a web page (it begins <!DOCTYPE html or <html), not a cheat file; nothing was written. "
                "Save the cheat file itself (on a code site, its \"Raw\" view)";
      return;
    case Finding::cheat_start_before_cheat_end:
      report += "cheat starts before the cheat on line ";
      append_decimal(report, occurrence.earlier_line);
      report += " was ended by </cheat>: both records bear the same number";
      return;
    case Finding::section_not_reached:
      report += "section not reached: the conversion stopped before it, so its file was not made";
      return;
    case Finding::section_name_hidden:
      report += "section name begins with \".\", and so does its file's name, which Linux and macOS hide from plain "
                "listings";
      return;
    case Finding::cheat_start_in_run_script:
      report += "cheat starts while the run script on line ";
      append_decimal(report, occurrence.earlier_line);
      report += " has its \"1=On\" line open (its </script> is missing): this record's number went onto the end of "
                "that line, which breaks this record";
      // When the cheat whose record is broken is not the one starting on this line, the message
      // names that cheat too.
      if (occurrence.cheat_line != occurrence.line) {
        report += " and that of the cheat on line ";
        append_decimal(report, occurrence.cheat_line);
      }
      return;
    case Finding::script_start_in_run_script:
      report += "action of the script on line ";
      append_decimal(report, occurrence.earlier_line);
      report += ", which began while a run script was open (its </script> is missing), was written as an on pair "
                "into the record of ";
      // put_cheat writes "no cheat, before the file's first record" when cheat_line is 0.
      put_cheat(report, occurrence.cheat_line);
      report += ", as if it ran while the cheat is on";
      return;
    case Finding::run_script_start_in_run_script:
      report += "action's \"1=On,\" went onto the end of the open \"1=On\" line of the run script on line ";
      append_decimal(report, occurrence.earlier_line);
      report += " (its </script> is missing), which breaks the record of ";
      put_cheat(report, occurrence.cheat_line);
      return;
    case Finding::run_script_open_at_end:
      report += "the cheat file ends here while the run script on line ";
      append_decimal(report, occurrence.earlier_line);
      report += " has its \"1=On\" line open (its </script> is missing): that line, in the record of ";
      put_cheat(report, occurrence.cheat_line);
      report += ", has no line end";
      return;
    case Finding::cheat_number_skipped:
      report += "cheat's record skips a number: the </cheat> on line ";
      append_decimal(report, occurrence.earlier_line);
      report += " ended no cheat";
      return;
    case Finding::run_script_outside_cheat:
      report += "action of the run script on line ";
      append_decimal(report, occurrence.earlier_line);
      report += ", which did not begin inside this cheat (an earlier cheat's </script> is missing, or it stands outside "
                "any cheat), went into the record of ";
      put_cheat(report, occurrence.cheat_line);
      return;
    case Finding::section_name_not_on_windows:
      report += "section name is one Windows refuses for a file (a device's name such as CON, or one of < > : \" | ? * "
                "or a control character): its file was made here, but cannot be copied to Windows";
      return;
    case Finding::section_name_case_twin:
      report += "section name differs from the one on line ";
      append_decimal(report, occurrence.earlier_line);
      report += " only in letter case: two files here, but one on Windows, where the later replaces the earlier";
      return;
  }
}

// The input's name as given, so that a tool that reads the report can open
// the file; only a byte that would end or break the line, or that is not
// UTF-8 (the report is), is escaped.
void put_input_name(std::string& report, std::string_view input_name) {
  // Walks the name one character at a time. decode_utf8 gives the length of a valid UTF-8
  // character at the front, or 0 when the bytes there are not one.
  constexpr char hex[] = "0123456789ABCDEF";
  while (!input_name.empty()) {
    const std::size_t length = decode_utf8(input_name).length;
    const auto code = static_cast<unsigned char>(input_name.front());
    // A byte that starts no UTF-8 character, a C0 control or DEL is written as \xNN, and only that
    // one byte is consumed, so decoding resumes at the next byte; for example "a\nb" becomes
    // "a\x0Ab".
    if (length == 0 || code < 0x20 || code == 0x7F) {
      report += "\\x";
      report += hex[code >> 4];
      report += hex[code & 15];
      input_name.remove_prefix(1);
    } else {
      // A valid character is copied whole, as many bytes as decode_utf8 measured.
      report += input_name.substr(0, length);
      input_name.remove_prefix(length);
    }
  }
}

// "NAME:LINE:COLUMN: SEVERITY: ", or "NAME: SEVERITY: " without a line.
void put_location(std::string& report, std::string_view input_name, std::uint64_t line, std::uint64_t column,
                  Severity severity) {
  put_input_name(report, input_name);
  report += ':';
  // A line of 0 means the finding has no line, so only "NAME: SEVERITY: " is written. A line
  // without a column gets column 1, so every located line names a column.
  if (line != 0) {
    append_decimal(report, line);
    report += ':';
    append_decimal(report, column == 0 ? 1 : column);
    report += ':';
  }
  report += ' ';
  report += severity_name(severity);
  report += ": ";
}

void put_finding(std::string& report, const AccountResult& account, std::string_view input_name, Finding kind) {
  // The record holds the full count but only the first occurrences_kept occurrences. The severity
  // is the kind's fixed fact, the same for each of them.
  const FindingRecord& record = finding(account, kind);
  const Severity severity = finding_facts(kind).severity;
  // Stops at whichever is fewer, the count or the number of occurrences kept, so a record with a
  // count of 0 writes nothing.
  for (std::uint64_t index = 0; index < record.count && index < occurrences_kept; ++index) {
    const Occurrence& occurrence = record.first[index];
    put_location(report, input_name, occurrence.line, occurrence.column, severity);
    put_message(report, kind, occurrence, account);
    // An occurrence with no text, such as one about the whole file, ends at its message.
    if (occurrence.text_length > 0) {
      report += ": ";
      append_shown_bytes(report, std::string_view(occurrence.text, occurrence.text_length));
      // text_cut means the stored text is shorter than the line it came from, so the cut mark
      // follows it.
      if (occurrence.text_cut) {
        report += cut_mark;
      }
    }
    report += '\n';
  }
  // For instance, with three occurrences kept and a count of 44, three lines are written and then
  // "NAME: note: 41 more of this kind, 44 in all".
  if (record.count > occurrences_kept) {
    put_location(report, input_name, 0, 0, Severity::note);
    append_decimal(report, record.count - occurrences_kept);
    report += " more of this kind, ";
    append_decimal(report, record.count);
    report += " in all\n";
  }
}

// A conversion stopped by a section's file has said so with its finding.
void put_failure(std::string& report, const AccountResult& account, std::string_view input_name) {
  // Only outcomes that stopped the conversion write a line here; a conversion still running, or
  // one that finished, writes nothing.
  switch (account.outcome) {
    case Outcome::input_not_read:
      // The line that could not be read whole is the one after the last.
      put_location(report, input_name, account.stop_line, account.stop_column, Severity::error);
      // account.lines counts the lines read whole, so the words name the last one read before
      // reading failed.
      report += "the input could not be read to its end; reading failed after line ";
      append_decimal(report, account.lines);
      break;
    case Outcome::output_not_written:
      put_location(report, input_name, account.stop_line, account.stop_column, Severity::error);
      report += "the cheat file ";
      // The file's name goes through append_shown_bytes, as the input's bytes do, so no byte of it
      // reaches the terminal raw.
      append_shown_bytes(report, account.unwritten_file);
      report += " of the section on line ";
      append_decimal(report, account.unwritten_file_section);
      report += " could not be written whole; the conversion stopped here";
      break;
    case Outcome::input_not_opened:
      // Nothing was read, so there is no line or column to give.
      put_location(report, input_name, 0, 0, Severity::error);
      report += "the input could not be opened; nothing of it was read";
      break;
    case Outcome::section_not_created:
      // put_finding has already reported this stop, with its cause, as a section_file_not_created
      // error. The general line is written only when no such finding was recorded.
      if (finding(account, Finding::section_file_not_created).count != 0) {
        return;
      }
      put_location(report, input_name, account.stop_line, account.stop_column, Severity::error);
      report += "a section's file could not be created; the conversion stopped here";
      break;
    case Outcome::converting:
    case Outcome::converted:
      return;
  }
  report += '\n';
}

// The counts of what was read, then what the files written hold.
void put_summary(std::string& report, const AccountResult& account, std::string_view input_name) {
  // The summary starts with the input's name like the other lines, but carries no severity.
  put_input_name(report, input_name);
  report += ": ";
  put_count(report, account.lines, "line", "lines");
  report += ", ";
  put_count(report, account.sections, "section", "sections");
  report += ", ";
  // When names went unchecked, replaced sections may have gone uncaught, so files_written may
  // count more than exist; "at most" marks it as an upper bound.
  if (account.names_unchecked) {
    report += "at most ";
  }
  put_count(report, files_written(account), "file written", "files written");
  report += " holding ";
  put_count(report, account.cheats_kept, "cheat", "cheats");
  report += " and ";
  put_count(report, account.pairs_kept, "address-and-value pair", "address-and-value pairs");
  // Cheats before any section were not written, so they are given apart from the kept counts, and
  // only when there were any.
  if (account.cheats_before_section > 0) {
    report += "; ";
    put_count(report, account.cheats_before_section, "cheat", "cheats");
    report += " before any section, not written";
  }
  report += '\n';
}

}  // namespace

// Findings come first, then the note on unchecked names, then the failure line, and the summary
// last. Each part appends, so `report` may already hold text.
void write_account_report(const AccountResult& account, std::string_view input_name, std::string& report) {
  // What stopped the conversion comes last, next to the summary.
  for (const bool errors : {false, true}) {
    // Both passes keep the table's own order, so within each severity group the kinds appear as
    // finding_facts_table lists them.
    for (const FindingFacts& facts : finding_facts_table) {
      if ((facts.severity == Severity::error) == errors) {
        put_finding(report, account, input_name, facts.kind);
      }
    }
  }
  // This note has no line, and it stands before the failure and the summary, where files_written
  // is counted with the same flag in mind.
  if (account.names_unchecked) {
    put_location(report, input_name, 0, 0, Severity::note);
    report += "memory for the section names ran out; the later ones were not checked for replacing an earlier "
              "section, so the files written may be fewer than counted\n";
  }
  put_failure(report, account, input_name);
  put_summary(report, account, input_name);
}
