#pragma once
// A main window without a window: the program, the scripted window system and the form,
// started up as the program starts it.
#include <gtest/gtest.h>

#include <string>

#include "ui/grid_form.h"
#include "ui/program.h"
#include "ui/scripted_window_system.h"

namespace vadivu::test {

// Givens alone; solved by placing and hidden singles.
inline constexpr const char* kEasyPuzzle =
    "302095100005086023001000004000040002000000000040012060650800900004000000018000050";
inline constexpr const char* kEasySolution =
    "372495186495186723861273594186549372239768415547312869653827941724951638918634257";

class GridFormTest : public ::testing::Test {
 protected:
  GridFormTest() { form.StartUp(); }

  void UseGridSize(int gridSize) {
    program.Solver.GridSize = gridSize;
    form.RepaintGrid();
  }
  // Types each character of text into the cells from cell `first` on.
  void Type(int first, const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
      form.SetCellText(first + static_cast<int>(i), std::string(1, text[i]));
    }
  }

  ScriptedWindowSystem windows;
  Program program{windows};
  GridForm form{program};
};

}  // namespace vadivu::test
