// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The printer setup: the system's print dialog, preset to the current printer. OK makes the
// chosen printer and its settings current for the rest of the run; cancel changes nothing.
class QPrinter;
class QWidget;

namespace vadivu {

class CurrentPrinter;

// Returns true when the user cancelled (or the dialog failed), false when a choice was made.
// `flags` are QAbstractPrintDialog::PrintDialogOptions; 0 keeps the ordinary print dialog.
bool ShowPrinterDialog(QWidget* owner, CurrentPrinter& printer, int flags = 0);

// Copies the printer choice (printer or file, orientation, paper size, duplex, copies,
// resolution, colour mode and paper source) from one printer object to another. Each setting
// is applied on its own; one the target refuses keeps its old value.
void CopyPrinterChoice(const QPrinter& from, QPrinter& to);

}  // namespace vadivu
