// Writes a realistic cheat file for the benchmark, the same for the same
// arguments: indented sections of cheats with all six line forms, scripts of
// other states, lines that match no form, descriptions of 10 to 80 characters
// and one to eight actions per run script.
//
//   generate_input SIZE_BYTES SECTIONS SEED lf|crlf OUTPUT
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// splitmix64: small, fast and the same everywhere.
struct Random {
  // The seed from the command line; each call to next advances it, so one seed always gives the
  // same sequence.
  std::uint64_t state;
  std::uint64_t next() {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  // A value from 0 to limit minus 1, taken as the remainder of next(); limit must be positive.
  int below(int limit) { return static_cast<int>(next() % static_cast<std::uint64_t>(limit)); }
};

const char* const words[] = {"Infinite", "Lives",  "Energy", "Time",    "Credits", "Ammo",   "Power",
                             "Invincibility", "Always", "Max",  "Score", "Level",   "Select", "Stage",
                             "Player", "One",   "Two",   "Fuel", "Bombs",   "Shield", "Speed",
                             "Have",   "All",   "Weapons", "Keys", "Health", "Moon",  "Jump"};
const char* const other_states[] = {"on", "off", "change"};
// Lines that match no line form; cheat writes one of them into about one cheat in four.
const char* const ignored_lines[] = {
    "<comment>Works in all regions</comment>",
    "<parameter min=\"0\" max=\"99\" step=\"1\"/>",
    "<!-- checked -->",
    "<output format=\"Level %d\">",
    "</output>",
};

// Collects lines in memory and writes them once a mebibyte has gathered; size() counts the
// buffered bytes too, so main can stop a section at its byte target before they reach the file.
struct Writer {
  std::FILE* file;
  bool crlf;
  std::string buffer;
  std::uint64_t written = 0;
  void line(int indent, const std::string& text) {
    buffer.append(static_cast<std::size_t>(indent), '\t');
    buffer += text;
    buffer += crlf ? "\r\n" : "\n";
    if (buffer.size() >= (1U << 20)) {
      flush();
    }
  }
  void flush() {
    written += std::fwrite(buffer.data(), 1, buffer.size(), file);
    buffer.clear();
  }
  std::uint64_t size() const { return written + buffer.size(); }
};

std::string description(Random& random) {
  // Ten to 80 characters, since below(71) gives 0 to 70. Words are joined by spaces until the
  // length is reached, then cut, so a length of 12 over "Infinite Lives" gives "Infinite Liv".
  const int length = 10 + random.below(71);
  std::string text;
  while (static_cast<int>(text.size()) < length) {
    if (!text.empty()) {
      text += ' ';
    }
    text += words[random.below(static_cast<int>(sizeof words / sizeof words[0]))];
  }
  text.resize(static_cast<std::size_t>(length));
  // A cut that ends on the joining space would leave a trailing blank, so "Max Ammo " becomes "Max
  // Ammos".
  if (text.back() == ' ') {
    text.back() = 's';
  }
  return text;
}

std::string action(Random& random) {
  char text[64];
  // Four to six hex digits. The mask keeps 4 bits per digit, so five digits keep the address below
  // 0x100000, and %0*X pads it with zeros to that width.
  const int address_digits = 4 + random.below(3);
  const unsigned address = static_cast<unsigned>(random.next()) & ((1U << (4 * address_digits)) - 1);
  std::snprintf(text, sizeof text, "<action>cpu0=pb@%0*X=%02X</action>", address_digits, address,
                static_cast<unsigned>(random.below(256)));
  return text;
}

void cheat(Writer& out, Random& random) {
  out.line(2, "<cheat desc=\"" + description(random) + "\">");
  // One cheat in four gets an ignored line and one in three a one-action script of another state.
  // Every cheat ends with a run script of one to eight actions.
  if (random.below(4) == 0) {
    out.line(3, ignored_lines[random.below(static_cast<int>(sizeof ignored_lines / sizeof ignored_lines[0]))]);
  }
  if (random.below(3) == 0) {
    out.line(3, std::string("<script state=\"") + other_states[random.below(3)] + "\">");
    out.line(4, action(random));
    out.line(3, "</script>");
  }
  out.line(3, "<script state=\"run\">");
  for (int i = 1 + random.below(8); i > 0; --i) {
    out.line(4, action(random));
  }
  out.line(3, "</script>");
  out.line(2, "</cheat>");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 6 || (std::strcmp(argv[4], "lf") != 0 && std::strcmp(argv[4], "crlf") != 0)) {
    std::fprintf(stderr, "usage: %s SIZE_BYTES SECTIONS SEED lf|crlf OUTPUT\n", argv[0]);
    return 2;
  }
  const std::uint64_t size = std::strtoull(argv[1], nullptr, 10);
  const std::uint64_t sections = std::strtoull(argv[2], nullptr, 10);
  Random random{std::strtoull(argv[3], nullptr, 10)};
  Writer out{std::fopen(argv[5], "wb"), std::strcmp(argv[4], "crlf") == 0, {}};
  // Zero sections is refused because section_end divides by it.
  if (out.file == nullptr || sections == 0) {
    std::fprintf(stderr, "cannot write %s\n", argv[5]);
    return 1;
  }
  out.line(0, "<?xml version=\"1.0\"?>");
  out.line(0, "<mamecheat version=\"1\">");
  for (std::uint64_t section = 0; section < sections; ++section) {
    out.line(1, "<cheat desc=\"-= Game " + std::to_string(section + 1) + " =-\"/>");
    // Sections end at even shares of the size: 1000 bytes over 3 sections end at 333, 666 and
    // 1000. A cheat is written whole, so a section runs a little past its end, and a section whose
    // end is already passed gets only its separator.
    const std::uint64_t section_end = size * (section + 1) / sections;
    while (out.size() < section_end) {
      cheat(out, random);
    }
  }
  out.line(0, "</mamecheat>");
  // The last partial buffer is written here, and the exit status then tells whether fclose
  // succeeded.
  out.flush();
  return std::fclose(out.file) == 0 ? 0 : 1;
}
