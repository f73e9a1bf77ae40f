// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/step_log.h"

#include "solver/methods.h"
#include "solver/step_text.h"

namespace vadivu {
namespace {

// Feeds each solver step into the shared SolverState: LogStep counts it, then appends its text,
// lets it capture the hint and keeps a copy, as the options and quietDepth permit. A caller can
// take the index from LastKeptStep and pass it to NoteRemoval to add strikes to that kept step
// afterwards. currentMethod must be set before logging, since headers depend on its change from
// lastLoggedMethod. MarkMethod and RecordMethod maintain methodsUsed separately.
constexpr std::string_view kCrLf = "\r\n";

// Replaces any hint captured before. The opening ends in a space, so "Row " with a cell at 0-based
// row 0, column 4 and symbol 7 gives "Row 1 column 5 could only be 7".
void CaptureHint(SolverState& s, std::string_view opening, int cell, char symbol) {
  const Geometry& g = s.Geo();
  s.hintCell = {g.RowOf(cell) + 1, g.ColumnOf(cell) + 1};
  s.hintSymbol.assign(1, symbol);
  s.hintText.assign(opening);
  AppendInt(s.hintText, s.hintCell.row);
  s.hintText += " column ";
  AppendInt(s.hintText, s.hintCell.column);
  s.hintText += " could only be ";
  s.hintText += symbol;
  s.hintFound = true;
}

// The steps that decide a cell without a given capture the hint, as their kind's row says.
void CaptureIfHint(SolverState& s, const Step& step) {
  const HintCapture& rule = KindRow(step.kind).hint;
  if (rule.when == HintWhen::Never) return;
  const int cell = step.cells[0];
  const Geometry& g = s.Geo();
  if (rule.when != HintWhen::Always) {
    if (cell < 1 || cell > g.cellCount || !s.givens[cell].empty()) return;
    if (rule.when == HintWhen::NoGivenLeftSingle && s.candidates[cell].Count() != 1) return;
  }
  // For PeerLeftSingle the step's symbol is the one struck from the peer, so the hint has to read
  // the candidate still left in the cell instead.
  const int symbol = rule.symbolOfStep ? step.symbol : s.candidates[cell].First();
  CaptureHint(s, rule.opening, cell, g.SymbolChar(symbol));
}

// What the step struck, by cell, for a kept step.
std::vector<CellSymbols> RemovedOf(const Step& step) {
  std::vector<CellSymbols> removed;
  for (int i = 0; i < step.cellCount; ++i) {
    const CandidateSet symbols = step.removed[static_cast<std::size_t>(i)];
    if (!symbols.IsEmpty()) removed.push_back({step.cells[static_cast<std::size_t>(i)], symbols});
  }
  return removed;
}

}  // namespace

void LogStep(SolverState& s, const Step& step) {
  const bool quiet = s.quietDepth > 0;
  const bool text = s.options.text && !quiet;

  CountStep(s, step.kind);

  const bool keep = s.options.keepSteps && !quiet;
  // Taken before the header and grid picture are appended, so that a kept step's text includes
  // them.
  const std::size_t stepStart = s.statusText.size();
  if (text) {
    std::string& out = s.statusText;
    // Header when the method changes; the picture of the grid goes before it.
    if (s.currentMethod != s.lastLoggedMethod && s.currentMethod != Method::None) {
      if (s.lastLoggedMethod != Method::None) DumpGrid(s, out);
      AppendHeader(s, step, out);
    }
    AppendStepText(s, step, out);
    if (step.kind != StepKind::Summary) out += kCrLf;
  }
  if (s.options.hintMode && !quiet) CaptureIfHint(s, step);
  if (keep) {
    s.steps.push_back(
        {step, RemovedOf(step), text ? s.statusText.substr(stepStart) : std::string()});
  }
  // Updated for quiet and textless steps too, so the next header depends on the last step logged,
  // not the last one written.
  s.lastLoggedMethod = s.currentMethod;
}

std::size_t LastKeptStep(const SolverState& s) {
  // When the latest step was not kept, the back of the list would be an older step, and strikes
  // would be noted on the wrong one.
  if (!s.options.keepSteps || s.quietDepth > 0 || s.steps.empty()) return kNotKept;
  return s.steps.size() - 1;
}

void NoteRemoval(SolverState& s, std::size_t keptStep, int cell, CandidateSet symbols) {
  if (keptStep == kNotKept) return;
  s.steps[keptStep].removed.push_back({cell, symbols});
}

void RecordMethod(SolverState& s) {
  if (s.currentMethod == Method::Guess || s.currentMethod == Method::None) return;
  const char digit = MethodDigit(s.currentMethod);
  // Only the last digit is compared, so runs collapse but a return to an earlier method is
  // recorded again: A, A, B, A becomes ABA.
  if (s.methodsUsed.empty() || s.methodsUsed.back() != digit) s.methodsUsed += digit;
}

void MarkMethod(SolverState& s) {
  if (s.lastMarkedMethod != s.currentMethod) {
    s.lastMarkedMethod = s.currentMethod;
    RecordMethod(s);
  }
}

}  // namespace vadivu
