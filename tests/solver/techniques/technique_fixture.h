// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A solver on a fresh grid whose candidates a test sets cell by cell, to show one pattern.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "solver/solver_state.h"
#include "support/puzzle_corpus.h"

namespace vadivu::test {

class TechniqueFixture : public ::testing::Test {
 public:
  SolverState s;

  // 9 x 9 (gridSize 3) or 16 x 16 (gridSize 4), every cell open for every symbol, empty log.
  void NewGrid(int gridSize = 3) { StartEmptyGrid(s, gridSize); }

  // Cell number from a name such as "C5" or "P16".
  int Cell(std::string_view name) const {
    const int row = name[0] - 'A';
    const int column = std::stoi(std::string(name.substr(1))) - 1;
    return s.Geo().CellAt(row, column);
  }

  // Sets the candidates of a cell from their text, e.g. Set("A1", "126").
  void Set(std::string_view name, std::string_view symbols) {
    CandidateSet set;
    for (char ch : symbols)
      set.Add(s.Geo().SymbolIndexOf(ch));
    s.candidates[Cell(name)] = set;
  }
  std::string Get(std::string_view name) const { return s.candidates[Cell(name)].Text(); }

  // Removes the symbol from every cell of the grid except the named ones.
  void OnlyIn(char symbol, std::initializer_list<std::string_view> names) {
    const int index = s.Geo().SymbolIndexOf(symbol);
    for (int cell = 1; cell <= s.Geo().cellCount; ++cell)
      s.candidates[cell].Remove(index);
    for (std::string_view name : names)
      s.candidates[Cell(name)].Add(index);
  }
};

}  // namespace vadivu::test
