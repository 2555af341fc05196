// The real account in the plain reference account's terms, and the first
// place where the two differ, for the tests and the fuzzer.
#pragma once

#include <string>

#include "account.h"
#include "meaning_check.h"
#include "reference_account.h"

ReferenceAccount reference_form(const AccountResult& account);

// Empty when the two agree on every count, every kind's count and every
// first occurrence; else where they first differ, for whoever reads it.
std::string first_difference(const ReferenceAccount& real, const ReferenceAccount& expected);

// Whether the account can be held to the meaning check: the run converted
// the whole input, no section replaced another, and no line was read in
// pieces (which the check, reading lines whole, does not follow).
bool comparable_with_meaning(const AccountResult& account);

// Empty when the actions the files do not hold as meant, the actions whose
// text means no pair and the cheats whose records differ are exactly those
// the account says (as far as it keeps them: the first few lines of a kind,
// and its count); else what differs. Actions of run scripts that belong
// to no cheat mean nothing a record could hold, and are left out.
std::string difference_from_meaning(const AccountResult& account, const MeaningDifferences& meant);
