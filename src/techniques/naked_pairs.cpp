#include "techniques/techniques.h"

namespace vadivu {

// Not built yet: finds nothing.
bool NakedPairs(SolverState&) { return false; }

}  // namespace vadivu
