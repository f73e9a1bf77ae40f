#pragma once
// The five fixed progress windows: a caption bar without buttons, one or two lines of fixed
// text in "MS Sans Serif", no input. Shown modeless, centred on the owner.
#include <QWidget>

#include "ui/window_system.h"

namespace vadivu {

class ProgressWindowWidget : public QWidget {
  Q_OBJECT
 public:
  ProgressWindowWidget(ProgressWindow kind, QWidget* owner);
  ProgressWindow Kind() const { return kind_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  ProgressWindow kind_;
  bool closing_ = false;
  friend class QtWindowSystem;
};

}  // namespace vadivu
