// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/game_resume.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "forms/form_scale.h"
#include "forms/grid_commands.h"
#include "forms/player_texts.h"
#include "solver/solver_state.h"

namespace vadivu {
namespace {

// Writes the options and the game as key=value lines and reads them back. ResumeText captures the
// form's state and the session's picture; ResumeFromText splits the text with ReadLines, takes the
// options one by one, sets the grid size, and then lets ReadGame check the whole game before the
// form is touched. ReadSession comes last because it looks at the restored board. The small
// readers return nothing for a value that does not read well, and the first such problem becomes
// the result's damage text. The key names and character codes of the two directions have to stay
// in step.
constexpr std::string_view kFirstLine = "Vadivu game 1";
// The longest level label and solved line accepted, in bytes after unescaping; exactly 100 still
// passes.
constexpr std::size_t kMaxLevelLabel = 100;
constexpr char kHex[] = "0123456789abcdef";

using Values = std::map<std::string, std::string, std::less<>>;

// Keeps a value on one line, since ReadLines splits at line feeds. The backslash is doubled too,
// so that a backslash followed by the letter n in the text is not read back as a line feed.
std::string Escape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    if (ch == '\\') {
      out += "\\\\";
    } else if (ch == '\r') {
      out += "\\r";
    } else if (ch == '\n') {
      out += "\\n";
    } else {
      out += ch;
    }
  }
  return out;
}

// Undoes Escape. A backslash at the very end, or before a character Escape does not write after
// one, makes the whole value unreadable instead of being passed through.
std::optional<std::string> Unescape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out += text[i];
      continue;
    }
    // Steps onto the character after the backslash; the loop's own step then moves past the pair.
    if (++i == text.size()) return std::nullopt;
    switch (text[i]) {
      case '\\':
        out += '\\';
        break;
      case 'r':
        out += '\r';
        break;
      case 'n':
        out += '\n';
        break;
      default:
        return std::nullopt;
    }
  }
  return out;
}

char ColourCode(CellColour colour) {
  switch (colour) {
    case CellColour::Grey:
      return 'G';
    case CellColour::Red:
      return 'R';
    case CellColour::Black:
      return 'B';
  }
  // Reached only by a value outside the enum; it still gives a code that ColourFromCode can read.
  return 'G';
}

// The reverse of ColourCode, so a new colour needs a letter in both. Lower-case letters are
// refused.
std::optional<CellColour> ColourFromCode(char code) {
  if (code == 'G') return CellColour::Grey;
  if (code == 'R') return CellColour::Red;
  if (code == 'B') return CellColour::Black;
  return std::nullopt;
}

// The value of a hex digit, or -1. Capitals are read too, though ResumeText writes lower case.
int HexDigit(char ch) {
  if (ch >= '0' && ch <= '9') return ch - '0';
  if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
  if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
  return -1;
}

// Gives nothing both for a missing key and for a value other than "1" or "0"; a caller that must
// tell the two apart looks the key up again, as badOption does.
std::optional<bool> Flag(const Values& values, std::string_view key) {
  const auto it = values.find(key);
  if (it == values.end()) return std::nullopt;
  if (it->second == "1") return true;
  if (it->second == "0") return false;
  return std::nullopt;
}

// The kept window scale in percent, when it is a whole number within the zoom steps' range.
std::optional<int> ZoomPercent(const Values& values) {
  const auto it = values.find("Zoom");
  // At most three digits keeps the number at 999 or less, so the sum below cannot overflow.
  if (it == values.end() || it->second.empty() || it->second.size() > 3) return std::nullopt;
  int percent = 0;
  for (char ch : it->second) {
    if (ch < '0' || ch > '9') return std::nullopt;
    percent = percent * 10 + (ch - '0');
  }
  const int lowest = static_cast<int>(kMinimumScale * 100);
  // Both ends are allowed, and so is a whole number between two zoom steps.
  if (percent < lowest || percent > kZoomSteps.back()) return std::nullopt;
  return percent;
}

