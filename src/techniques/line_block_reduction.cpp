#include "techniques/techniques.h"

namespace vadivu {

// Not built yet: finds nothing.
bool LineBlockReduction(SolverState&) { return false; }

}  // namespace vadivu
