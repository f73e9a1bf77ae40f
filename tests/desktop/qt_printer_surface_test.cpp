// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/qt_printer_surface.h"

#include <gtest/gtest.h>

#include <QPrinter>
#include <QTemporaryDir>
#include <algorithm>

#include "desktop/current_printer.h"
#include "desktop/pdf_tools.h"
#include "desktop/qt_test_app.h"
#include "printing/print_layout.h"

namespace vadivu {
namespace {

using test::PdfPageCount;
using test::PdfPageText;

// Each string is a 9 by 9 grid of 81 characters, with 0 for a cell without a given digit.
const std::vector<std::string> kPuzzles = {
    "302095100005086023001000004000040002000000000040012060650800900004000000018000050",
    "072100000001004000400005000903070010000908730000053420514000000000000501809000300",
    "700010000001200000406000000030702400060004120080350600000600080000870004003000200"};

// Leaves out 0 as well as letters and spaces, so a page's text can be compared with what
// GivenDigits returns.
std::string Digits(const std::string& text) {
  std::string out;
  std::copy_if(text.begin(), text.end(), std::back_inserter(out),
               [](char ch) { return ch >= '1' && ch <= '9'; });
  return out;
}

std::string GivenDigits(const std::string& puzzle) {
  std::string out = puzzle;
  std::erase(out, '0');
  return out;
}

// Each test gets a temporary folder for its PDF files, removed with the fixture. PrintToPdf runs a
// whole job and destroys its surface and printer on return, so the tests open the file only
// afterwards.
class QtPrinterSurfaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Comes before the first QPrinter, which needs the application object.
    test::TestApp();
    ASSERT_TRUE(dir.isValid());
  }
  std::string PathOf(const char* name) { return dir.filePath(name).toStdString(); }

  // Prints the list to a PDF file through the Qt surface.
  bool PrintToPdf(const std::string& file, const PrintSettings& p, int gridSize = 3) {
    QPrinter printer(QPrinter::HighResolution);
    ConfigurePdfOutput(printer, QString::fromStdString(file));
    QtPrinterSurface surface(printer);
    PrintPuzzles(surface, p, gridSize);
    return surface.Printed();
  }

  QTemporaryDir dir;
};

TEST_F(QtPrinterSurfaceTest, PdfOutputHasA20By28CmPrintableArea) {
  QPrinter printer(QPrinter::HighResolution);
  ConfigurePdfOutput(printer, QString::fromStdString(PathOf("area.pdf")));
  QtPrinterSurface surface(printer);
  EXPECT_NEAR(surface.PageWidth(), 20, 1e-6);
  EXPECT_NEAR(surface.PageHeight(), 28, 1e-6);
  // Text extents come back in centimetres: an 8 point line is a few millimetres high, and a
  // bold 36 point digit is wider than a 8 point one.
  surface.SetFontSize(8);
  // 8 points are 8/72 inch, about 0.28 cm, so these bounds would catch a height left in points,
  // inches or millimetres.
  EXPECT_GT(surface.TextHeight("Page 1"), 0.25);
  EXPECT_LT(surface.TextHeight("Page 1"), 0.5);
  const double small = surface.TextWidth("8");
  surface.SetFontSize(36);
  surface.SetBold(true);
  EXPECT_EQ(surface.FontSize(), 36);
  // The size alone gives a factor of 36/8 = 4.5; the bound of 4 leaves room for rounding of the
  // font's measures.
  EXPECT_GT(surface.TextWidth("8"), 4 * small);
  // PrintPuzzles is not used in this test, so the document is ended by hand before asking whether
  // anything was printed.
  surface.EndDocument();
  EXPECT_FALSE(surface.Printed());  // nothing drawn: no job, no file
  EXPECT_FALSE(QFile::exists(QString::fromStdString(PathOf("area.pdf"))));
}