// The key=value lines after the first line; nothing when the first line is not ours. A line
// that is not key=value is noted in damage.
std::optional<Values> ReadLines(std::string_view text, std::string& damage) {
  Values values;
  bool first = true;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    // Without a further line feed, end is npos and substr takes the rest, so an unended last line
    // is still read.
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    // Lets a text with CR LF line ends read the same; a CR that belongs to a value is escaped and
    // not affected.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (first) {
      if (line != kFirstLine) return std::nullopt;
      first = false;
      continue;
    }
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
      // An empty line is passed over without damage, and an earlier damage text is not replaced.
      if (!line.empty() && damage.empty()) damage = kResumeLineWithoutValue;
      continue;
    }
    // The split is at the first equals sign, so later ones belong to the value: "Level=a=b" gives
    // "a=b". When a key comes twice, the later line wins.
    values[std::string(line.substr(0, equals))] = std::string(line.substr(equals + 1));
  }
  // An empty text never reached the first-line check, so it is refused here.
  if (first) return std::nullopt;
  return values;
}

// Whether every filled cell's symbol is alone in its row, column and block.
bool NoValueTwice(const SolverState& state, const std::vector<PlayCell>& cells) {
  const Geometry& s = state.Geo();
  // Cells count from 1 while the vector counts from 0, hence the -1 here and for the peer;
  // peerTable is indexed by the cell number itself. The vector must hold at least cellCount cells.
  for (int cell = 1; cell <= s.cellCount; ++cell) {
    const int symbol = cells[static_cast<std::size_t>(cell - 1)].symbol;
    if (symbol == kNoSymbol) continue;
    for (int i = 0; i < s.peerCount; ++i) {
      const int peer = s.peerTable[static_cast<std::size_t>(cell)][static_cast<std::size_t>(i)];
      if (cells[static_cast<std::size_t>(peer - 1)].symbol == symbol) return false;
    }
  }
  return true;
}

// The game of the text for the grid in force, or nothing when any of it does not read well.
std::optional<PlayState> ReadGame(const GridForm& form, const SolverState& s,
                                  const Values& values) {
  auto get = [&](std::string_view key) -> const std::string* {
    const auto it = values.find(key);
    return it == values.end() ? nullptr : &it->second;
  };
  const std::string* cellsText = get("Cells");
  const std::string* colours = get("Colours");
  const std::string* givens = get("Givens");
  const std::string* notes = get("Notes");
  const std::string* gridString = get("GridString");
  const std::string* level = get("Level");
  // GridString may be empty, but its line has to be there like the other five.
  if (!cellsText || !colours || !givens || !notes || !gridString || !level) return std::nullopt;
  const auto count = static_cast<std::size_t>(form.board().CellCount());
  // The sizes are settled before the loop below indexes these strings. Notes take four hex digits
  // a cell: 324 characters for 81 cells, 1024 for 256.
  if (cellsText->size() != count || colours->size() != count || givens->size() != count ||
      notes->size() != 4 * count || (!gridString->empty() && gridString->size() != count)) {
    return std::nullopt;
  }
  // The "0" of an empty cell is allowed apart from the symbols of the grid.
  auto isCellChar = [&](char ch) { return ch == '0' || s.Geo().SymbolIndexOf(ch) >= 0; };
  for (char ch : *gridString) {
    if (!isCellChar(ch)) return std::nullopt;
  }
  PlayState state;
  state.boxSide = form.board().Geo().boxSide;
  state.cells.resize(count);
  // The note bits this grid size can have; a bit outside them is refused below.
  const unsigned allNotes = CandidateSet::Full(form.board().UnitSize()).Bits();
  for (std::size_t i = 0; i < count; ++i) {
    PlayCell& cell = state.cells[i];
    const char ch = (*cellsText)[i];
    if (!isCellChar(ch)) return std::nullopt;
    // For "0" the symbol keeps the value of a fresh PlayCell, and the IsEmpty checks further down
    // build on that.
    if (ch != '0') cell.symbol = s.Geo().SymbolIndexOf(ch);
    const std::optional<CellColour> colour = ColourFromCode((*colours)[i]);
    if (!colour) return std::nullopt;
    cell.colour = *colour;
    if ((*givens)[i] != '0' && (*givens)[i] != '1') return std::nullopt;
    cell.given = (*givens)[i] == '1';
    unsigned bits = 0;
    for (std::size_t d = 0; d < 4; ++d) {
      const int digit = HexDigit((*notes)[4 * i + d]);
      if (digit < 0) return std::nullopt;
      // The highest digit comes first: "01a3" gives 0, 1, 26 and then 26 * 16 + 3 = 419. Four
      // digits fit the 16 bits of the cast below.
      bits = bits * 16 + static_cast<unsigned>(digit);
    }
    if ((bits & ~allNotes) != 0) return std::nullopt;
    cell.notes = CandidateSet(static_cast<std::uint16_t>(bits));
    // Notes belong to empty cells and given marks to filled ones; a text that breaks either rule
    // is refused as a whole.
    if (!cell.IsEmpty() && !cell.notes.IsEmpty()) return std::nullopt;
    if (cell.IsEmpty() && cell.given) return std::nullopt;
  }
  // Needs the symbols of the whole grid, so it runs after the loop.
  if (!NoValueTwice(s, state.cells)) return std::nullopt;
  std::optional<std::string> levelLabel = Unescape(*level);
  // The length is measured on the unescaped label, as escaping can make the written one longer.
  if (!levelLabel || levelLabel->size() > kMaxLevelLabel) return std::nullopt;
  state.level = GameLevel::FromLabel(*levelLabel);
  state.gridString = *gridString;
  // The step log of the last run is not brought back (a StatusText line of an older text is
  // passed over): "Show status" speaks of solves of this run only.
  return state;
}

