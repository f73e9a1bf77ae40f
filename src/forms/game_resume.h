// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game and the options as a small text, saved when the program ends and read when it starts
// again, so the person carries on where they left off: every cell's value, colour, given mark
// and notes, the level label, the solver's recorded givens (for "Reset grid"), the focused cell,
// the game's clock and record (time, help taken, solved line), the options of the options
// window and the main window's size. The step log is not kept: right
// after the start "Show status" has nothing to show, as no solve has run yet.
//
// The text is one "key=value" line each after a first line naming the format; backslash, CR
// and LF inside values are written as \\, \r and \n.
#include <string>
#include <string_view>

namespace vadivu {

class GridForm;

std::string ResumeText(GridForm& form);

// What came of reading a resume text. True when the whole text read back well; otherwise
// `damage` says what did not, and the caller keeps the text aside instead of overwriting it.
struct ResumeResult {
  bool gameRestored = false;
  std::string damage;  // "" when the text read back whole
  explicit operator bool() const { return damage.empty(); }
};

// Restores what the text holds. The text is untrusted. A text that is not ours (another first
// line) changes nothing. Otherwise each option is taken when it reads well (a missing one, as
// in an older text, is no damage), and the game only when all of it does (sizes, symbols, no
// value twice in a row, column or block, notes only in empty cells, a level label of at most
// 100 characters, the last line ended); otherwise the grid stays as it is. Restoring starts a
// new undo history.
ResumeResult ResumeFromText(GridForm& form, std::string_view text);

}  // namespace vadivu
