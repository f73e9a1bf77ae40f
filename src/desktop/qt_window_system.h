// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop program's window system: real message boxes, the progress windows, the
// status window, the file dialog and popup menus, all on Qt Widgets.
#include <QPointer>
#include <QWidget>
#include <array>

#include "desktop/progress_window.h"
#include "desktop/status_window.h"
#include "forms/window_system.h"

namespace vadivu {

class QtWindowSystem : public WindowSystem {
 public:
  QtWindowSystem();
  ~QtWindowSystem() override;

  // The window that boxes and progress windows belong to and are centred on (the main window).
  void SetOwner(QWidget* owner) { owner_ = owner; }
  QWidget* Owner() const { return owner_; }

  int ShowMessage(const std::string& text, Buttons buttons, Icon icon,
                  const std::string& title) override;
  void ShowProgress(ProgressWindow window) override;
  void CloseProgress(ProgressWindow window) override;
  void YieldToWindowSystem() override;
  void KeepResponsive() override;
  void ReportMaking(int level, int made, int toMake) override;
  void ShowStatusWindow(const std::string& text) override;
  // A small window without buttons, beside the work and not in its way.
  void ShowNotice(const std::string& text) override;
  std::string ChooseFileName(const std::string& title, bool forSave) override;
  int ShowPopupMenu(const std::vector<MenuItem>& items) override;
  int ChooseFromList(const std::string& title, const std::string& text,
                     const std::vector<std::string>& items) override;

  // The program is ending (its main window was closed): the running job stops at its next
  // yield, and from now on no box, menu, dialog or progress window opens.
  void RequestStop() { stopRequested_ = true; }
  // Cancel in the Making window: the running job stops at its next yield; the boxes that
  // report it still open. Closing the Making window clears it for the next job.
  void RequestCancel() { cancelRequested_ = true; }
  bool StopRequested() const override { return stopRequested_ || cancelRequested_; }

  // The open progress window of that kind, or null; for tests and screenshots.
  QWidget* ProgressWidget(ProgressWindow window) const;
  // The notice window when it is open, or null.
  QWidget* Notice() const { return notice_; }
  // The status window when it is open, or null.
  StatusWindow* Status() const { return status_; }

 private:
  QPointer<QWidget> owner_;
  std::array<QPointer<ProgressWindowWidget>, kProgressWindowCount> progress_;
  QPointer<StatusWindow> status_;
  QPointer<QWidget> notice_;
  bool stopRequested_ = false;
  bool cancelRequested_ = false;
};

// Texts of the core use CR LF or CR alone for line breaks; Qt widgets want LF.
QString ToQtText(const std::string& text);

}  // namespace vadivu
