// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game and the options as a small text, saved when the program ends and read when it starts
// again, so the person carries on where they left off: every cell's value, colour, given mark
// and notes, the level label, the solver's recorded givens (for "Reset grid"), the focused cell,
// the options of the options window and the main window's size. The step log is not kept: right
// after the start "Show status" has nothing to show, as no solve has run yet.
//
// The text is one "key=value" line each after a first line naming the format; backslash, CR
// and LF inside values are written as \\, \r and \n.
#include <string>
#include <string_view>

namespace vadivu {

class GridForm;

std::string ResumeText(GridForm& form);

// Restores what the text holds. The text is untrusted: each option is taken only when it reads
// well, and the game only when all of it does (sizes, symbols, no value twice in a row, column
// or block, notes only in empty cells); otherwise the grid stays as it is. Returns whether the
// game was restored. Restoring starts a new undo history.
bool ResumeFromText(GridForm& form, std::string_view text);

}  // namespace vadivu
