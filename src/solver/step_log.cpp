// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/step_log.h"

#include "solver/methods.h"
#include "solver/step_text.h"

namespace vadivu {
namespace {

constexpr std::string_view kCrLf = "\r\n";

void CaptureHint(SolverState& s, std::string_view opening, int cell, char symbol) {
  const Geometry& g = s.Geo();
  s.HintCell = {g.RowOf(cell) + 1, g.ColumnOf(cell) + 1};
  s.HintSymbol.assign(1, symbol);
  s.HintText.assign(opening);
  AppendInt(s.HintText, s.HintCell.Row);
  s.HintText += " column ";
  AppendInt(s.HintText, s.HintCell.Column);
  s.HintText += " could only be ";
  s.HintText += symbol;
  s.HintFound = true;
}

// The steps that decide a cell without a given capture the hint, as their kind's row says.
void CaptureIfHint(SolverState& s, const Step& step) {
  const HintCapture& rule = KindRow(step.Kind).Hint;
  if (rule.When == HintWhen::Never) return;
  const int cell = step.Cells[0];
  const Geometry& g = s.Geo();
  if (rule.When != HintWhen::Always) {
    if (cell < 1 || cell > g.CellCount || !s.Givens[cell].empty()) return;
    if (rule.When == HintWhen::NoGivenLeftSingle && s.Candidates[cell].Count() != 1) return;
  }
  const int symbol = rule.SymbolOfStep ? step.Symbol : s.Candidates[cell].First();
  CaptureHint(s, rule.Opening, cell, g.SymbolChar(symbol));
}

// What the step struck, by cell, for a kept step.
std::vector<CellSymbols> RemovedOf(const Step& step) {
  std::vector<CellSymbols> removed;
  for (int i = 0; i < step.CellCount; ++i) {
    const CandidateSet symbols = step.Removed[static_cast<std::size_t>(i)];
    if (!symbols.IsEmpty()) removed.push_back({step.Cells[static_cast<std::size_t>(i)], symbols});
  }
  return removed;
}

}  // namespace

void LogStep(SolverState& s, const Step& step) {
  const bool quiet = s.QuietDepth > 0;
  const bool text = s.Options.Text && !quiet;

  CountStep(s, step.Kind);

  const bool keep = s.Options.KeepSteps && !quiet;
  const std::size_t stepStart = s.StatusText.size();
  if (text) {
    std::string& out = s.StatusText;
    // Header when the method changes; the picture of the grid goes before it.
    if (s.CurrentMethod != s.LastLoggedMethod && s.CurrentMethod != Method::None) {
      if (s.LastLoggedMethod != Method::None) DumpGrid(s, out);
      AppendHeader(s, step, out);
    }
    AppendStepText(s, step, out);
    if (step.Kind != StepKind::Summary) out += kCrLf;
  }
  if (s.Options.HintMode && !quiet) CaptureIfHint(s, step);
  if (keep) {
    s.Steps.push_back(
        {step, RemovedOf(step), text ? s.StatusText.substr(stepStart) : std::string()});
  }
  s.LastLoggedMethod = s.CurrentMethod;
}

std::size_t LastKeptStep(const SolverState& s) {
  if (!s.Options.KeepSteps || s.QuietDepth > 0 || s.Steps.empty()) return kNotKept;
  return s.Steps.size() - 1;
}

void NoteRemoval(SolverState& s, std::size_t keptStep, int cell, CandidateSet symbols) {
  if (keptStep == kNotKept) return;
  s.Steps[keptStep].Removed.push_back({cell, symbols});
}

void RecordMethod(SolverState& s) {
  if (s.CurrentMethod == Method::Guess || s.CurrentMethod == Method::None) return;
  const char digit = MethodDigit(s.CurrentMethod);
  if (s.MethodsUsed.empty() || s.MethodsUsed.back() != digit) s.MethodsUsed += digit;
}

void MarkMethod(SolverState& s) {
  if (s.LastMarkedMethod != s.CurrentMethod) {
    s.LastMarkedMethod = s.CurrentMethod;
    RecordMethod(s);
  }
}

}  // namespace vadivu
