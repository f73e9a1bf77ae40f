// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Making new puzzles: the making loop of one puzzle, and many of them on the ordered worker
// pool, each on a solver and random source of its own, while the calling thread keeps its
// windows responsive, takes what is ready in order and can stop the job.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/levels.h"
#include "core/progress.h"
#include "creation/creator_state.h"
#include "creation/random_source.h"
#include "solver/solver_state.h"

namespace vadivu {

// A new puzzle of the level, made as the book wants it: GeneratePuzzle again and again until
// a ten-trial grading of what the loop may keep of the candidate (KeepableMadePuzzle: with
// exactly one solution, unless AllowMultipleSolutions) agrees with the level. "" when the
// person asked the job to stop.
std::string MakeNewPuzzle(Progress& progress, SolverState& s, RandomSource& random,
                          const CreatorState& c, Level level);

// One puzzle to make: its level and the seed of its random source.
struct MakeItem {
  Level level = Level::Easy;
  std::uint32_t seed = 0;
};

struct MadePuzzle {
  std::string puzzle;
  std::optional<Level> graded;  // the level of the save's grading, when the order asked for it
};

// How a worker makes one puzzle of the item's level (and with `grade`, grades it as a save
// does) with its own solver and the item's random source. Empty: MakeNewPuzzle, then a
// ten-trial GradePuzzle. Tests put a maker of their own here.
using MakeOne = std::function<MadePuzzle(Progress& progress, SolverState& s, RandomSource& random,
                                         const CreatorState& c, Level level, bool grade)>;

struct MakeOrder {
  int boxSide = 3;  // the box side: 3 or 4
  std::vector<MakeItem> items;
  int workers = 1;
  // Also grade each made puzzle as a save does (ten trials), on the worker, with the random
  // source that made it.
  bool grade = false;
  MakeOne make;
};

// Told on the calling thread of every puzzle, in item order, as soon as it and every earlier
// one are made. Returns false to end the job (what is still being made is thrown away).
using TakeMadePuzzle = std::function<bool(int index, MadePuzzle made)>;

// MakeNewPuzzle (and with order.grade, the save's grading) for every item of the order: item i
// comes from its own seed alone, so the puzzles are the same whatever the number of workers.
// Always on worker threads: while it waits, the calling thread keeps `progress` responsive;
// once progress.StopRequested(), the workers stop at their next yield and nothing more is
// handed to `take`. Returns the number of puzzles handed to `take`.
int MakePuzzles(const CreatorState& c, const MakeOrder& order, Progress& progress,
                const TakeMadePuzzle& take);

}  // namespace vadivu
