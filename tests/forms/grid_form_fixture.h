// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A main window without a window: the program, the scripted window system and the form,
// started up as the program starts it.
#include <gtest/gtest.h>

#include <string>

#include "forms/grid_commands.h"
#include "forms/program.h"
#include "support/sample_puzzles.h"
#include "support/scripted_window_system.h"

namespace vadivu::test {

class GridFormTest : public ::testing::Test {
 protected:
  GridFormTest() { form.StartUp(); }

  void UseGridSize(int gridSize) {
    program.settings.boxSide = gridSize;
    RepaintGrid(form);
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
