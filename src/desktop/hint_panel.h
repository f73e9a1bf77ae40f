// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The hint panel of the main window: a hint told step by step (forms/hint_session.h), one stage
// more at every press of "Hint step by step" or "Tell me more", beside the grid that it shades.
// It is no box of its own: the grid stays in reach while it is shown. It is as tall as the
// stages told need, up to a few lines (more scroll); Escape in the main window closes it.
#include <QWidget>

#include "forms/hint_session.h"

class QPushButton;
class QTextBrowser;

namespace vadivu {

class HintPanel : public QWidget {
  Q_OBJECT
 public:
  HintPanel(GridForm& form, QWidget* parent);

  // "Hint step by step": begins a hint on the grid as it stands (the panel opens), or shows the
  // next stage of the hint shown. Without any hint, the classic hint's apology is shown.
  void StepCommand();
  // After every change of the game: a grid changed under the hint ends it, and the panel
  // closes.
  void GameChanged();
  void Close();

  const HintSession& Session() const { return session_; }
  // The controls, for tests.
  QTextBrowser* Stages() const { return stages_; }
  QPushButton* MoreButton() const { return more_; }
  QPushButton* AcceptButton() const { return accept_; }
  QPushButton* CloseButton() const { return close_; }

 signals:
  // The panel wants to be shown (a hint began) or hidden (it ended).
  void opened();
  void closed();
  // The stages shown need another height (a stage more, another width): the window makes room.
  void heightChanged();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Gives the stages' box the height its text needs at its width, within the limit.
  void FitText();
  void Accept();
  // Shows the stages told so far and the buttons that fit the stage.
  void Refresh();

  GridForm& form_;
  HintSession session_;
  QTextBrowser* stages_;
  QPushButton* more_;
  QPushButton* accept_;
  QPushButton* close_;
};

}  // namespace vadivu
