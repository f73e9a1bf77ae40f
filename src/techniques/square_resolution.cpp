#include "techniques/techniques.h"

namespace vadivu {

// Not built yet: finds nothing.
bool SquareResolution(SolverState&) { return false; }

}  // namespace vadivu
