// SPDX-License-Identifier: GPL-3.0-or-later
#include <array>

#include "logic/finders.h"
#include "logic/techniques.h"

namespace vadivu {
namespace {

using namespace logic;

// One row per technique, easiest first. Adding a technique is a finder, a renderer and a row.
constexpr auto kTechniques = std::to_array<TechniqueRow>({
    {"X-Wing", 200, FindXWing, ExplainFish, false},
    {"Swordfish", 250, FindSwordfish, ExplainFish, false},
    {"Jellyfish", 300, FindJellyfish, ExplainFish, false},
    {"Finned X-Wing", 260, FindFinnedXWing, ExplainFish, false},
    {"Finned Swordfish", 310, FindFinnedSwordfish, ExplainFish, false},
    {"Finned Jellyfish", 360, FindFinnedJellyfish, ExplainFish, false},
    {"Skyscraper", 220, FindSkyscraper, ExplainTwoLinks, false},
    {"2-String Kite", 220, FindTwoStringKite, ExplainTwoLinks, false},
    {"XY-Wing", 240, FindXYWing, ExplainXYWing, false},
    {"XYZ-Wing", 260, FindXYZWing, ExplainXYZWing, false},
    {"W-Wing", 280, FindWWing, ExplainWWing, false},
    {"Simple Colouring", 300, FindSimpleColouring, ExplainColouring, false},
    {"Remote Pairs", 300, FindRemotePairs, ExplainRemotePairs, false},
    {"Empty Rectangle", 300, FindEmptyRectangle, ExplainEmptyRectangle, false},
    {"Unique Rectangle Type 1", 250, FindUniqueRectangle1, ExplainUniqueRectangle, true},
    {"Unique Rectangle Type 2", 280, FindUniqueRectangle2, ExplainUniqueRectangle, true},
    {"X-Chain", 400, FindXChain, ExplainChain, false},
    {"XY-Chain", 450, FindXYChain, ExplainChain, false},
    {"Alternating Inference Chain", 550, FindAlternatingChain, ExplainChain, false},
    {"Cell Forcing Chain", 700, FindCellForcingChain, ExplainForcing, false},
    {"Unit Forcing Chain", 700, FindUnitForcingChain, ExplainForcing, false},
    {"Contradiction Chain", 800, FindContradictionChain, ExplainForcing, false},
});

}  // namespace

// The span views the constexpr table, which has static storage, so the span and pointers to its
// rows stay valid for the whole run.
std::span<const TechniqueRow> AdvancedTechniques() {
  return kTechniques;
}

// Compares characters, so the match is exact, case and hyphens included: "X-Wing" finds its row,
// "x-wing" gives nullptr. The pointer leads into the static table and must not be freed.
const TechniqueRow* TechniqueNamed(std::string_view name) {
  for (const TechniqueRow& row : kTechniques) {
    if (name == row.name) return &row;
  }
  return nullptr;
}

// The renderer runs last because it reads what the finder filled in; the name and weight are set
// by then too. needsUniqueness is not looked at here, so a caller that runs a row directly has to
// check it first.
std::optional<LogicStep> FindWith(const TechniqueRow& row, const Board& b) {
  std::optional<LogicStep> step = row.find(b);
  if (!step) return std::nullopt;
  step->technique = row.name;
  step->weight = row.weight;
  step->text = row.explain(b.geo, *step);
  return step;
}

std::optional<LogicStep> FindAdvancedStep(const Board& b, const FindOptions& options) {
  // Row order alone decides what is tried first; weights are not compared, so Jellyfish (300)
  // comes before Skyscraper (220).
  for (const TechniqueRow& row : kTechniques) {
    // With default options both Unique Rectangle rows are passed over, since their argument holds
    // only when the puzzle has one solution.
    if (row.needsUniqueness && !options.knownUnique) continue;
    if (std::optional<LogicStep> step = FindWith(row, b)) return step;
  }
  return std::nullopt;
}

}  // namespace vadivu
