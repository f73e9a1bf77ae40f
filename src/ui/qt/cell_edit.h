#pragma once
// One cell of the main window's grid: a one-character text box that reports the right mouse
// button instead of opening a menu of its own.
#include <QLineEdit>

namespace vadivu {

class CellEdit : public QLineEdit {
  Q_OBJECT
 public:
  CellEdit(int cell, QWidget* parent);
  int Cell() const { return cell_; }

 signals:
  void rightClicked(int cell);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  int cell_;
};

}  // namespace vadivu
