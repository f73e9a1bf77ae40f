#include "techniques/techniques.h"

namespace vadivu {

// Not built yet: finds nothing.
bool HiddenSubsets(SolverState&) { return false; }

}  // namespace vadivu
