#include "techniques/techniques.h"

namespace vadivu {

// Not built yet: finds nothing.
bool CellForcing(SolverState&) { return false; }

}  // namespace vadivu
