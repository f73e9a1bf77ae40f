#include "techniques/techniques.h"

namespace vadivu {

// Not built yet: finds nothing.
bool BlockLineReduction(SolverState&) { return false; }

}  // namespace vadivu
