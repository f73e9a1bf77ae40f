// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where everything of the main window sits, in pixels, as plain data: the fixed buttons, the
// cell size and window size per grid size, and the places of the cells and labels that the
// grid is built from. The Qt window only turns these numbers into widgets.
#include <array>
#include <string_view>

namespace vadivu {

struct PixelRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// What ApplyGridMetrics sets for a grid size.
struct GridMetrics {
  double cellFontPoints = 0;
  bool cellFontBold = false;
  int cellSize = 0;     // width and height of one cell
  int windowWidth = 0;  // outer size of the main window
  int windowHeight = 0;
};

GridMetrics MetricsForBoxSide(int boxSide);

// The command buttons down the left side, in order from the top.
enum class MainButton {
  Create,
  Load,
  Save,
  Hint,
  Solve,
  ShowStatus,
  Clear,
  ResetGrid,
  Options,
  Print,
  TestLevel
};
inline constexpr int kMainButtonCount = 11;

struct ButtonPlace {
  MainButton button;
  std::string_view name;  // the control's name, used as the Qt object name
  std::string_view caption;
  PixelRect place;
};
const std::array<ButtonPlace, kMainButtonCount>& MainButtons();

// Templates of the labels; their sizes carry over to every copy.
inline constexpr int kLevelLabelWidth = 97;
inline constexpr int kLevelLabelHeight = 17;
inline constexpr int kRowLabelWidth = 121;
inline constexpr int kRowLabelHeight = 13;
inline constexpr int kColumnLabelWidth = 10;
inline constexpr int kColumnLabelHeight = 217;
inline constexpr int kGridLeft = 104;
inline constexpr int kGridTop = 18;
inline constexpr int kBlockGap = 10;

// Places of the grid's parts. Cells are numbered 1..unitSize^2 row by row, labels 1..unitSize.
PixelRect CellPlace(int boxSide, int cell);
PixelRect RowLabelPlace(int boxSide, int row);
PixelRect ColumnLabelPlace(int boxSide, int column);
PixelRect LevelLabelPlace(int boxSide);

}  // namespace vadivu
