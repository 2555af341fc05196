// A check of a conversion against what its input means, read as a person
// reads it: the cheats of each section, the address-and-value pairs their run
// scripts give, whatever their length or sign; then the .dat files the run
// left, read back record by record. It names every cheat whose record does
// not say what its XML says, and every action whose pair did not arrive as
// written. Nothing of the converter is used: a check that shared its rules
// would share its mistakes.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

struct MeaningDifferences {
  // Lines (from 1) of the cheat starts whose record in the kept .dat file
  // differs from what the XML says, or that say nothing a record can hold.
  std::vector<std::uint64_t> cheats_differing = {};
  // Lines of run-script actions whose whole text gives an address and value
  // that the record does not hold as written.
  std::vector<std::uint64_t> actions_cut = {};
  // Lines of run-script actions whose whole text gives no address and value.
  std::vector<std::uint64_t> actions_without_pair = {};
  // Lines of actions in a run script that begins outside every cheat, and
  // so means nothing any record could hold.
  std::vector<std::uint64_t> actions_in_no_cheat = {};
  // False when a record's pairs could not be set against its actions one to
  // one (an action wrote none, or more lines than meant): `actions_cut` is
  // then the check's best guess.
  bool actions_placed = true;
  bool operator==(const MeaningDifferences&) const = default;
};

// `input`: the input file's bytes. `files`: every file of the Cheats folder
// after the run, by file name ("Game One.dat") to its bytes.
// `stopped_at_line`: 0 when the run converted everything, else the line at
// which it stopped. Each list is in input order, a line named once.
MeaningDifferences meaning_differences(std::string_view input, const std::map<std::string, std::string>& files,
                                       std::uint64_t stopped_at_line);
