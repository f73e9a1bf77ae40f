// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The techniques beyond the classic methods, one row each in one table, easiest first: the
// name, the difficulty weight, the finder and the renderer of the explanation. A finder looks
// for the simplest pattern of its kind first and fills the step's pattern and results; the
// table names the step and has its sentence written.
#include <optional>
#include <span>
#include <string>

#include "logic/logic_step.h"

namespace vadivu {

// What a finder may assume about the grid.
struct FindOptions {
  // The puzzle is known to have one solution: the uniqueness techniques may apply.
  bool knownUnique = false;
};

using Finder = std::optional<LogicStep> (*)(const Board&);
using Explainer = std::string (*)(const Geometry&, const LogicStep&);

struct TechniqueRow {
  const char* name;
  int weight;
  Finder find;
  Explainer explain;
  bool needsUniqueness;  // applies only to a puzzle known to have one solution
};

// Every technique, easiest first.
std::span<const TechniqueRow> AdvancedTechniques();
// The row of a name, or nullptr.
const TechniqueRow* TechniqueNamed(std::string_view name);

// Runs one row's finder and completes its step (name, weight, sentence).
std::optional<LogicStep> FindWith(const TechniqueRow& row, const Board& b);
// The first step of the table that applies, easiest first; nothing when none does.
std::optional<LogicStep> FindAdvancedStep(const Board& b, const FindOptions& options);

}  // namespace vadivu
