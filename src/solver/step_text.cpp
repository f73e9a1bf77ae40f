// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/step_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <iterator>

#include "solver/step_kinds.h"

namespace vadivu {
namespace {

constexpr std::string_view kCrLf = "\r\n";

// The symbols of one half of a candidate set's bits, spelled out once for every byte value:
// the low byte holds "12345678", the high byte "9ABCDEFG". The text is padded with blanks to
// eight characters, so that it can be copied whole.
struct SymbolRun {
  std::array<char, 8> text{};
  int length = 0;
};
constexpr std::array<std::array<SymbolRun, 256>, 2> kSymbolRuns = [] {
  std::array<std::array<SymbolRun, 256>, 2> runs{};
  for (std::size_t half = 0; half < 2; ++half) {
    for (std::size_t byte = 0; byte < 256; ++byte) {
      SymbolRun& run = runs[half][byte];
      run.text.fill(' ');
      for (std::size_t bit = 0; bit < 8; ++bit) {
        if ((byte >> bit) & 1u) {
          run.text[static_cast<std::size_t>(run.length++)] = kAllSymbols[half * 8 + bit];
        }
      }
    }
  }
  return runs;
}();

// Writes the symbols of `cands` at `at`, followed by up to eight blanks: `at` must have room
// for sixteen characters, and whatever follows the symbols be blank or written afterwards.
void WriteSymbolsPadded(CandidateSet cands, char* at) {
  const SymbolRun& low = kSymbolRuns[0][cands.Bits() & 0xFFu];
  const SymbolRun& high = kSymbolRuns[1][cands.Bits() >> 8];
  std::memcpy(at, low.text.data(), low.text.size());
  std::memcpy(at + low.length, high.text.data(), high.text.size());
}

}  // namespace

// Everything a kind's text reads besides the step itself.
struct StepTextContext {
  const SolverState& s;
  const Geometry& g;
  const Step& step;
  std::string& out;

