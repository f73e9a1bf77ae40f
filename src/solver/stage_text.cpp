// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/stage_text.h"

#include <array>

#include "solver/step_kinds.h"

namespace vadivu {
namespace {

// The cells joined as a sentence writes them: "a", "a and b", "a, b and c".
std::string CellList(const Geometry& g, const std::vector<int>& cells) {
  // The separator goes in front of each cell but the first: with three cells, i = 1 adds a comma
  // and i = 2, the last, adds "and". An empty list gives an empty string.
  std::string out;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) out += i + 1 == cells.size() ? " and " : ", ";
    out += CellPhrase(g, cells[i]);
  }
  return out;
}

// The unit of a kind that holds `cell`.
std::string UnitOfCell(const Geometry& g, Unit unit, int cell) {
  switch (unit) {
    case Unit::Row:
      return UnitLabel(unit, g.RowOf(cell));
    case Unit::Column:
      return UnitLabel(unit, g.ColumnOf(cell));
    case Unit::Block:
      // Leaves the switch so that the block label below also serves as the return every path
      // needs.
      break;
  }
  return UnitLabel(unit, g.BlockOf(cell));
}

// Spells 0 to 4 as words, 4 being the most cells a Step can hold; anything else, negative numbers
// included, comes out in digits.
std::string CountWord(int n) {
  constexpr std::array<const char*, 5> kWords = {"no", "one", "two", "three", "four"};
  return n >= 0 && n < static_cast<int>(kWords.size()) ? kWords[static_cast<std::size_t>(n)]
                                                       : std::to_string(n);
}

// Copies just the filled slots: the array has a fixed length of four, and slots past cellCount
// hold 0, which is no cell.
std::vector<int> CellsOf(const Step& step) {
  return {step.cells.begin(), step.cells.begin() + step.cellCount};
}

}  // namespace