TEST_F(QtPrinterSurfaceTest, PrintsThreePuzzlesToAPdf) {
  PrintSettings p;
  InitPrintSettings(p);
  p.printCount = 3;
  // Three puzzles at two a page make two pages: the first two grids on page 1, the third on page
  // 2.
  p.puzzlesPerPage = 2;
  p.showLevelNames = 1;
  // One digit for each puzzle, in list order; the checks below expect Easy and Hard on page 1 and
  // Hardest on page 2.
  p.printLevels = "046";
  p.printPuzzleList = kPuzzles;
  const std::string file = PathOf("three.pdf");
  ASSERT_TRUE(PrintToPdf(file, p));
  ASSERT_EQ(PdfPageCount(file), 2);

  const std::string page1 = PdfPageText(file, 1);
  const std::string page2 = PdfPageText(file, 2);
  EXPECT_NE(page1.find("Page 1"), std::string::npos);
  EXPECT_NE(page2.find("Page 2"), std::string::npos);
  EXPECT_NE(page1.find("level : Easy"), std::string::npos);
  EXPECT_NE(page1.find("level : Hard"), std::string::npos);
  EXPECT_NE(page2.find("level : Hardest"), std::string::npos);
  // Every given digit is on its page (reading order mixes the grids' rows, so compare the
  // digits as multisets), plus the page number's digit.
  auto sorted = [](std::string s) {
    std::sort(s.begin(), s.end());
    return s;
  };
  EXPECT_EQ(sorted(Digits(page1)),
            sorted(GivenDigits(kPuzzles[0]) + GivenDigits(kPuzzles[1]) + "1"));
  EXPECT_EQ(sorted(Digits(page2)), sorted(GivenDigits(kPuzzles[2]) + "2"));
}

TEST_F(QtPrinterSurfaceTest, TheEmptyPageAfterAFullLastPageMakesNoSheet) {
  PrintSettings p;
  InitPrintSettings(p);
  p.printCount = 4;
  // Four entries at four a page fill the first page exactly, the case in which the layout goes on
  // to another page that stays blank. The count below must still be 1.
  p.puzzlesPerPage = 4;
  p.printPuzzleList = {kPuzzles[0], kPuzzles[1], kPuzzles[2], ""};
  const std::string file = PathOf("four.pdf");
  ASSERT_TRUE(PrintToPdf(file, p));
  EXPECT_EQ(PdfPageCount(file), 1);
  EXPECT_EQ(PdfPageText(file, 1).find("level"), std::string::npos);
}

TEST_F(QtPrinterSurfaceTest, SixteenBySixteenPrintsLetters) {
  PrintSettings p;
  InitPrintSettings(p);
  std::string puzzle(256, '0');
  const std::string symbols = "123456789ABCDEFG";
  // A step of 17 in a row of 16 walks down the diagonal: k = 10 gives index 170, row 10 and column
  // 10, and puts "B" there. The last index, 15 * 17 = 255, is the string's last character, and no
  // symbol shares a row or column with another.
  for (int k = 0; k < 16; ++k)
    puzzle[static_cast<std::size_t>(k * 17)] = symbols[k];
  p.printPuzzleList = {puzzle};
  const std::string file = PathOf("sixteen.pdf");
  // The grid size is the side of a block, so 4 means 16 by 16 cells.
  ASSERT_TRUE(PrintToPdf(file, p, 4));
  const std::string text = PdfPageText(file, 1);
  // The search is case-sensitive, so the small letters in "Page" cannot pass for symbols of the
  // grid.
  for (char ch : std::string("ABCDEFG")) {
    EXPECT_NE(text.find(ch), std::string::npos) << ch;
  }
}

TEST_F(QtPrinterSurfaceTest, AFileThatCannotBeWrittenIsReportedAsFailed) {
  PrintSettings p;
  InitPrintSettings(p);
  p.printPuzzleList = {kPuzzles[0]};
  // PrintToPdf returns just Printed(), and this test also needs Failed(), so it builds its own
  // surface.
  QPrinter printer(QPrinter::HighResolution);
  // The folder is not created, so the file cannot be opened for writing, whatever rights the user
  // running the tests has.
  ConfigurePdfOutput(printer, QString::fromStdString(PathOf("missing-folder/out.pdf")));
  QtPrinterSurface surface(printer);
  PrintPuzzles(surface, p, 3);
  // Printed() is also false when nothing was drawn, as in the printable area test; Failed() is
  // what tells an error apart from that.
  EXPECT_TRUE(surface.Failed());
  EXPECT_FALSE(surface.Printed());
}

}  // namespace
}  // namespace vadivu
