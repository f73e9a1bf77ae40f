#include "cli/solver_json.h"

namespace vadivu::cli {

std::string DecidedGrid(const SolverState& s) {
  const Geometry& g = s.Geo();
  std::string grid(static_cast<std::size_t>(g.CellCount), '0');
  for (int i = 1; i <= g.CellCount; ++i) {
    if (s.Candidates[i].IsSingle()) {
      grid[static_cast<std::size_t>(i - 1)] = g.SymbolChar(s.Candidates[i].First());
    }
  }
  return grid;
}

nlohmann::json SolveResultJson(const SolverState& s, bool result) {
  nlohmann::json j;
  j["result"] = result ? -1 : 0;
  j["StatusText"] = s.StatusText;
  j["MethodsUsed"] = s.MethodsUsed;
  j["DifficultyScore"] = s.DifficultyScore;
  if (s.SolutionCount.IsZero()) {
    j["SolutionCount"] = 0;
  } else if (s.SolutionCount.Doublings() < 63) {
    j["SolutionCount"] = std::uint64_t{1} << s.SolutionCount.Doublings();
  } else {
    j["SolutionCount"] = s.SolutionCount.Text();  // beyond 64 bits: exact decimal text
  }
  j["GuessUsed"] = s.GuessUsed ? -1 : 0;
  j["CellsToGo"] = s.CellsToGo;
  j["grid"] = DecidedGrid(s);
  nlohmann::json cands = nlohmann::json::array();
  for (int i = 1; i <= s.Geo().CellCount; ++i)
    cands.push_back(s.Candidates[i].Text());
  j["Candidates"] = std::move(cands);
  return j;
}

nlohmann::json StepsJson(const SolverState& s) {
  const Geometry& g = s.Geo();
  nlohmann::json steps = nlohmann::json::array();
  for (const LoggedStep& logged : s.Steps) {
    const Step& step = logged.Step;
    nlohmann::json j;
    j["method"] = MethodNumber(step.Method);
    j["kind"] = StepKindName(step.Kind);
    if (step.HasUnit) {
      j["unit"] = UnitName(step.Unit);
      j["unitIndex"] = step.UnitIndex;
    }
    nlohmann::json cells = nlohmann::json::array();
    for (int i = 0; i < step.CellCount; ++i)
      cells.push_back(g.CellName(step.Cells[static_cast<std::size_t>(i)]));
    j["cells"] = std::move(cells);
    if (step.Symbol >= 0) j["symbol"] = std::string(1, g.SymbolChar(step.Symbol));
    if (!step.Symbols.IsEmpty()) j["symbols"] = step.Symbols.Text();
    if (step.TrialCell != 0) j["trialCell"] = g.CellName(step.TrialCell);
    nlohmann::json removed = nlohmann::json::object();
    for (const CellSymbols& r : logged.Removed) {
      const std::string name = g.CellName(r.Cell);
      const std::string before = removed.contains(name) ? removed[name].get<std::string>() : "";
      removed[name] = before + r.Symbols.Text();
    }
    j["removed"] = std::move(removed);
    j["text"] = logged.Text;
    steps.push_back(std::move(j));
  }
  return steps;
}

}  // namespace vadivu::cli
