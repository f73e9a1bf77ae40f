// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A batch over the puzzles of the arguments: read as a stream, worked on by `jobs` workers,
// printed in input order.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "cli/batch.h"
#include "cli/puzzle_input.h"

namespace vadivu::cli {

// The work on one good puzzle: the worker's number, the puzzle and its item number (0 for the
// first puzzle of the arguments, bad ones counted too).
using PuzzleWork =
    std::function<BatchResult(int worker, const PuzzleInput& input, std::uint64_t index)>;

// Runs work on every good puzzle; a bad one gets its one-line error and exit code 2. Returns
// the command's exit code.
int RunPuzzleBatch(const std::vector<std::string>& args, int workers, const PuzzleWork& work);

}  // namespace vadivu::cli
