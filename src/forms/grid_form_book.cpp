// SPDX-License-Identifier: GPL-3.0-or-later
// The Save menu: Save as File (the puzzle file's own command) and Save in Book.
#include "creation/puzzle_validity.h"
#include "forms/book_commands.h"
#include "forms/grid_form.h"

namespace vadivu {

void GridForm::SaveMenu() {
  const int choice = program_.Windows.ShowPopupMenu({{"Save as File"}, {"Save in Book"}});
  if (choice == 0 && SaveAsFileHook) SaveAsFileHook();
  if (choice == 1) SaveInBookCommand();
}

void GridForm::SaveInBookCommand() {
  if (!HasPuzzle()) {
    ShowMessage(program_.Windows, "There is nothing to be saved");
    return;
  }
  std::string puzzle = ReadGridText();
  if (const std::string refusal = RefusalToSave(puzzle); !refusal.empty()) {
    ShowMessage(program_.Windows, refusal);
    return;
  }
  SaveInBook(program_.Windows, program_.Solver, program_.Random, program_.Creator, puzzle, false);
}

}  // namespace vadivu
