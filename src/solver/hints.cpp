#include "solver/hints.h"

#include "solver/solve_driver.h"

namespace vadivu {

std::string FindHint(SolverState& s) {
  const bool useGuessing = s.UseGuessing;
  const bool logText = s.LogText;
  s.UseGuessing = false;  // the hint search never guesses
  s.HintMode = true;
  s.HintFound = false;
  s.StatusText.clear();
  // The log of the search is thrown away; the hint sentence is captured all the same.
  s.LogText = false;

  SolvePuzzle(s, true);

  std::string result;
  if (s.HintFound) {
    const int answer = s.Windows->ShowMessage(s.HintText + "\r\nPut number in place ?",
                                              Buttons::YesNo, Icon::None, "");
    if (answer == kAnswerYes) {
      const int cell = (s.HintCell[0] - 1) * s.UnitSize + s.HintCell[1];
      const std::string digits = "000" + std::to_string(cell);
      result = digits.substr(digits.size() - 3) + s.HintSymbol;
    }
  } else {
    ShowMessage(*s.Windows, "I'm sorry, but i dont have any hints");
  }

  s.UseGuessing = useGuessing;
  s.LogText = logText;
  s.StatusText.clear();
  s.SavedStatusText.clear();
  s.HintMode = false;
  s.HintFound = false;
  return result;
}

void ShowStatus(SolverState& s) {
  if (s.StatusText.empty()) {
    ShowMessage(*s.Windows, "Nothing to show");
    return;
  }
  s.Windows->ShowStatusWindow(s.StatusText);
}

}  // namespace vadivu
