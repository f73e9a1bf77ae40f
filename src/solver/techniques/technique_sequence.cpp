// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/techniques/technique_sequence.h"

#include <array>

#include "solver/hidden_singles.h"
#include "solver/techniques/techniques.h"

namespace vadivu {

std::span<const Technique> TechniqueSequence() {
  static constexpr std::array<Technique, 7> kSequence = {
      HiddenSingles,       // method 2
      LineBlockReduction,  // method 3
      BlockLineReduction,  // method 4
      HiddenSubsets,       // method 5
      SquareResolution,    // method 6
      NakedPairs,          // method 7
      CellForcing,         // method 8
  };
  return kSequence;
}

}  // namespace vadivu
