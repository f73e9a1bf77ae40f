// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// FrmOptions, "Options": the grid size (taking effect on "OK"), the switches and the appearance
// (acting at once) and "Create book", which fills the puzzle book for the current grid size. The
// classic form (312 x 239) keeps its controls in their places; the newer switches and the
// appearance stand below it, under a separator.
#include <QDialog>
#include <array>
#include <functional>

#include "forms/looks.h"

class QCheckBox;
class QPushButton;
class QRadioButton;

namespace vadivu {

class GridForm;

class OptionsWindow : public QDialog {
  Q_OBJECT
 public:
  // The window deletes itself when closed.
  OptionsWindow(QWidget* owner, GridForm& form);

  // Fills the book; CreateBook of the puzzle supply unless a test puts something else here.
  std::function<void()> createBookAction;

  QRadioButton* GridSizeButton(int index) const {
    return gridSizeButtons_.at(static_cast<size_t>(index));
  }
  QCheckBox* GuessingBox() const { return guessingBox_; }
  QCheckBox* AutoCreateBox() const { return autoCreateBox_; }
  QCheckBox* RightClickBox() const { return rightClickBox_; }
  QCheckBox* HighlightsBox() const { return highlightsBox_; }
  QCheckBox* ShowTimerBox() const { return showTimerBox_; }
  QCheckBox* ShowMistakesBox() const { return showMistakesBox_; }
  QCheckBox* ClashInPlaceBox() const { return clashInPlaceBox_; }
  // "System", "Light", "Dark".
  QRadioButton* AppearanceButton(Appearance appearance) const {
    return appearanceButtons_.at(static_cast<size_t>(appearance));
  }
  QPushButton* CreateBookButton() const { return createBookButton_; }
  QPushButton* OkButton() const { return okButton_; }

 private:
  void LoadOptions();
  void Ok();
  void CreateBookClicked();

  GridForm& form_;
  std::array<QRadioButton*, 2> gridSizeButtons_{};  // "3 x 3", "4 x 4"
  std::array<QRadioButton*, 3> appearanceButtons_{};
  QCheckBox* guessingBox_ = nullptr;
  QCheckBox* autoCreateBox_ = nullptr;
  QCheckBox* rightClickBox_ = nullptr;
  QCheckBox* highlightsBox_ = nullptr;
  QCheckBox* showTimerBox_ = nullptr;
  QCheckBox* showMistakesBox_ = nullptr;
  QCheckBox* clashInPlaceBox_ = nullptr;
  QPushButton* createBookButton_ = nullptr;
  QPushButton* okButton_ = nullptr;
};

// The main window's "Options": shows the options window modeless, centred on owner, or brings an
// open one forward.
OptionsWindow* ShowOptionsWindow(QWidget* owner, GridForm& form);

}  // namespace vadivu
