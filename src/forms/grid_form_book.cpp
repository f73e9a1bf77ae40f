// SPDX-License-Identifier: GPL-3.0-or-later
// The Save menu: Save as File (the puzzle file's own command) and Save in Book.
#include "creation/puzzle_validity.h"
#include "engine/book_commands.h"
#include "forms/grid_commands.h"
#include "forms/player_texts.h"

namespace vadivu {

void SaveMenu(GridForm& form) {
  const int choice = form.program().windows.ShowPopupMenu({{kSaveAsFileItem}, {kSaveInBookItem}});
  if (choice == 0 && form.Hooks().saveAsFile) form.Hooks().saveAsFile();
  if (choice == 1) SaveInBookCommand(form);
}

void SaveInBookCommand(GridForm& form) {
  Program& program = form.program();
  if (!form.board().HasPuzzle()) {
    ShowMessage(program.windows, kNothingToSave);
    return;
  }
  std::string puzzle = form.board().ReadGridText();
  if (const std::string refusal = RefusalToSave(puzzle); !refusal.empty()) {
    ShowMessage(program.windows, refusal);
    return;
  }
  Tell(program.windows,
       SaveInBook(program.windows, program.solver, program.random, program.creator, puzzle, false)
           .messages);
}

}  // namespace vadivu
