#include "solver/step_log.h"

#include <algorithm>

#include "solver/solve_driver.h"

namespace vadivu {
namespace {

constexpr std::string_view kCrLf = "\r\n";

void AppendInt(std::string& out, std::int64_t v) {
  char buf[24];
  int n = 0;
  const bool negative = v < 0;
  std::uint64_t u = negative ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
  do {
    buf[n++] = static_cast<char>('0' + u % 10);
    u /= 10;
  } while (u != 0);
  if (negative) out += '-';
  while (n > 0)
    out += buf[--n];
}

// "R", "C", "B" (in any case) or empty; any other marker is one no kind lists. ASCII case
// folding: a marker is a letter the solver itself writes, and the locale's toupper is a call.
char MarkerCode(std::string_view marker) {
  if (marker.empty()) return 0;
  if (marker.size() != 1) return '?';
  char m = marker[0];
  if (m >= 'a' && m <= 'z') m = static_cast<char>(m - 'a' + 'A');
  return (m == 'R' || m == 'C' || m == 'B') ? m : '?';
}

bool IsUnitMarker(char m) {
  return m == 'R' || m == 'C' || m == 'B';
}

void CaptureHint(SolverState& s, std::string_view opening, int row1, int col1,
                 std::string_view symbol) {
  s.HintCell = {row1, col1};
  s.HintSymbol.assign(symbol);
  s.HintText.assign(opening);
  AppendInt(s.HintText, row1);
  s.HintText += " column ";
  AppendInt(s.HintText, col1);
  s.HintText += " could only be ";
  s.HintText += symbol;
  s.HintFound = true;
}

}  // namespace

void LogStep(SolverState& s, int kind, std::string_view marker, int cell, std::string_view value,
             std::string_view info1, std::string_view info2, std::string_view info3) {
  const bool text = s.LogText;
  std::string& out = s.StatusText;

  // Header when the method changes; the picture of the grid goes before it.
  const bool header = s.CurrentMethod != s.LastLoggedMethod && s.CurrentMethod != 0;
  if (header && text && s.LastLoggedMethod != 0) DumpGrid(s);
  const std::size_t lineStart = out.size();
  if (header && text) {
    out += kCrLf;
    if (kind == kGuessing) {
      out += "Solving using guessing";
    } else {
      out += "Solving using method ";
      AppendInt(out, s.CurrentMethod);
    }
    out += kCrLf;
  }

  const bool validCell = cell >= 1 && cell <= s.CellCount;
  const CandidateSet cands = validCell ? s.Candidates[cell] : CandidateSet{};
  const bool capture = s.HintMode && !s.HintCaptureSuspended;
  const char m = MarkerCode(marker);
  // Row and column (1-based) are needed only for a captured hint and a few texts; the
  // division is left out of the common path.
  auto row1 = [&] { return (cell - 1) / s.UnitSize + 1; };
  auto col1 = [&] { return cell - (row1() - 1) * s.UnitSize; };
  auto noGiven = [&] { return validCell && s.Givens[cell].empty(); };

  auto name = [&] { AppendCellName(s, cell, out); };
  auto candsText = [&] { cands.AppendText(out); };
  auto captureCands = [&](std::string_view opening) {
    std::string symbol = cands.Text();
    CaptureHint(s, opening, row1(), col1(), symbol);
  };
  // "removing X from [name] leaves only Y" / "... leaves Y Z"
  auto removingLine = [&](std::string_view removing) {
    out += removing;
    out += value;
    out += " from [";
    name();
    out += cands.Count() == 1 ? "] leaves only " : "] leaves ";
    candsText();
  };

  switch (kind) {
    case 0:
      if (text) {
        out += kCrLf;
        out += (IsSolved(s) && !s.GuessUsed) ? "number of possible solution is "
                                             : "minimum possible solution is ";
        s.SolutionCount.AppendText(out);
        out += kCrLf;
        out += "Last status";
        out += kCrLf;
        DumpGrid(s);
      }
      s.LastLoggedMethod = s.CurrentMethod;
      return;
    case 1:
      if (m == 0) {
        --s.CellsToGo;
        if (text) {
          out += "Set cell [";
          name();
          out += "] to ";
          candsText();
          out += ": Removing ";
          candsText();
          out += " from related row, column & block (";
          AppendInt(out, s.CellsToGo);
          out += " to go)";
        }
      } else if (IsUnitMarker(m)) {
        s.DifficultyScore += 1;
        if (text) {
          out += "Removing ";
          out += value;
          out += " from [";
          name();
          out += "] leaves only ";
          candsText();
        }
        if (capture && noGiven()) captureCands("Row ");
      }
      break;
    case 2:
      s.DifficultyScore += 30;
      if (IsUnitMarker(m)) {
        if (text) {
          out += "Number ";
          out += value;
          out += " appearce only once at [";
          name();
          if (m == 'R') {
            out += "] in row ";
            out += static_cast<char>(64 + row1());
          } else if (m == 'C') {
            out += "] in column ";
            AppendInt(out, col1());
          } else {
            out += "] in block [";
            out += info1;
            out += "]";
          }
        }
        if (capture && noGiven()) CaptureHint(s, "Row ", row1(), col1(), value);
      }
      break;
    case 3:
      if (m == 0) {
        if (text) {
          out += "Removing ";
          out += value;
          out += " from [";
          name();
          out += "] leaves only ";
          candsText();
        }
        if (capture && noGiven()) captureCands("Row ");
      } else if (m == 'R' || m == 'C') {
        s.DifficultyScore += 100;
        if (text) {
          out += "Number ";
          out += value;
          out += " could only exist in block [";
          name();
          out += m == 'R' ? "] in row " : "] in column ";
          out += info1;
        }
      }
      break;
    case 4:
      s.DifficultyScore += 100;
      if (m == 0) {
        if (text) removingLine("removing ");
        if (capture && noGiven() && cands.Count() == 1) captureCands("Row ");
      } else if (m == 'R' || m == 'C') {
        s.DifficultyScore += 100;
        if (text) {
          out += "in block [";
          name();
          out += "] number ";
          out += value;
          out += m == 'R' ? " could only be in row " : " could only be in column ";
          out += info1;
        }
      }
      break;
    case 5:
      s.DifficultyScore += 80;
      if (text) out += value;
      break;
    case 6:
      s.DifficultyScore += 50;
      s.SolutionCount.Double();
      if (text) {
        out += "Found square from [";
        out += value;
        out += "] to [";
        out += info1;
        out += "]";
      }
      break;
    case 7:
      if (m == 0) {
        if (text) removingLine("removing ");
        if (capture && noGiven() && cands.Count() == 1) {
          captureCands("By ruling out possibilities, row ");
        }
      } else if (IsUnitMarker(m)) {
        s.DifficultyScore += 50;
        if (text) {
          out += "found ";
          out += value;
          out += " in cell [";
          out += info1;
          out += "] and [";
          out += info2;
          if (m == 'R') {
            out += "] in row ";
            out += info2.substr(0, 1);
          } else if (m == 'C') {
            out += "] in column ";
            if (!info2.empty()) out += info2.substr(1);
          } else {
            out += "] in Block ";
            out += info3;
          }
        }
      }
      break;
    case 8:
      s.DifficultyScore += 200;
      if (text) {
        out += "Putting ";
        out += info2.substr(0, 1);
        for (std::size_t i = 1; i < info2.size(); ++i) {
          out += " or ";
          out += info2[i];
        }
        out += " in [";
        out += info1;
        out += "] gives ";
        out += value;
        out += " in [";
        name();
        out += "]";
      }
      if (capture) {
        CaptureHint(s, "By making certain assumptions in a field it seems that row ", row1(),
                    col1(), value);
      }
      break;
    case kGuessing:
      if (text) {
        out += "Guessing ";
        out += value;
        out += " at position [";
        name();
        out += "]";
      }
      break;
    default:
      break;
  }

  if (text && out.size() > lineStart) out += kCrLf;
  s.LastLoggedMethod = s.CurrentMethod;
}

void RecordMethod(SolverState& s) {
  if (s.CurrentMethod == kGuessing) return;
  if (s.CurrentMethod < 1 || s.CurrentMethod > static_cast<int>(kAllSymbols.size())) return;
  const char digit = kAllSymbols[static_cast<std::size_t>(s.CurrentMethod - 1)];
  if (s.MethodsUsed.empty() || s.MethodsUsed.back() != digit) s.MethodsUsed += digit;
}

void MarkMethod(SolverState& s) {
  if (s.LastMarkedMethod != s.CurrentMethod) {
    s.LastMarkedMethod = s.CurrentMethod;
    RecordMethod(s);
  }
}

void DumpGrid(SolverState& s) {
  int w = 6;
  for (int i = 1; i <= s.CellCount; ++i)
    w = std::max(w, s.Candidates[i].Count());
  const int half = w / 2;
  std::string& out = s.StatusText;

  out += kCrLf;
  out += " |";
  for (int n = 1; n <= s.UnitSize; ++n) {
    out.append(static_cast<std::size_t>(half), ' ');
    AppendInt(out, n);
    const int digits = n >= 10 ? 2 : 1;
    out.append(static_cast<std::size_t>(std::max(0, w - half - digits)), ' ');
  }
  out += kCrLf;
  out.append(static_cast<std::size_t>(s.UnitSize * w), '-');
  out += kCrLf;

  const std::size_t lineLength = 2 + static_cast<std::size_t>(s.UnitSize * w);
  for (int j = 0; j < s.UnitSize; ++j) {
    const std::size_t start = out.size();
    out += static_cast<char>(65 + j);
    out += '|';
    out.append(lineLength - 2, ' ');
    for (int k = 0; k < s.UnitSize; ++k) {
      const CandidateSet cands = s.Candidates[j * s.UnitSize + k + 1];
      const int len = cands.Count();
      // 1-based position k * w + half + 3 - len / 2 within the line.
      std::size_t pos = start + static_cast<std::size_t>(k * w + half + 2 - len / 2);
      for (std::uint16_t b = cands.Bits(); b != 0; b = static_cast<std::uint16_t>(b & (b - 1))) {
        out[pos++] = kAllSymbols[static_cast<std::size_t>(std::countr_zero(b))];
      }
    }
    out += kCrLf;
  }
}

}  // namespace vadivu
