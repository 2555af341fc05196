#include "conversion_account.h"

#include <algorithm>
#include <new>
#include <numeric>

void start_account(ConversionAccount& account) { ::new (static_cast<void*>(&account)) ConversionAccount; }

const FindingRecord& finding(const ConversionAccount& account, Finding kind) {
  return account.findings[static_cast<std::size_t>(kind)];
}

void keep_text(Occurrence& kept, std::string_view text) {
  const std::size_t kept_length = std::min(text.size(), occurrence_text_size);
  std::copy_n(text.data(), kept_length, kept.text);  // copies nothing from an empty view, which may point nowhere
  kept.text_length = static_cast<std::uint8_t>(kept_length);
}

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

void end_open_cheat(ConversionAccount& account) {
  if (account.cheat_open && account.pairs == account.pairs_at_cheat_start) {
    const Occurrence& start = account.cheat_start;
    note_finding(account, Finding::cheat_without_pair, start.line, std::string_view(start.text, start.text_length));
  }
  account.cheat_open = false;
}

namespace {

std::uint64_t name_hash(std::string_view name) {
  const std::uint64_t hash =  // FNV-1a
      std::accumulate(name.begin(), name.end(), std::uint64_t{0xcbf29ce484222325U}, [](std::uint64_t sum, char byte) {
        return (sum ^ static_cast<unsigned char>(byte)) * 0x100000001b3U;
      });
  return hash == 0 ? 1 : hash;
}

}  // namespace

std::uint64_t remember_section_name(ConversionAccount& account, std::string_view name, std::uint64_t line) {
  const std::uint64_t hash = name_hash(name);
  std::size_t slot = static_cast<std::size_t>(hash) & (name_table_size - 1);
  while (account.names[slot].hash != 0) {
    if (account.names[slot].hash == hash) {
      const std::uint64_t earlier = account.names[slot].line;
      account.names[slot].line = line;
      return earlier;
    }
    slot = (slot + 1) & (name_table_size - 1);
  }
  if (account.names_remembered == name_table_limit) {
    account.names_unchecked = true;
    return 0;
  }
  account.names[slot] = RememberedName{hash, line};
  account.names_remembered += 1;
  return 0;
}

bool is_utf8(std::string_view text) {
  const auto* byte = reinterpret_cast<const unsigned char*>(text.data());
  const auto* const end = byte + text.size();
  while (byte < end) {
    const unsigned lead = *byte++;
    if (lead < 0x80) {
      continue;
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
      return false;
    }
    if (static_cast<std::size_t>(end - byte) < follow || *byte < low || *byte > high) {
      return false;
    }
    for (std::size_t next = 1; next < follow; ++next) {
      if (byte[next] < 0x80 || byte[next] > 0xBF) {
        return false;
      }
    }
    byte += follow;
  }
  return true;
}

std::uint64_t files_written(const ConversionAccount& account) {
  return account.sections_opened - finding(account, Finding::section_replaced).count;
}