// A whole number from 0 to limit, or nothing.
std::optional<std::int64_t> Count(const Values& values, std::string_view key, std::int64_t limit) {
  const auto it = values.find(key);
  // Twelve digits stay below 10^12, far inside 64 bits, so the sum cannot overflow before the
  // limit is checked.
  if (it == values.end() || it->second.empty() || it->second.size() > 12) return std::nullopt;
  std::int64_t number = 0;
  for (char ch : it->second) {
    if (ch < '0' || ch > '9') return std::nullopt;
    number = number * 10 + (ch - '0');
  }
  if (number > limit) return std::nullopt;
  return number;
}

// The slot of a level name as the statistics name it ("Easy" .. "Hardest", "Other").
std::optional<int> SlotNamed(std::string_view name) {
  // The names have to match LevelSlotName exactly, since ResumeText writes the slot through it.
  for (int slot = 0; slot < kLevelSlots; ++slot)
    if (LevelSlotName(slot) == name) return slot;
  return std::nullopt;
}

// The game's clock and record. A text of an older version has none: its game counts as open
// from 0:00 at the level of its label (unless the grid is empty), and solving it is recorded.
SessionPicture ReadSession(const GridForm& form, const Values& values,
                           const std::function<void(std::string)>& damaged) {
  SessionPicture picture;
  // These two defaults come from the board, so the game must already be restored into the form.
  // They stand when the text has no Time line or when its record does not read well.
  picture.open = form.board().ReadGridText().find_first_not_of('0') != std::string::npos;
  picture.slot = LevelSlotOf(form.board().CurrentLevel());
  if (values.find("Time") == values.end()) return picture;
  // One hundred years of 365 days are 3,153,600,000 seconds: ten digits, within the twelve that
  // Count reads.
  constexpr std::int64_t kLongestGame = 100LL * 365 * 24 * 3600;
  const auto seconds = Count(values, "Time", kLongestGame);
  const auto stopped = Flag(values, "TimeStopped");
  const auto open = Flag(values, "GameOpen");
  const auto hints = Count(values, "Hints", 1'000'000);
  const auto solveUsed = Flag(values, "SolveUsed");
  // Once there is a Time line, a missing GameLevel counts as damage, while a missing SolvedLine
  // below counts as an empty line.
  const auto slot = values.find("GameLevel") == values.end()
                        ? std::nullopt
                        : SlotNamed(values.find("GameLevel")->second);
  const auto line = values.find("SolvedLine") == values.end()
                        ? std::optional<std::string>("")
                        : Unescape(values.find("SolvedLine")->second);
  // The record is taken whole or not at all: nothing has been written to the picture yet, so one
  // bad value leaves its defaults untouched. The restored grid is kept either way.
  if (!seconds || !stopped || !open || !hints || !solveUsed || !slot || !line ||
      line->size() > kMaxLevelLabel) {
    damaged(kResumeTimeNotValid);
    return picture;
  }
  picture.seconds = *seconds;
  picture.stopped = *stopped;
  picture.open = *open;
  picture.slot = *slot;
  // Hints was limited to 1,000,000 above, so the cast to int loses nothing.
  picture.help = HelpUsed{static_cast<int>(*hints), *solveUsed};
  picture.line = *line;
  return picture;
}

}  // namespace

