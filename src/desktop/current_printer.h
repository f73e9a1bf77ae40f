// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The printer that print jobs go to for the rest of the run, and printing the print list on
// it. A machine without any printer gets a PDF file instead, named in a message.
#include <QString>
#include <memory>
#include <string>

#include "forms/program.h"

class QPrinter;

namespace vadivu {

class CurrentPrinter {
 public:
  CurrentPrinter();  // the system's default printer; needs a running Q(Gui)Application
  ~CurrentPrinter();
  CurrentPrinter(const CurrentPrinter&) = delete;
  CurrentPrinter& operator=(const CurrentPrinter&) = delete;

  QPrinter& Printer() { return *printer_; }
  // True when print jobs reach a printer or a file chosen in the print dialog.
  bool HasDestination() const;

 private:
  std::unique_ptr<QPrinter> printer_;
};

// Makes `printer` write a PDF file: A4 portrait with a printable area of 20 x 28 cm at
// 600 dots per inch.
void ConfigurePdfOutput(QPrinter& printer, const QString& fileName);

// Prints program.print into the PDF file fileName with the printer's page layout: the
// document is made in memory and written with AtomicWrite, every write checked. Returns ""
// when the file was written, otherwise the reason; the file is then as it was.
std::string PrintToPdfFile(Program& program, QPrinter& printer, const std::string& fileName);

// "<file> could not be written: <reason>. The file has not been changed." (the name escaped),
// or for a link that is not followed the text of RefusedLinkText.
std::string PdfNotWrittenText(const std::string& fileName, const std::string& reason);

// Prints program.print as one job. Without a printer the pages go to a PDF file in the user's
// documents folder, and a message names it. A job that cannot be started is reported.
// Returns true when the pages were produced.
bool PrintOnCurrentPrinter(Program& program, CurrentPrinter& printer);

}  // namespace vadivu
