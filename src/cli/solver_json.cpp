#include "cli/solver_json.h"

namespace vadivu::cli {

std::string DecidedGrid(const SolverState& s) {
  std::string grid(static_cast<std::size_t>(s.CellCount), '0');
  for (int i = 1; i <= s.CellCount; ++i) {
    if (s.Candidates[i].IsSingle()) {
      grid[static_cast<std::size_t>(i - 1)] = s.SymbolChar(s.Candidates[i].First());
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
  for (int i = 1; i <= s.CellCount; ++i)
    cands.push_back(s.Candidates[i].Text());
  j["Candidates"] = std::move(cands);
  return j;
}

}  // namespace vadivu::cli
