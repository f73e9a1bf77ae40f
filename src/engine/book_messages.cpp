// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/book_messages.h"

#include <string>

#include "core/escape.h"
#include "creation/book_file.h"

namespace vadivu {
namespace {

// Turns the book's notices into the messages a person reads, one switch case for each kind of
// notice, and builds the callbacks that announce a wait for the book's lock. BookNoticeMessages
// walks a list in order and hands each notice it keeps to BookNoticeMessage, which sets text, icon
// and title. The ending of a read or write fault depends on the notice's nothingSaved flag, so
// that flag must be set before the conversion.
constexpr char kNothingSaved[] = "Nothing was saved.";

// Why a stored value was passed over, as the middle of its notice.
std::string DamageText(BookNotice::Damage damage) {
  switch (damage) {
    case BookNotice::Damage::NoSolution:
      return " has no solution";
    case BookNotice::Damage::SeveralSolutions:
      return " has more than one solution";
    case BookNotice::Damage::NotAPuzzle:
      // Leaves the switch for the general text below, which also covers a value outside the
      // enumeration.
      break;
  }
  return " is not a valid puzzle";
}

}  // namespace

Message BookNoticeMessage(const BookNotice& notice) {
  switch (notice.kind) {
    case BookNotice::Kind::FileNotFound:
      return {EscapeControlBytes(notice.path) + " not found.", Icon::Error, "File Not Found"};
    case BookNotice::Kind::SectionNotFound:
      return {"Section, " + notice.section + ", Not Found. ~(" + notice.routine + ")\r\n" +
                  "Verify spelling and capitilization is correct.  Case-sensative.",
              Icon::Information, "Section Not Found."};
    case BookNotice::Kind::ReadFailed:
      // The std::string around ". " is needed: two character arrays cannot be joined with +.
      return {EscapeControlBytes(notice.path) + " could not be read: " + notice.reason +
                  (notice.nothingSaved ? std::string(". ") + kNothingSaved : ""),
              Icon::Error, "File Not Read"};
    case BookNotice::Kind::WriteFailed:
      // A refusal text, when there is one, replaces the whole general message, including its
      // ending about what was saved.
      if (std::string refused = BookRefusalText(notice.path, notice.reason); !refused.empty()) {
        return {std::move(refused), Icon::Error, "File Not Saved"};
      }
      return {EscapeControlBytes(notice.path) + " could not be written: " + notice.reason + ". " +
                  (notice.nothingSaved ? kNothingSaved : "The file has not been changed."),
              Icon::Error, "File Not Saved"};
    case BookNotice::Kind::NoPuzzles:
      // Only the text is given; icon and title keep Message's defaults.
      return {"There are no puzzles for this level"};
    case BookNotice::Kind::DamagedPuzzle:
      // The key's bytes come from the file, so they are shown escaped.
      return {"The puzzle stored under key \"" + EscapeControlBytes(notice.key) +
                  "\" in section [" + notice.section + "] of " + EscapeControlBytes(notice.path) +
                  DamageText(notice.damage) + " and was skipped.",
              Icon::Error, "Damaged Puzzle"};
  }
  return {};
}

// Both callbacks hold the sink by reference, so it must outlive the LockWait and its copies.
// Engine keeps the two side by side. The empty notice at the end takes the waiting line away.
LockWait BookLockWaitFor(MessageSink& ws) {
  LockWait wait;
  wait.started = [&ws] { ws.ShowNotice(kWaitingForBook); };
  wait.ended = [&ws] { ws.ShowNotice(""); };
  return wait;
}

Messages BookNoticeMessages(const BookNotices& notices, bool quietExpected) {
  Messages messages;
  for (const BookNotice& notice : notices) {
    // A notice is dropped only when quiet is asked for and it is an expected one; faults pass in
    // both modes.
    if (!(quietExpected && notice.Expected())) messages.push_back(BookNoticeMessage(notice));
  }
  return messages;
}

}  // namespace vadivu
