// SPDX-License-Identifier: GPL-3.0-or-later
// Keeping the game and the options from one run to the next, without a window: the text
// written at exit, read back into a fresh program, and damaged texts refused.
#include "forms/game_resume.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/grid_form_fixture.h"

namespace vadivu::test {
namespace {

// A second program, started as the program starts.
struct NextRun {
  NextRun() { form.StartUp(); }
  ScriptedWindowSystem windows;
  Program program{windows};
  GridForm form{program};
};

TEST_F(GridFormTest, TheGameAndTheOptionsComeBackInTheNextRun) {
  Paste(form, kEasyPuzzle);
  form.board().SetLevelLabel("Level : Easy");
  form.TypeInCell(2, "7");
  SolveCommand(form);  // records the givens and the step log
  ASSERT_FALSE(program.solver.statusText.empty());
  form.EraseCell(4);
  form.SetNotesMode(true);
  form.TypeInCell(4, "4");
  form.TypeInCell(4, "8");
  form.SetNotesMode(false);
  form.CellFocused(12);
  program.settings.useGuessing = true;
  program.settings.rightClickEnabled = true;
  SetHighlights(form, false);
  program.settings.chosenAppearance = Appearance::Dark;
  program.settings.zoomPercent = 150;
  program.settings.maximised = true;

  NextRun next;
  ASSERT_TRUE(ResumeFromText(next.form, ResumeText(form)));
  const PlayState was = CaptureState(form);
  const PlayState now = CaptureState(next.form);
  EXPECT_TRUE(now.LooksLike(was));
  EXPECT_EQ(now.gridString, was.gridString);
  EXPECT_EQ(now.statusText, "");  // the step log of the last run stays behind
  EXPECT_EQ(next.form.board().NotesOf(4).Text(), "48");
  EXPECT_TRUE(next.form.board().IsGiven(1));
  EXPECT_EQ(next.form.board().CellColourOf(2), CellColour::Black);
  EXPECT_EQ(next.form.board().LevelLabel(), "Level : Easy");
  EXPECT_EQ(next.form.board().RowLabel(1), "4");
  EXPECT_EQ(next.form.FocusedCell(), 12);
  EXPECT_TRUE(next.program.settings.useGuessing);
  EXPECT_FALSE(next.program.settings.autoCreate);
  EXPECT_TRUE(next.program.settings.rightClickEnabled);
  EXPECT_FALSE(next.program.settings.highlights);
  EXPECT_EQ(next.program.settings.chosenAppearance, Appearance::Dark);
  EXPECT_EQ(next.program.settings.zoomPercent, 150);
  EXPECT_TRUE(next.program.settings.maximised);
  EXPECT_FALSE(next.form.History().CanUndo());  // a new history

  // No solve has run in this run: Show status has nothing to show. Reset grid works on the
  // restored givens.
  ShowStatusCommand(next.form);
  EXPECT_EQ(next.windows.Trace(), std::vector<std::string>{"message: Nothing to show"});
  ResetGrid(next.form);
  ResetGrid(form);
  EXPECT_EQ(next.form.board().ReadGridText(), form.board().ReadGridText());
  // Clear still empties the grid.
  ClearCommand(next.form);
  EXPECT_EQ(next.form.board().ReadGridText(), std::string(81, '0'));
}

TEST_F(GridFormTest, ASixteenBySixteenGameComesBackOnASixteenBySixteenGrid) {
  UseGridSize(4);
  form.TypeInCell(1, "G");
  form.SetNotesMode(true);
  form.TypeInCell(256, "F");
  form.TypeInCell(256, "A");
  NextRun next;
  ASSERT_TRUE(ResumeFromText(next.form, ResumeText(form)));
  EXPECT_EQ(next.program.settings.boxSide, 4);
  EXPECT_EQ(next.form.board().CellCount(), 256);
  EXPECT_EQ(next.form.board().CellText(1), "G");
  EXPECT_EQ(next.form.board().NotesOf(256).Text(), "AF");
  EXPECT_EQ(next.form.board().CellColourOf(2), CellColour::Grey);
}

TEST_F(GridFormTest, ALevelLabelWithLineBreaksAndBackslashesSurvivesTheStepLogDoesNot) {
  form.board().SetLevelLabel("Level : a\\b\r\nc=d");
  program.solver.statusText = "line\r\nnext\\n\n";
  form.TypeInCell(1, "1");
  const std::string text = ResumeText(form);
  EXPECT_EQ(text.find("StatusText"), std::string::npos);
  NextRun next;
  ASSERT_TRUE(ResumeFromText(next.form, text));
  EXPECT_EQ(next.form.board().LevelLabel(), "Level : a\\b\r\nc=d");
  EXPECT_EQ(next.program.solver.statusText, "");
  // A text kept by an earlier version holds the log too; the game comes back without it.
  NextRun older;
  ASSERT_TRUE(ResumeFromText(older.form, text + "StatusText=line\\r\\nnext\n"));
  EXPECT_EQ(older.form.board().CellText(1), "1");
  EXPECT_EQ(older.program.solver.statusText, "");
  ShowStatusCommand(older.form);
  EXPECT_EQ(older.windows.Messages(), std::vector<std::string>{"Nothing to show"});
}

// Replaces the value of one key line in a resume text.
std::string WithValue(const std::string& text, const std::string& key, const std::string& value) {
  const std::size_t start = text.find("\n" + key + "=");
  if (start == std::string::npos) return text;
  const std::size_t end = text.find('\n', start + 1);
  return text.substr(0, start + 1) + key + "=" + value + text.substr(end);
}

TEST_F(GridFormTest, ADamagedGameIsNotRestoredAndTheGridStaysFresh) {
  Paste(form, kEasyPuzzle);
  form.SetNotesMode(true);
  form.TypeInCell(2, "7");
  program.settings.useGuessing = true;
  const std::string good = ResumeText(form);
  std::string conflict = kEasyPuzzle;
  conflict[1] = '3';  // a second 3 in row A
  constexpr char kGame[] = "the game in it does not read well";
  constexpr char kNotOurs[] = "it is not a game kept by Vadivu";
  struct Case {
    const char* name;
    std::string text;
    bool optionsTaken;
    std::string damage;
  };
  const std::vector<Case> cases = {
      {"empty", "", false, kNotOurs},
      {"another first line", "Vadivu game 2\nUseGuessing=1\n", false, kNotOurs},
      {"binary", std::string("\0\xff\x01garbage", 10), false, kNotOurs},
      {"short cells", WithValue(good, "Cells", std::string(80, '0')), true, kGame},
      {"letter in 9 x 9", WithValue(good, "Cells", "A" + std::string(80, '0')), true, kGame},
      {"value twice", WithValue(good, "Cells", conflict), true, kGame},
      {"bad colour", WithValue(good, "Colours", std::string(81, 'X')), true, kGame},
      {"bad given mark", WithValue(good, "Givens", std::string(81, '2')), true, kGame},
      {"given on empty cell", WithValue(good, "Givens", std::string(81, '1')), true, kGame},
      {"note beyond the symbols", WithValue(good, "Notes", "0200" + std::string(320, '0')), true,
       kGame},
      {"notes in a filled cell", WithValue(good, "Notes", "0001" + std::string(320, '0')), true,
       kGame},
      {"not hex notes", WithValue(good, "Notes", std::string(324, 'z')), true, kGame},
      {"bad escape", WithValue(good, "Level", "a\\q"), true, kGame},
      {"dangling escape", WithValue(good, "Level", "a\\"), true, kGame},
      {"level label over 100 characters", WithValue(good, "Level", std::string(101, 'L')), true,
       kGame},
      {"bad grid string", WithValue(good, "GridString", std::string(81, 'x')), true, kGame},
      {"bad grid size", WithValue(good, "GridSize", "5"), true,
       "the grid size is missing or not valid"},
      {"cut inside the cells", good.substr(0, good.find("\nCells=") + 40), true,
       "it ends in the middle of a line"},
      {"cut after the options", good.substr(0, good.find("Level=")), true, kGame},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NextRun next;
    next.form.TypeInCell(81, "9");
    const ResumeResult result = ResumeFromText(next.form, c.text);
    EXPECT_FALSE(result);
    EXPECT_FALSE(result.gameRestored);
    EXPECT_EQ(result.damage, c.damage);
    EXPECT_EQ(next.form.board().ReadGridText(), std::string(80, '0') + "9");
    EXPECT_EQ(next.program.settings.useGuessing, c.optionsTaken);
    EXPECT_TRUE(next.windows.events.empty());
  }
  NextRun next;
  EXPECT_TRUE(ResumeFromText(next.form, good));
}

// What reads well is used even when something else does not: a game that reads well comes
// back beside an option that does not, a stray line or a cut last line, and the text is still
// reported, so that it is kept rather than overwritten.
TEST_F(GridFormTest, AGameThatReadsWellComesBackBesideDamage) {
  Paste(form, kEasyPuzzle);
  const std::string good = ResumeText(form);
  struct Case {
    const char* name;
    std::string text;
    std::string damage;
  };
  const std::vector<Case> cases = {
      {"bad option", WithValue(good, "UseGuessing", "yes"), "the option UseGuessing is not valid"},
      {"bad look", WithValue(good, "Appearance", "Purple"), "the option Appearance is not valid"},
      {"stray line", good + "garbage\n", "a line holds no value"},
      {"last line cut", good.substr(0, good.size() - 2), "it ends in the middle of a line"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NextRun next;
    const ResumeResult result = ResumeFromText(next.form, c.text);
    EXPECT_TRUE(result.gameRestored);
    EXPECT_EQ(result.damage, c.damage);
    EXPECT_EQ(next.form.board().ReadGridText(), kEasyPuzzle);
  }
  // Options missing altogether (a text of an older version) are no damage.
  NextRun older;
  std::string text = good;
  for (const std::string key : {"Highlights", "Appearance", "Zoom", "Maximised"}) {
    const std::size_t start = text.find("\n" + key + "=") + 1;
    text.erase(start, text.find('\n', start) + 1 - start);
  }
  EXPECT_TRUE(ResumeFromText(older.form, text));
}

// The look and the window's size are kept in lines of their own; values that do not read well
// leave the fresh start's value, and a fresh program starts as the desktop, at 100 %, not
// maximised.
TEST_F(GridFormTest, TheLookAndTheWindowSizeComeBackAndBadValuesAreIgnored) {
  EXPECT_EQ(program.settings.chosenAppearance, Appearance::System);
  EXPECT_EQ(program.settings.zoomPercent, 100);
  EXPECT_FALSE(program.settings.maximised);
  program.settings.chosenAppearance = Appearance::Light;
  program.settings.zoomPercent = 137;
  const std::string text = ResumeText(form);
  EXPECT_NE(text.find("\nAppearance=Light\nZoom=137\nMaximised=0\n"), std::string::npos);

  struct Case {
    std::string lines;
    Appearance appearance;
    int zoom;
    bool maximised;
  };
  const std::vector<Case> cases = {
      {"Appearance=Dark\nZoom=250\nMaximised=1\n", Appearance::Dark, 250, true},
      {"Appearance=System\nZoom=25\n", Appearance::System, 25, false},
      {"Appearance=dark\nZoom=24\nMaximised=yes\n", Appearance::System, 100, false},
      {"Appearance=\nZoom=401\n", Appearance::System, 100, false},
      {"Zoom=-150\n", Appearance::System, 100, false},
      {"Zoom=99999999999999999999\n", Appearance::System, 100, false},
      {"Zoom=\n", Appearance::System, 100, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines);
    NextRun next;
    ResumeFromText(next.form, "Vadivu game 1\n" + c.lines);
    EXPECT_EQ(next.program.settings.chosenAppearance, c.appearance);
    EXPECT_EQ(next.program.settings.zoomPercent, c.zoom);
    EXPECT_EQ(next.program.settings.maximised, c.maximised);
  }
}

// The game's clock and record carry on in the next run; the game is not counted again. A text
// of an older version, without them, brings the game back as open from 0:00.
TEST_F(GridFormTest, TheGamesTimeHelpAndTheGameOptionsComeBack) {
  {
    // As a puzzle of a level comes: pasted and labelled in one step, so its game is a Hard one.
    const GridForm::PlayStep step(form);
    Paste(form, kEasyPuzzle);
    form.board().SetLevelLabel("Level : Hard");
  }
  program.game.Follow(form.board());
  program.game.NoteHint();
  program.game.NoteSolveCommand();
  program.settings.showTimer = false;
  program.settings.showMistakesAsTyped = true;
  program.settings.numberPadShown = true;
  program.settings.clashInPlace = true;
  const std::string text = WithValue(ResumeText(form), "Time", "272");
  EXPECT_NE(text.find("\nShowTimer=0\nShowMistakesAsTyped=1\nNumberPad=1\nClashInPlace=1\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("\nTimeStopped=0\nGameOpen=1\nGameLevel=Hard\nHints=1\nSolveUsed=1\n"
                      "SolvedLine=\n"),
            std::string::npos)
      << text;

  NextRun next;
  ASSERT_TRUE(ResumeFromText(next.form, text));
  const GameSession& game = next.program.game;
  EXPECT_GE(game.Clock().ElapsedSeconds(), 272);
  EXPECT_LT(game.Clock().ElapsedSeconds(), 300);
  EXPECT_EQ(game.Clock().State(), ClockState::Running);
  EXPECT_TRUE(game.Record().Open());
  EXPECT_EQ(game.Record().Slot(), 4);
  EXPECT_EQ(game.Record().Help().hints, 1);
  EXPECT_TRUE(game.Record().Help().solveCommand);
  EXPECT_EQ(game.Stats(), Statistics{});  // nothing counted again
  EXPECT_FALSE(next.program.settings.showTimer);
  EXPECT_TRUE(next.program.settings.showMistakesAsTyped);
  EXPECT_TRUE(game.ShowMistakesAsTyped());
  EXPECT_TRUE(next.program.settings.numberPadShown);
  EXPECT_TRUE(next.program.settings.clashInPlace);
  EXPECT_FALSE(next.program.game.Follow(next.form.board()).began);

  // A solved game comes back stopped, with its line.
  std::string solved = WithValue(WithValue(text, "TimeStopped", "1"), "GameOpen", "0");
  solved = WithValue(solved, "SolvedLine", "Solved in 4:32 \u2014 Hard");
  NextRun after;
  ASSERT_TRUE(ResumeFromText(after.form, solved));
  EXPECT_EQ(after.program.game.Clock().State(), ClockState::Stopped);
  EXPECT_EQ(after.program.game.Line(), "Solved in 4:32 \u2014 Hard");
  EXPECT_FALSE(after.program.game.Record().Open());

  // Older: none of the game's lines. Bad: the game comes back, its record as from an older text.
  std::string older = text;
  for (const std::string key :
       {"Time", "TimeStopped", "GameOpen", "GameLevel", "Hints", "SolveUsed", "SolvedLine"}) {
    const std::size_t start = older.find("\n" + key + "=") + 1;
    older.erase(start, older.find('\n', start) + 1 - start);
  }
  struct Case {
    const char* name;
    std::string text;
    std::string damage;
  };
  const std::vector<Case> cases = {
      {"older", older, ""},
      {"bad time", WithValue(text, "Time", "-5"), "the game's time or record is not valid"},
      {"bad level", WithValue(text, "GameLevel", "Tricky"),
       "the game's time or record is not valid"},
      {"bad hints", WithValue(text, "Hints", "x"), "the game's time or record is not valid"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NextRun run;
    const ResumeResult result = ResumeFromText(run.form, c.text);
    EXPECT_TRUE(result.gameRestored);
    EXPECT_EQ(result.damage, c.damage);
    EXPECT_LT(run.program.game.Clock().ElapsedSeconds(), 5);
    EXPECT_EQ(run.program.game.Clock().State(), ClockState::Running);
    EXPECT_TRUE(run.program.game.Record().Open());
    EXPECT_EQ(run.program.game.Record().Slot(), 4);  // from the level label
  }
}

}  // namespace
}  // namespace vadivu::test
