// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Everything in the core library that talks to a person goes through this interface:
// message boxes, the fixed progress windows, the status window and yielding to the event loop.
// The desktop program installs the Qt back end, the command-line tool the headless one and
// the tests the scripted one.
#include <string>
#include <vector>

#include "engine/message_sink.h"

namespace vadivu {

enum class Buttons { OK, YesNo };

// Results of ShowMessage, as the message boxes have always numbered them.
inline constexpr int kAnswerOK = 1;
inline constexpr int kAnswerYes = 6;
inline constexpr int kAnswerNo = 7;

// One entry of a popup menu.
struct MenuItem {
  std::string caption;
  bool checked = false;
};

class WindowSystem : public MessageSink {
 public:
  // The engine's messages are message boxes with an OK button.
  void Tell(const std::string& text, Icon icon, const std::string& title) final {
    ShowMessage(text, Buttons::OK, icon, title);
  }
  // Modal message box. An empty title means the window system's default caption.
  // Line breaks in text are CR LF (or CR alone). Returns kAnswerOK, kAnswerYes or kAnswerNo.
  virtual int ShowMessage(const std::string& text, Buttons buttons, Icon icon,
                          const std::string& title) = 0;
  // Opens the status window (or brings it forward) and replaces its text.
  virtual void ShowStatusWindow(const std::string& text) = 0;
  // The file dialog, for opening (forSave false) or saving, with the given title and an empty
  // file name. Returns the chosen path, or "" when the person cancels.
  virtual std::string ChooseFileName(const std::string& title, bool forSave) = 0;
  // Opens a popup menu at the mouse. Returns the index of the chosen item, or -1.
  virtual int ShowPopupMenu(const std::vector<MenuItem>& items) = 0;
  // A small modal window with a title, a line of text and a list to choose one item from,
  // the first selected. Returns the index of the chosen item, or -1 when the person cancels.
  virtual int ChooseFromList(const std::string& title, const std::string& text,
                             const std::vector<std::string>& items) = 0;
};

// Shorthand for the common OK box without icon or title.
inline int ShowMessage(WindowSystem& ws, const std::string& text) {
  return ws.ShowMessage(text, Buttons::OK, Icon::None, "");
}

}  // namespace vadivu
