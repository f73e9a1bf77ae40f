#pragma once
// FrmOptions, "Options": the grid size (taking effect on "OK"), the four switches (acting at
// once) and "Create book", which fills the puzzle book for the current grid size.
#include <QDialog>
#include <array>
#include <functional>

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
  std::function<void()> CreateBookAction;

  QRadioButton* OptGridSize(int index) const { return optGridSize_.at(static_cast<size_t>(index)); }
  QCheckBox* ChkGeussing() const { return chkGeussing_; }
  QCheckBox* ChkAutoCreate() const { return chkAutoCreate_; }
  QCheckBox* ChkRightClick() const { return chkRightClick_; }
  QCheckBox* ChkHighlights() const { return chkHighlights_; }
  QPushButton* CreateBookButton() const { return command1_; }
  QPushButton* OkButton() const { return btnOK_; }

 private:
  void LoadOptions();
  void Ok();
  void CreateBookClicked();

  GridForm& form_;
  std::array<QRadioButton*, 2> optGridSize_;
  QCheckBox* chkGeussing_;
  QCheckBox* chkAutoCreate_;
  QCheckBox* chkRightClick_;
  QCheckBox* chkHighlights_;
  QPushButton* command1_;
  QPushButton* btnOK_;
};

// The main window's "Options": shows the options window modeless, centred on owner, or brings an
// open one forward.
OptionsWindow* ShowOptionsWindow(QWidget* owner, GridForm& form);

}  // namespace vadivu