  int Cell(int i = 0) const { return step.cells[static_cast<std::size_t>(i)]; }
  void Name(int cell) const { g.AppendCellName(cell, out); }
  void Symbol() const { out += g.SymbolChar(step.symbol); }
  void Candidates(int cell) const { s.candidates[cell].AppendText(out); }
  // "removing X from [name] leaves only Y" / "... leaves Y Z"
  void Removing(std::string_view opening, bool alwaysOnly) const {
    out += opening;
    Symbol();
    out += " from [";
    Name(Cell());
    out += alwaysOnly || s.candidates[Cell()].Count() == 1 ? "] leaves only " : "] leaves ";
    Candidates(Cell());
  }
  // The letter of a 0-based row, the 1-based number of a 0-based column.
  void RowLetter(int row) const { out += static_cast<char>('A' + row); }
  void ColumnNumber(int column) const { AppendInt(out, column + 1); }
};

namespace step_text {
namespace {

using Context = StepTextContext;

// The line named by a line-block or block-line report: "row A" or "column 1".
void LineName(const Context& c, std::string_view row, std::string_view column) {
  if (c.step.unit == Unit::Row) {
    c.out += row;
    c.RowLetter(c.step.unitIndex);
  } else {
    c.out += column;
    c.ColumnNumber(c.step.unitIndex);
  }
}

// The symbols of a set joined by `separator`: "1 and 5", "2 or 7 or 9".
void SymbolList(const Context& c, CandidateSet symbols, std::string_view separator) {
  bool first = true;
  for (int index : symbols.Indexes()) {
    if (!first) c.out += separator;
    first = false;
    c.out += c.g.SymbolChar(index);
  }
}

}  // namespace

void SetCell(const Context& c) {
  c.out += "Set cell [";
  c.Name(c.Cell());
  c.out += "] to ";
  c.Candidates(c.Cell());
  c.out += ": Removing ";
  c.Candidates(c.Cell());
  c.out += " from related row, column & block (";
  AppendInt(c.out, c.s.cellsToGo);
  c.out += " to go)";
}

void LeftOnly(const Context& c) {
  c.Removing("Removing ", true);
}

void HiddenSingle(const Context& c) {
  c.out += "Number ";
  c.Symbol();
  c.out += " appearce only once at [";
  c.Name(c.Cell());
  switch (c.step.unit) {
    case Unit::Row:
      c.out += "] in row ";
      c.RowLetter(c.g.RowOf(c.Cell()));
      break;
    case Unit::Column:
      c.out += "] in column ";
      c.ColumnNumber(c.g.ColumnOf(c.Cell()));
      break;
    case Unit::Block:
      c.out += "] in block [";
      c.Name(c.g.BlockTopLeft(c.step.unitIndex));
      c.out += "]";
      break;
  }
}

void LineBlock(const Context& c) {
  c.out += "Number ";
  c.Symbol();
  c.out += " could only exist in block [";
  c.Name(c.Cell());
  LineName(c, "] in row ", "] in column ");
}

void BlockLine(const Context& c) {
  c.out += "in block [";
  c.Name(c.Cell());
  c.out += "] number ";
  c.Symbol();
  LineName(c, " could only be in row ", " could only be in column ");
}

void Strike(const Context& c) {
  c.Removing("removing ", false);
}

void HiddenSubset(const Context& c) {
  c.out += "The values ";
  SymbolList(c, c.step.symbols, " and ");
  c.out += " are set to field [";
  for (int p = 0; p < c.step.cellCount; ++p) {
    if (p > 0) c.out += " and [";
    c.Name(c.Cell(p));
    c.out += "]";
  }
}

void Square(const Context& c) {
  c.out += "Found square from [";
  c.Name(c.Cell(0));
  c.out += "] to [";
  c.Name(c.Cell(1));
  c.out += "]";
}

void NakedPair(const Context& c) {
  c.out += "found ";
  c.step.symbols.AppendText(c.out);
  c.out += " in cell [";
  c.Name(c.Cell(0));
  c.out += "] and [";
  c.Name(c.Cell(1));
  switch (c.step.unit) {
    case Unit::Row:
      c.out += "] in row ";
      c.RowLetter(c.g.RowOf(c.Cell(1)));
      break;
    case Unit::Column:
      c.out += "] in column ";
      c.ColumnNumber(c.g.ColumnOf(c.Cell(1)));
      break;
    case Unit::Block:
      c.out += "] in Block ";
      c.Name(c.g.BlockTopLeft(c.step.unitIndex));
      break;
  }
}

void Forcing(const Context& c) {
  c.out += "Putting ";
  SymbolList(c, c.step.symbols, " or ");
  c.out += " in [";
  c.Name(c.step.trialCell);
  c.out += "] gives ";
  c.Symbol();
  c.out += " in [";
  c.Name(c.Cell());
  c.out += "]";
}

void Guess(const Context& c) {
  c.out += "Guessing ";
  c.Symbol();
  c.out += " at position [";
  c.Name(c.Cell());
  c.out += "]";
}

// CRLF + the count of solutions + CRLF + "Last status" + CRLF, then the picture of the grid.
void Summary(const Context& c) {
  c.out += kCrLf;
  c.out += (IsSolved(c.s) && !c.s.guessUsed) ? "number of possible solution is "
                                             : "minimum possible solution is ";
  c.s.solutionCount.AppendText(c.out);
  c.out += kCrLf;
  c.out += "Last status";
  c.out += kCrLf;
  DumpGrid(c.s, c.out);
}

}  // namespace step_text

void AppendInt(std::string& out, std::int64_t v) {
  char digits[24];  // a sign and 19 digits
  const std::to_chars_result end = std::to_chars(std::begin(digits), std::end(digits), v);
  out.append(std::begin(digits), end.ptr);
}

void AppendStepText(const SolverState& s, const Step& step, std::string& out) {
  KindRow(step.kind).text(StepTextContext{s, s.Geo(), step, out});
}

void AppendHeader(const SolverState& s, const Step& step, std::string& out) {
  out += kCrLf;
  if (step.kind == StepKind::Guess) {
    out += "Solving using guessing";
  } else {
    out += "Solving using method ";
    AppendInt(out, MethodNumber(s.currentMethod));
  }
  out += kCrLf;
}

void DumpGrid(const SolverState& s, std::string& out) {
  const Geometry& g = s.Geo();
  int w = 6;
  for (int i = 1; i <= g.cellCount; ++i)
    w = std::max(w, s.candidates[i].Count());
  const int half = w / 2;
  const auto u = static_cast<std::size_t>(g.unitSize);
  const auto width = static_cast<std::size_t>(w);

  // The picture is written into its place at the end of `out`, all of it sized at once: CR LF,
  // the column numbers, the dashes, then one line per row.
  const std::size_t lineLength = 2 + u * width;
  const std::size_t start = out.size();
  const std::size_t size = 2 + (lineLength + 2) + (lineLength - 2 + 2) + u * (lineLength + 2);
  // Room for the blanks that the last cell's text is written with.
  constexpr std::size_t kSlack = 16;
  out.resize(start + size + kSlack, ' ');
  char* p = out.data() + start;
  const auto lineEnd = [&p] {
    *p++ = '\r';
    *p++ = '\n';
  };
  lineEnd();
  *p++ = ' ';
  *p++ = '|';
  for (std::size_t n = 1; n <= u; ++n) {
    // The number at `half` within its column, the rest of the column blank.
    char* column = p + half;
    if (n >= 10) *column++ = static_cast<char>('0' + n / 10);
    *column = static_cast<char>('0' + n % 10);
    p += width;
  }
  lineEnd();
  std::fill(p, p + static_cast<std::ptrdiff_t>(u * width), '-');
  p += u * width;
  lineEnd();

  for (std::size_t j = 0; j < u; ++j) {
    char* line = p;
    line[0] = static_cast<char>('A' + j);
    line[1] = '|';
    // From left to right: the blanks after a cell's text fall on later cells, written after it,
    // or on the line end, written last.
    for (std::size_t k = 0; k < u; ++k) {
      const CandidateSet cands = s.candidates[j * u + k + 1];
      // 1-based position k * w + half + 3 - len / 2 within the line.
      WriteSymbolsPadded(cands,
                         line + k * width + static_cast<std::size_t>(half + 2 - cands.Count() / 2));
    }
    p += lineLength;
    lineEnd();
  }
  out.resize(start + size);
}

}  // namespace vadivu
