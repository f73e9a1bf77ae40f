// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The finders and explanation renderers of every technique family, each family in its own
// file; the table (technique_table.cpp) lists them in order.
#include <optional>
#include <string>

#include "logic/logic_step.h"

namespace vadivu::logic {

// fish.cpp: base lines whose places of a symbol lie in as many cover lines.
std::optional<LogicStep> FindXWing(const Board& b);
std::optional<LogicStep> FindSwordfish(const Board& b);
std::optional<LogicStep> FindJellyfish(const Board& b);
std::optional<LogicStep> FindFinnedXWing(const Board& b);
std::optional<LogicStep> FindFinnedSwordfish(const Board& b);
std::optional<LogicStep> FindFinnedJellyfish(const Board& b);
std::string ExplainFish(const Geometry& g, const LogicStep& step);

// single_digit.cpp: two strong links joined by a weak one, and the empty rectangle.
std::optional<LogicStep> FindSkyscraper(const Board& b);
std::optional<LogicStep> FindTwoStringKite(const Board& b);
std::optional<LogicStep> FindEmptyRectangle(const Board& b);
std::string ExplainTwoLinks(const Geometry& g, const LogicStep& step);
std::string ExplainEmptyRectangle(const Geometry& g, const LogicStep& step);

// wings.cpp
std::optional<LogicStep> FindXYWing(const Board& b);
std::optional<LogicStep> FindXYZWing(const Board& b);
std::optional<LogicStep> FindWWing(const Board& b);
std::string ExplainXYWing(const Geometry& g, const LogicStep& step);
std::string ExplainXYZWing(const Geometry& g, const LogicStep& step);
std::string ExplainWWing(const Geometry& g, const LogicStep& step);

// colouring.cpp
std::optional<LogicStep> FindSimpleColouring(const Board& b);
std::optional<LogicStep> FindRemotePairs(const Board& b);
std::string ExplainColouring(const Geometry& g, const LogicStep& step);
std::string ExplainRemotePairs(const Geometry& g, const LogicStep& step);

// chains.cpp: alternating chains of strong and weak links.
std::optional<LogicStep> FindXChain(const Board& b);
std::optional<LogicStep> FindXYChain(const Board& b);
std::optional<LogicStep> FindAlternatingChain(const Board& b);
std::string ExplainChain(const Geometry& g, const LogicStep& step);

// uniqueness.cpp: patterns that would give two solutions.
std::optional<LogicStep> FindUniqueRectangle1(const Board& b);
std::optional<LogicStep> FindUniqueRectangle2(const Board& b);
std::string ExplainUniqueRectangle(const Geometry& g, const LogicStep& step);

// forcing.cpp: every premise of a cell or a unit leads by singles to the same result, or one
// premise leads to a contradiction.
std::optional<LogicStep> FindCellForcingChain(const Board& b);
std::optional<LogicStep> FindUnitForcingChain(const Board& b);
std::optional<LogicStep> FindContradictionChain(const Board& b);
std::string ExplainForcing(const Geometry& g, const LogicStep& step);

}  // namespace vadivu::logic