// The order of the lines is free except for the first, as they are read back into a map. Each line
// must end in a line feed, because ResumeFromText takes a text without a final one as cut short.
std::string ResumeText(GridForm& form) {
  const Program& program = form.program();
  const PlayState state = CaptureState(form);
  std::string cells;
  std::string colours;
  std::string givens;
  std::string notes;
  for (const PlayCell& cell : state.cells) {
    cells += cell.IsEmpty() ? '0' : Geometry::ForBoxSide(state.boxSide).SymbolChar(cell.symbol);
    colours += ColourCode(cell.colour);
    givens += cell.given ? '1' : '0';
    const unsigned bits = cell.notes.Bits();
    // Shifts of 12, 8, 4 and 0 write the highest digit first, the order ReadGame expects: 419
    // becomes "01a3".
    for (int shift = 12; shift >= 0; shift -= 4)
      notes += kHex[(bits >> shift) & 15u];
  }
  auto flag = [](bool on) { return on ? "1" : "0"; };
  std::string text = std::string(kFirstLine) + "\n";
  text += "GridSize=" + std::to_string(state.boxSide) + "\n";
  text += std::string("UseGuessing=") + flag(program.settings.useGuessing) + "\n";
  text += std::string("AutoCreate=") + flag(program.settings.autoCreate) + "\n";
  text += std::string("RightClickEnabled=") + flag(program.settings.rightClickEnabled) + "\n";
  text += std::string("Highlights=") + flag(program.settings.highlights) + "\n";
  text += "Appearance=" + std::string(AppearanceName(program.settings.chosenAppearance)) + "\n";
  text += "Zoom=" + std::to_string(program.settings.zoomPercent) + "\n";
  text += std::string("Maximised=") + flag(program.settings.maximised) + "\n";
  text += std::string("ShowTimer=") + flag(program.settings.showTimer) + "\n";
  text += std::string("ShowMistakesAsTyped=") + flag(program.settings.showMistakesAsTyped) + "\n";
  text += std::string("NumberPad=") + flag(program.settings.numberPadShown) + "\n";
  text += std::string("ClashInPlace=") + flag(program.settings.clashInPlace) + "\n";
  // A label that names no level is free text, so it is escaped like the solved line.
  text += "Level=" + Escape(state.level.Label()) + "\n";
  text += "Cells=" + cells + "\n";
  text += "Colours=" + colours + "\n";
  text += "Givens=" + givens + "\n";
  text += "Notes=" + notes + "\n";
  text += "GridString=" + state.gridString + "\n";
  const SessionPicture game = program.game.Picture();
  text += "Time=" + std::to_string(game.seconds) + "\n";
  text += std::string("TimeStopped=") + flag(game.stopped) + "\n";
  text += std::string("GameOpen=") + flag(game.open) + "\n";
  text += "GameLevel=" + std::string(LevelSlotName(game.slot)) + "\n";
  text += "Hints=" + std::to_string(game.help.hints) + "\n";
  text += std::string("SolveUsed=") + flag(game.help.solveCommand) + "\n";
  text += "SolvedLine=" + Escape(game.line) + "\n";
  text += "Focus=" + std::to_string(form.FocusedCell()) + "\n";
  return text;
}

