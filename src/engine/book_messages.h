// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The person's messages for what the book has to tell (missing book or section, a book that
// cannot be read or written, a level without puzzles, a damaged value), in the order the
// notices were made.
#include "core/file_lock.h"
#include "core/outcome.h"
#include "creation/book_notice.h"
#include "engine/message_sink.h"

namespace vadivu {

// The message of one notice: its text, icon and title.
Message BookNoticeMessage(const BookNotice& notice);

// The notice shown while a change of the book waits for another Vadivu.
inline constexpr char kWaitingForBook[] =
    "Waiting for the book: another Vadivu is changing it \xE2\x80\xA6";

// How a change of the book waits for another process: the notice above while it waits.
LockWait BookLockWaitFor(MessageSink& ws);

// The messages of the notices in order. While the book is being filled, `quietExpected` leaves
// out the expected ones (an empty book, a section not started yet), which the fill itself
// creates; real faults still show.
Messages BookNoticeMessages(const BookNotices& notices, bool quietExpected = false);

// Tells the notices' messages in order (see BookNoticeMessages).
inline void ShowBookNotices(MessageSink& ws, const BookNotices& notices,
                            bool quietExpected = false) {
  Tell(ws, BookNoticeMessages(notices, quietExpected));
}

}  // namespace vadivu
