// The real account in the plain reference account's terms, and the first
// place where the two differ, for the tests and the fuzzer.
#pragma once

#include <string>

#include "account.h"
#include "reference_account.h"

ReferenceAccount reference_form(const AccountResult& account);

// Empty when the two agree on every count, every kind's count and every
// first occurrence; else where they first differ, for whoever reads it.
std::string first_difference(const ReferenceAccount& real, const ReferenceAccount& expected);