// Works in a fixed order: options, grid size, cells, focus, then the session and the undo history.
// Options taken before a bad grid size or game are kept, so the result can report damage although
// some settings have changed.
ResumeResult ResumeFromText(GridForm& form, std::string_view text) {
  ResumeResult result;
  auto damaged = [&result](std::string what) {
    // Later problems do not replace the first one, including one that ReadLines has already noted.
    if (result.damage.empty()) result.damage = std::move(what);
  };
  const auto values = ReadLines(text, result.damage);
  if (!values) {
    damaged(kResumeNotAGame);
    return result;
  }
  // Every line is written with its line end: a text that stops inside a line was cut short.
  if (text.back() != '\n') damaged(kResumeCutShort);
  // An option that is there but does not read well is damage; one that is missing (a text of
  // an older version) keeps the fresh start's value.
  auto badOption = [&](std::string_view key) {
    if (values->find(key) != values->end()) damaged(ResumeOptionNotValidText(key));
  };
  auto flag = [&](std::string_view key, auto&& take) {
    // The setting is touched only when its value reads well; otherwise badOption decides whether
    // the key was missing or wrong.
    if (auto on = Flag(*values, key)) {
      take(*on);
    } else {
      badOption(key);
    }
  };
  Program& program = form.program();
  flag("UseGuessing", [&](bool on) { program.settings.useGuessing = on; });
  flag("AutoCreate", [&](bool on) { program.settings.autoCreate = on; });
  flag("RightClickEnabled", [&](bool on) { program.settings.rightClickEnabled = on; });
  flag("Highlights", [&](bool on) { SetHighlights(form, on); });
  std::optional<Appearance> appearance;
  if (auto it = values->find("Appearance"); it != values->end())
    appearance = AppearanceFromName(it->second);
  if (appearance) {
    program.settings.chosenAppearance = *appearance;
  } else {
    badOption("Appearance");
  }
  if (auto zoom = ZoomPercent(*values)) {
    program.settings.zoomPercent = *zoom;
  } else {
    badOption("Zoom");
  }
  flag("Maximised", [&](bool on) { program.settings.maximised = on; });
  flag("ShowTimer", [&](bool on) { program.settings.showTimer = on; });
  flag("ShowMistakesAsTyped", [&](bool on) {
    program.settings.showMistakesAsTyped = on;
    // The session is told before its Restore below, which ends by refreshing the marks under this
    // switch.
    program.game.SetShowMistakesAsTyped(on, form.board());
  });
  flag("NumberPad", [&](bool on) { program.settings.numberPadShown = on; });
  flag("ClashInPlace", [&](bool on) { program.settings.clashInPlace = on; });

  const auto gridSize = values->find("GridSize");
  // Unlike an option, the size must be there: without it the lengths of the cell strings cannot be
  // checked.
  if (gridSize == values->end() || (gridSize->second != "3" && gridSize->second != "4")) {
    damaged(kResumeGridSizeNotValid);
    return result;
  }
  const int size = gridSize->second == "3" ? 3 : 4;
  // The grid is switched before ReadGame, which measures the text against the board in force: "4"
  // needs 256 cells where "3" needs 81.
  if (size != program.settings.boxSide) {
    program.settings.boxSide = size;
    RepaintGrid(form);
  }
  const std::optional<PlayState> state = ReadGame(form, program.solver, *values);
  if (!state) {
    damaged(kResumeGameNotValid);
    return result;
  }
  // Nothing of the game reaches the form until ReadGame has accepted it in full.
  form.RestoreState(*state);
  const auto focus = values->find("Focus");
  if (focus != values->end()) {
    int cell = 0;
    for (char ch : focus->second) {
      // Testing the number before it grows keeps it small: on 256 cells it can reach 2569 at most,
      // which the range check below then refuses.
      if (ch < '0' || ch > '9' || cell > form.board().CellCount()) {
        cell = 0;
        break;
      }
      cell = cell * 10 + (ch - '0');
    }
    // A focus that does not read well is ignored and is not damage; an empty value leaves 0 and is
    // ignored too.
    if (cell >= 1 && cell <= form.board().CellCount()) form.MoveFocus(cell);
  }
  // Before the new history tells the window: the game carries on, it does not begin anew.
  program.game.Restore(form.board(), ReadSession(form, *values, damaged));
  form.ResetHistory();
  // Set even when an option or the record was damaged, so the caller has to look at damage as
  // well.
  result.gameRestored = true;
  return result;
}

}  // namespace vadivu
