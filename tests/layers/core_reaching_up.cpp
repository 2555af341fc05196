// A file of the core that includes the account, a layer above it: its build
// must fail, for the core's library sees no folder above its own.
#include "account.h"

int core_reaching_up() { return static_cast<int>(finding_kinds); }
