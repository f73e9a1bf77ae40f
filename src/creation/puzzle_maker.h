#pragma once
// Making several new puzzles of one level at once: each on a solver and random source of its
// own, on worker threads, while the calling thread keeps its windows responsive, saves what is
// ready in order and can stop the job.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/progress.h"
#include "creation/creator_state.h"

namespace vadivu {

struct MakeOrder {
  int gridSize = 3;  // the box side: 3 or 4
  int level = 0;
  std::vector<std::uint32_t> seeds;  // one per puzzle, in item order
  int workers = 1;
};

// Told on the calling thread of every puzzle, in item order, as soon as it and every earlier
// one are made. Returns false to end the job (what is still being made is thrown away).
using MadePuzzle = std::function<bool(int index, std::string puzzle)>;

// MakeNewPuzzle for every seed of the order: item i is made from seeds[i] alone, so the
// puzzles are the same whatever the number of workers. While it waits, the calling thread keeps
// `progress` responsive; once progress.StopRequested(), the workers stop at their next yield and
// nothing more is handed to `made`. Returns the number of puzzles handed to `made`.
int MakePuzzles(const CreatorState& c, const MakeOrder& order, Progress& progress,
                const MadePuzzle& made);

}  // namespace vadivu
