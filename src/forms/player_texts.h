// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every text the windows' logic puts before the person, in one place: messages, titles, menu
// and button captions, labels. Texts with parts that vary are small functions. Spellings are
// the program's own and stay as they are; a translation starts here.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vadivu {

// ---------------------------------------------------------------- the main window's buttons

inline constexpr char kCreateCaption[] = "Create";
inline constexpr char kLoadCaption[] = "Load";
inline constexpr char kSaveCaption[] = "Save";
inline constexpr char kHintCaption[] = "Hint";
inline constexpr char kSolveCaption[] = "Solve";
inline constexpr char kShowStatusCaption[] = "Show status";
inline constexpr char kClearCaption[] = "Clear";
inline constexpr char kResetGridCaption[] = "Reset grid";
inline constexpr char kOptionsCaption[] = "Options";
inline constexpr char kPrintCaption[] = "Print";
inline constexpr char kTestLevelCaption[] = "Test level";

// ---------------------------------------------------------------- menus

inline constexpr char kSaveAsFileItem[] = "Save as File";
inline constexpr char kSaveInBookItem[] = "Save in Book";
inline constexpr char kThisPuzzleItem[] = "This Puzzle";
inline constexpr char kPrintMorePuzzlesItem[] = "Print more puzzles";

// ---------------------------------------------------------------- labels

// The level label: this prefix, then the level's name.
inline constexpr std::string_view kLevelLabelPrefix = "Level : ";
// The statistics' slot for puzzles not handed out at a level.
inline constexpr char kOtherLevelName[] = "Other";
// The name a screen reader gives a cell, "row 3 column 7".
std::string CellPlaceName(int row, int column);

// ---------------------------------------------------------------- typing and the grid

// A typed symbol that a peer already holds.
std::string DigitNotPossibleText(const std::string& digit);
inline constexpr char kRightClickOff[] = "Right click not activated";
inline constexpr char kNoPossibilities[] =
    "You must have made an error someware\r\nThere are no possebilities here";

// ---------------------------------------------------------------- hint, status, solve

inline constexpr char kNoHints[] = "I'm sorry, but i dont have any hints";
// The classic hint's question: its sentence, then whether to place the symbol.
std::string PutNumberInPlaceText(const std::string& sentence);
inline constexpr char kNothingToShow[] = "Nothing to show";
// Solve gave up; the advice depends on whether guessing was on.
std::string CouldNotSolveText(bool useGuessing);

// ---------------------------------------------------------------- book and print

inline constexpr char kNothingToSave[] = "There is nothing to be saved";
inline constexpr char kNoPuzzleToPrint[] = "There is no Puzzle to print";
inline constexpr const char* kNoLevelsMessage = "Which levels do i need to print";
inline constexpr const char* kBadPrintCountMessage =
    "The number of puzzles to print must be a number from 1 to 500";

// ---------------------------------------------------------------- puzzle files

inline constexpr char kLoadFileTitle[] = "Select the file you want to load";
inline constexpr char kSaveFileTitle[] = "Type in the name you want to save with";
inline constexpr char kChoosePuzzleTitle[] = "Select the puzzle you want to load";
inline constexpr char kIllegalPuzzleFile[] = "Illigal puzzle file";
inline constexpr char kFileExistsOverwrite[] = "File already exists\r\rOverwrite";
// The text above the list of a collection's puzzles.
std::string PuzzleListText(std::size_t count);
// A puzzle file that cannot be read or written, its name escaped onto one line.
std::string CannotReadPuzzleFileText(const std::string& path, const std::string& reason);
std::string CannotSavePuzzleFileText(const std::string& path, const std::string& reason);

// ---------------------------------------------------------------- the game's outcome

inline constexpr char kCannotBeFinished[] =
    "This grid cannot be finished: an entry or a given is wrong, and without a puzzle of one "
    "solution Vadivu cannot tell which.";
inline constexpr char kNoSingleAnswer[] =
    "This puzzle has more than one solution, so there is no single answer to check the entries "
    "against.";
// "No mistakes so far", "1 mistake", "N mistakes".
std::string MistakeCountText(std::size_t count);
// "Solved in 4:12 — Easy", or "Solved with help in …"; the level part only with a name.
std::string SolvedText(std::int64_t seconds, std::string_view levelName, bool withHelp);

// ---------------------------------------------------------------- statistics file

// The statistics file could not be used: why, and whether it was set aside (aside, its new
// name) or could not be (asideReason).
std::string StatisticsUnusableText(const std::string& path, const std::string& reason,
                                   const std::string& aside, const std::string& asideReason);
std::string StatisticsNotSavedText(const std::string& path, const std::string& reason);
// Why a statistics file could not be used.
inline constexpr char kStatisticsNotJson[] = "it is not valid JSON";
inline constexpr char kStatisticsNotAnObject[] = "it does not hold a JSON object";
inline constexpr char kStatisticsNotRegular[] = "it is not a regular file";
inline constexpr char kStatisticsTooLarge[] = "it is far too large";
inline constexpr char kStatisticsCutShort[] = "it could not be read to its end";

// ---------------------------------------------------------------- the game kept for the next run

// Why the kept game could not be resumed (the window names the file around it).
inline constexpr char kResumeLineWithoutValue[] = "a line holds no value";
inline constexpr char kResumeTimeNotValid[] = "the game's time or record is not valid";
inline constexpr char kResumeNotAGame[] = "it is not a game kept by Vadivu";
inline constexpr char kResumeCutShort[] = "it ends in the middle of a line";
inline constexpr char kResumeGridSizeNotValid[] = "the grid size is missing or not valid";
inline constexpr char kResumeGameNotValid[] = "the game in it does not read well";
std::string ResumeOptionNotValidText(std::string_view option);

// ---------------------------------------------------------------- the program's command line

// The text --help prints.
std::string ProgramHelpText();

}  // namespace vadivu
