// SPDX-License-Identifier: GPL-3.0-or-later
// The Save menu: Save as File (the puzzle file's own command) and Save in Book.
#include "creation/puzzle_validity.h"
#include "engine/book_commands.h"
#include "forms/grid_commands.h"
#include "forms/player_texts.h"

namespace vadivu {

void SaveMenu(GridForm& form) {
  const int choice = form.program().Windows.ShowPopupMenu({{kSaveAsFileItem}, {kSaveInBookItem}});
  if (choice == 0 && form.Hooks().SaveAsFile) form.Hooks().SaveAsFile();
  if (choice == 1) SaveInBookCommand(form);
}

void SaveInBookCommand(GridForm& form) {
  Program& program = form.program();
  if (!form.board().HasPuzzle()) {
    ShowMessage(program.Windows, kNothingToSave);
    return;
  }
  std::string puzzle = form.board().ReadGridText();
  if (const std::string refusal = RefusalToSave(puzzle); !refusal.empty()) {
    ShowMessage(program.Windows, refusal);
    return;
  }
  Tell(program.Windows,
       SaveInBook(program.Windows, program.Solver, program.Random, program.Creator, puzzle, false)
           .messages);
}

}  // namespace vadivu