namespace stage_text {

// Serves both SetCell and PeerLeftSingle. A `decided` of 0 falls back to the step's own cell. The
// hint points to the cell's row whichever unit the step carries, because SetCell sets no unit at
// all.
StepStageText NakedSingle(const Geometry& g, const Step& step, int decided) {
  const int cell = decided != 0 ? decided : step.cells[0];
  const std::string row = UnitLabel(Unit::Row, g.RowOf(cell));
  return {Capitalised(row) + " has a cell with only one possibility left.",
          row,
          Capitalised(CellPhrase(g, cell)) +
              " is the cell: the symbols already placed in its row, column and block leave it "
              "only one possibility",
          row,
          {cell}};
}

StepStageText HiddenSingle(const Geometry& g, const Step& step, int) {
  const int cell = step.cells[0];
  // The label is worked out from the cell and the kind of unit, so unitIndex is not read here.
  const std::string unit = UnitOfCell(g, step.unit, cell);
  return {"There is a hidden single in " + unit + ".",
          unit,
          Capitalised(CellPhrase(g, cell)) + " is the only cell of " + unit +
              " where one of the symbols it still lacks can go",
          unit,
          {cell}};
}

// The first stage shows the line, where the confinement is seen, and the reason stage moves to the
// block, where the strikes happen. cells[0] is the block's top-left cell and serves only to find
// the block, so no cell is marked.
StepStageText LineBlock(const Geometry& g, const Step& step, int) {
  const std::string line = UnitLabel(step.unit, step.unitIndex);
  const std::string block = UnitLabel(Unit::Block, g.BlockOf(step.cells[0]));
  return {"A line\u2013block reduction in " + line + " removes candidates.",
          line,
          "In " + line + " one symbol can only go in " + block +
              ", so it is struck from the other cells of " + block,
          block,
          {}};
}

// Mirrors LineBlock with the roles swapped: the step still carries the line as its unit, but the
// block is shown first and the line becomes the unit of the reason.
StepStageText BlockLine(const Geometry& g, const Step& step, int) {
  const std::string line = UnitLabel(step.unit, step.unitIndex);
  const std::string block = UnitLabel(Unit::Block, g.BlockOf(step.cells[0]));
  return {"A block\u2013line reduction in " + block + " removes candidates.",
          block,
          "In " + block + " one symbol can only go in " + line +
              ", so it is struck from the rest of " + line,
          line,
          {}};
}

StepStageText HiddenSubset(const Geometry& g, const Step& step, int) {
  const std::string unit = UnitLabel(step.unit, step.unitIndex);
  const std::vector<int> cells = CellsOf(step);
  // cellCount also stands for the number of symbols, since a hidden subset has as many symbols as
  // cells; the caller must have added all cells with AddCell before this is built.
  return {"A hidden subset in " + unit + " removes candidates.", unit,
          "In " + unit + " " + CountWord(step.cellCount) + " symbols can only go in " +
              CellList(g, cells) + ", so those cells keep only them",
          unit, cells};
}

StepStageText Square(const Geometry& g, const Step& step, int) {
  const int a = step.cells[0];
  const int d = step.cells[1];
  // The step stores two opposite corners only; the other two come from crossing their rows and
  // columns. With a at row 1 column 2 and d at row 5 column 7, they are row 1 column 7 and row 5
  // column 2. The unit texts stay empty because the corners span several units.
  const std::vector<int> corners = {a, g.CellAt(g.RowOf(a), g.ColumnOf(d)),
                                    g.CellAt(g.RowOf(d), g.ColumnOf(a)), d};
  return {"Four cells at the corners of a square hold the same two possibilities.", "",
          Capitalised(CellList(g, corners)) +
              " hold the same two possibilities; the square is resolved at " + CellPhrase(g, a),
          "", corners};
}

StepStageText NakedPair(const Geometry& g, const Step& step, int) {
  // A block is labelled by the step's unitIndex, while a row or column is read from the second
  // cell; both cells of the pair share the unit, so either would name the same line.
  const std::string unit = step.unit == Unit::Block ? UnitLabel(Unit::Block, step.unitIndex)
                                                    : UnitOfCell(g, step.unit, step.cells[1]);
  const std::vector<int> pair = {step.cells[0], step.cells[1]};
  return {"A naked pair in " + unit + " removes candidates.", unit,
          Capitalised(CellList(g, pair)) +
              " hold the same two possibilities, so no other cell of " + unit + " can have them",
          unit, pair};
}

StepStageText Forcing(const Geometry& g, const Step& step, int) {
  const std::string block = UnitLabel(Unit::Block, g.BlockOf(step.trialCell));
  // Two cells play a part: trialCell is the one whose candidates were tried, cells[0] the one they
  // all decide. The hint starts at the block of the trial cell, which may differ from that of the
  // decided cell.
  return {"Trying every possibility of a cell in " + block + " decides another cell.",
          block,
          "Whichever possibility " + CellPhrase(g, step.trialCell) + " takes, " +
              CellPhrase(g, step.cells[0]) + " ends up with the same symbol",
          block,
          {step.trialCell, step.cells[0]}};
}

}  // namespace stage_text

StepStageText StageTextOf(const Geometry& g, const Step& step, int decided) {
  const auto stage = KindRow(step.kind).stage;
  // The strike kinds, Guess and Summary have a null renderer in the kind table, so the check must
  // come before the call.
  return stage != nullptr ? stage(g, step, decided) : StepStageText{};
}

std::string UnitLabel(Unit unit, int index) {
  return std::string(UnitName(unit)) + " " + std::to_string(index + 1);
}

std::string CellPhrase(const Geometry& g, int cell) {
  return "row " + std::to_string(g.RowOf(cell) + 1) + " column " +
         std::to_string(g.ColumnOf(cell) + 1);
}

std::string Capitalised(std::string text) {
  // The plain a to z range leaves digits, capitals and the bytes of non-ASCII letters as they are,
  // whatever the locale.
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
    text[0] = static_cast<char>(text[0] - 'a' + 'A');
  return text;
}

}  // namespace vadivu
