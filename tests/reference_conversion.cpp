#include "reference_conversion.h"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

const std::string cannot_create = "Cannot create output cheat files.\nManually create a \"Cheats\" folder and try again\n";

// The input as text mode reads it: each CR LF is one LF, a lone CR stays,
// and the first byte 0x1A ends it.
std::string text_of(std::string_view input) {
  std::string text;
  for (std::size_t i = 0; i < input.size(); ++i) {
    if (input[i] == '\x1A') {
      break;
    }
    if (input[i] == '\r' && i + 1 < input.size() && input[i + 1] == '\n') {
      continue;
    }
    text += input[i];
  }
  return text;
}

// Lines as a buffer of 1024 bytes takes them: up to and including the next
// LF, but at most 1023 characters. The LF is dropped.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (const char c : text) {
    line += c;
    if (c == '\n' || line.size() == 1023) {
      if (line.back() == '\n') {
        line.pop_back();
      }
      lines.push_back(line);
      line.clear();
    }
  }
  if (!line.empty()) {
    lines.push_back(line);
  }
  return lines;
}

bool begins_with(const std::string& text, const std::string& prefix) { return text.compare(0, prefix.size(), prefix) == 0; }

// The text from `start` to the first `terminator`, or to the end.
std::string up_to(const std::string& text, std::size_t start, const std::string& terminator) {
  const std::size_t end = text.find(terminator, start);
  return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

std::string section_name(const std::string& text) {
  const std::size_t start = 16;
  if (text.find(" =-\"/>", start) != std::string::npos) {
    return up_to(text, start, " =-\"/>");
  }
  // No terminator: up to the next quote, less a final "=-" and then one
  // final blank.
  std::string name = up_to(text, start, "\"");
  if (name.size() >= 2 && name.compare(name.size() - 2, 2, "=-") == 0) {
    name.resize(name.size() - 2);
  }
  if (!name.empty() && (name.back() == ' ' || name.back() == '\t')) {
    name.pop_back();
  }
  return name;
}

std::string description(const std::string& text) {
  const std::size_t start = 13;
  if (text.find("\">", start) != std::string::npos) {
    return up_to(text, start, "\">");
  }
  return up_to(text, start, "\"");
}

bool is_hex_digit(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

// "%X=%X" over the 9 characters at position 16. A number must end in a
// digit: the C library here reads a bare "0x" as zero, which the rules do
// not count as a number.
bool read_pair(const std::string& text, unsigned& address, unsigned& value) {
  if (text.size() < 16) {
    return false;
  }
  const std::string window = text.substr(16, 9);
  int address_end = -1;
  int value_end = -1;
  // The rules are written as this call: it is the point of the reference.
  // NOLINTNEXTLINE(cert-err34-c)
  if (std::sscanf(window.c_str(), "%X%n=%X%n", &address, &address_end, &value, &value_end) != 2) {
    return false;
  }
  return is_hex_digit(window[static_cast<std::size_t>(address_end) - 1]) &&
         is_hex_digit(window[static_cast<std::size_t>(value_end) - 1]);
}

struct Run {
  ReferenceOutcome outcome;
  std::string* file = nullptr;  // the open section's file
  std::uint32_t cheat_number = 0;
  bool in_run_script = false;
  bool first_pair_written = false;
};

bool start_section(Run& run, const std::string& text, std::size_t longest_file_name) {
  run.file = nullptr;
  run.cheat_number = 0;
  run.in_run_script = false;
  run.first_pair_written = false;
  const std::string name = section_name(text);
  if (name.find_first_of(std::string("/\\\0", 3)) != std::string::npos) {
    run.outcome.messages += cannot_create;
    return false;
  }
  run.outcome.folder_made = true;
  if (name.size() + 4 > longest_file_name) {
    run.outcome.messages += cannot_create;
    return false;
  }
  run.file = &run.outcome.files[name + ".dat"];
  run.file->clear();
  return true;
}

void start_cheat(Run& run, const std::string& text) {
  char number[16];
  (void)std::snprintf(number, sizeof number, "%d", static_cast<std::int32_t>(run.cheat_number));
  *run.file += "[" + std::string(number) + "]\r\nName=" + description(text) + "\r\n0=Off\r\n";
}

void add_action(Run& run, const std::string& text) {
  unsigned address = 0;
  unsigned value = 0;
  if (!read_pair(text, address, value)) {
    return;
  }
  char pair[32];
  (void)std::snprintf(pair, sizeof pair, "%s%X:%X", run.first_pair_written ? "," : "1=On,", address, value);
  *run.file += pair;
  run.first_pair_written = true;
}

}  // namespace

ReferenceOutcome reference_conversion(std::string_view input, std::size_t longest_file_name) {
  Run run;
  for (const std::string& line : lines_of(text_of(input))) {
    const std::size_t first = line.find_first_not_of(" \t");
    const std::string text = first == std::string::npos ? "" : line.substr(first);
    if (begins_with(text, "<cheat desc=\"-= ")) {
      if (!start_section(run, text, longest_file_name)) {
        run.outcome.exit_status = 1;
        return run.outcome;
      }
    } else if (begins_with(text, "<cheat desc=\"")) {
      if (run.file != nullptr) {
        start_cheat(run, text);
      }
    } else if (begins_with(text, "<script state=\"run\">")) {
      run.in_run_script = true;
      run.first_pair_written = false;
    } else if (begins_with(text, "<action>")) {
      if (run.in_run_script && run.file != nullptr) {
        add_action(run, text);
      }
    } else if (begins_with(text, "</script>")) {
      if (run.file != nullptr) {
        *run.file += "\r\n\r\n";
      }
      run.in_run_script = false;
    } else if (begins_with(text, "</cheat>")) {
      ++run.cheat_number;
    }
  }
  return run.outcome;
}
