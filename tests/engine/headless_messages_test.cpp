// SPDX-License-Identifier: GPL-3.0-or-later
// Messages without a window, as vadivu-cli writes them on standard error, and the engine that
// sends its book's notices there.
#include "engine/headless_messages.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/engine.h"

namespace vadivu {
namespace {

TEST(HeadlessMessages, EachMessageIsOneLineWithItsTitleFirst) {
  struct Case {
    std::string text;
    std::string title;
    std::string line;
  };
  for (const Case& k : {
           Case{"Puzzle saved as Easy", "", "vadivu: Puzzle saved as Easy\n"},
           Case{"a\r\nb\rc\nd", "File Not Found", "File Not Found: a / b / c / d\n"},
           Case{"ends with a break\r\n", "", "vadivu: ends with a break / \n"},
       }) {
    std::ostringstream out;
    HeadlessMessages sink(out);
    sink.Tell(k.text, Icon::Error, k.title);
    EXPECT_EQ(out.str(), k.line) << k.text;
  }
}

TEST(HeadlessMessages, NoticesAreLinesAndQuietSaysNothing) {
  std::ostringstream out;
  HeadlessMessages sink(out);
  sink.ShowNotice("waiting\r\nstill");
  sink.ShowNotice("");  // taking the notice away prints nothing
  EXPECT_EQ(out.str(), "vadivu: waiting / still\n");
  sink.SetQuiet(true);
  sink.Tell("text", Icon::None, "");
  sink.ShowNotice("notice");
  EXPECT_EQ(out.str(), "vadivu: waiting / still\n");
}

// A change of the book that waits for another Vadivu tells the engine's sink, as the
// program's window system and every vadivu-cli command are told.
TEST(Engine, TheBookLockWaitIsToldThroughItsSink) {
  std::ostringstream out;
  HeadlessMessages sink(out);
  Engine engine(sink);
  ASSERT_TRUE(engine.creator.bookLockWait.started);
  ASSERT_TRUE(engine.creator.bookLockWait.ended);
  engine.creator.bookLockWait.started();
  engine.creator.bookLockWait.ended();
  EXPECT_EQ(out.str(), std::string("vadivu: ") + kWaitingForBook + "\n");
}

}  // namespace
}  // namespace vadivu
