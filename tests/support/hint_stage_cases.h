// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One puzzle for each kind of step a hint tells, with the stages of its hint: shared by the
// tests of the stages themselves and of the hint session that shows them in the window.
#include <cstddef>
#include <string>
#include <vector>

#include "solver/hint_stages.h"

namespace vadivu::test {

// Stage 1 (where to look), stage 2 (the cells and why) and the hint sentence of the deciding
// step, each with its unit and cells (cell numbers, 1-based).
struct HintStageCase {
  const char* name;
  std::string puzzle;
  std::vector<HintStage> deciding;  // the last three stages
  std::size_t walkedStages = 0;     // stages of the elimination steps walked before them
};

// Every kind of step; the last one walks two hidden subsets before its hidden single.
std::vector<HintStageCase> HintStageCases();

}  // namespace vadivu::test
