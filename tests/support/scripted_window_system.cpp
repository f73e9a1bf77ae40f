// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/scripted_window_system.h"

namespace vadivu {

// Stands in for the real windows: each call appends an event to the shared list and returns at
// once, with a prepared reply where one is needed. Replies wait in a separate queue for each kind
// of question and are used up in the order they were queued, so a test queues them before running
// the code that asks. Messages and Trace turn the recorded events into plain strings to compare.
int ScriptedWindowSystem::ShowMessage(const std::string& text, Buttons buttons, Icon icon,
                                      const std::string& title) {
  events.push_back({WindowEvent::Kind::Message, text, buttons, icon, title});
  // A box without a Yes/No choice takes nothing from the queue, so extra notices do not shift the
  // answers meant for later questions.
  if (buttons != Buttons::YesNo) return kAnswerOK;
  if (answers_.empty()) return defaultAnswer;
  int answer = answers_.front();
  answers_.pop_front();
  return answer;
}

void ScriptedWindowSystem::ShowProgress(ProgressWindow window) {
  events.push_back(
      {WindowEvent::Kind::ShowProgress, ProgressWindowName(window), Buttons::OK, Icon::None, ""});
}

void ScriptedWindowSystem::CloseProgress(ProgressWindow window) {
  events.push_back(
      {WindowEvent::Kind::CloseProgress, ProgressWindowName(window), Buttons::OK, Icon::None, ""});
}

void ScriptedWindowSystem::YieldToWindowSystem() {
  // StopRequested compares this count with stopAtYield, so the count goes up before control
  // returns: with stopAtYield 1, the job sees the request right after its first yield.
  ++yields_;
  events.push_back({WindowEvent::Kind::Yield, "", Buttons::OK, Icon::None, ""});
}

void ScriptedWindowSystem::ShowStatusWindow(const std::string& text) {
  events.push_back({WindowEvent::Kind::StatusWindow, text, Buttons::OK, Icon::None, ""});
}

void ScriptedWindowSystem::ShowNotice(const std::string& text) {
  events.push_back({WindowEvent::Kind::Notice, text, Buttons::OK, Icon::None, ""});
}

std::string ScriptedWindowSystem::ChooseFileName(const std::string& title, bool forSave) {
  // A file dialog has no buttons or title of its own to record, so these fields carry its
  // direction: YesNo and "save" for saving, OK and "open" for opening. The dialog's real title is
  // in text.
  events.push_back({WindowEvent::Kind::FileDialog, title, forSave ? Buttons::YesNo : Buttons::OK,
                    Icon::None, forSave ? "save" : "open"});
  if (fileNames_.empty()) return "";
  std::string name = std::move(fileNames_.front());
  fileNames_.pop_front();
  return name;
}

int ScriptedWindowSystem::ShowPopupMenu(const std::vector<MenuItem>& items) {
  std::string captions;
  for (const MenuItem& item : items) {
    // The separator goes in only once there is text, and a checked item gets a star: Open and a
    // checked Grid give "Open|Grid*".
    if (!captions.empty()) captions += '|';
    captions += item.caption;
    if (item.checked) captions += '*';
  }
  events.push_back({WindowEvent::Kind::Popup, captions, Buttons::OK, Icon::None, ""});
  if (popupChoices_.empty()) return -1;
  const int choice = popupChoices_.front();
  popupChoices_.pop_front();
  return choice;
}

int ScriptedWindowSystem::ChooseFromList(const std::string& title, const std::string& text,
                                         const std::vector<std::string>& items) {
  std::string recorded = text;
  for (const std::string& item : items)
    recorded += '|' + item;
  events.push_back({WindowEvent::Kind::List, recorded, Buttons::OK, Icon::None, title});
  if (listChoices_.empty()) return -1;
  const int choice = listChoices_.front();
  listChoices_.pop_front();
  return choice;
}

std::vector<std::string> ScriptedWindowSystem::Messages() const {
  std::vector<std::string> out;
  for (const auto& e : events) {
    if (e.kind == WindowEvent::Kind::Message) out.push_back(e.text);
  }
  return out;
}

std::vector<std::string> ScriptedWindowSystem::Trace() const {
  std::vector<std::string> out;
  for (const auto& e : events) {
    // There is no default case, so a new kind of event shows up in the trace only once it has a
    // case here.
    switch (e.kind) {
      case WindowEvent::Kind::Message:
        out.push_back("message: " + e.text);
        break;
      case WindowEvent::Kind::ShowProgress:
        out.push_back("show " + e.text);
        break;
      case WindowEvent::Kind::CloseProgress:
        out.push_back("close " + e.text);
        break;
      case WindowEvent::Kind::Yield:
        out.push_back("yield");
        break;
      case WindowEvent::Kind::StatusWindow:
        // The text is left out to keep the trace short; a test that needs it reads events.
        out.push_back("status window");
        break;
      case WindowEvent::Kind::Notice:
        out.push_back("notice: " + e.text);
        break;
      case WindowEvent::Kind::FileDialog:
        out.push_back(e.title + " dialog: " + e.text);
        break;
      case WindowEvent::Kind::Popup:
        out.push_back("popup: " + e.text);
        break;
      case WindowEvent::Kind::List:
        out.push_back("list " + e.title + ": " + e.text);
        break;
    }
  }
  return out;
}

}  // namespace vadivu
