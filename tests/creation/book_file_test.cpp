// SPDX-License-Identifier: GPL-3.0-or-later
// The book as one object per operation: new keys never replace a stored puzzle, a read-only
// book is refused, a linked book is written through, and two processes writing one book at
// the same time lose nothing. A lock file is made only beside a book, a writer waits a bounded
// time for another, and a byte-order mark does not hide the first section.
#include "creation/book_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <set>
#include <thread>

#include "core/file_reading.h"
#include "creation/ini_text.h"
#include "creation/temp_folder.h"
#include "engine/book_messages.h"
#include "forms/ini_file.h"
#include "support/damaged_book.h"
#include "support/scripted_window_system.h"
#include "support/watchdog.h"

namespace vadivu {
namespace {

using test::ReadFile;
using test::TempFolder;
using test::WriteFile;

TEST(BookFile, NewKeyNeverNamesAStoredPuzzle) {
  struct Case {
    std::string content;
    std::string newKey;
  };
  const std::vector<Case> cases = {
      {"", "1"},                                          // no book yet
      {"[3Mild]\r\n1=A\r\n", "1"},                        // no section yet
      {"[3Easy]\r\n1=A\r\n2=B\r\n", "3"},                 // NumKeys + 1
      {"[3Easy]\r\n2=B\r\n", "3"},                        // key 1 removed by hand
      {"[3Easy]\r\n1=A\r\n3=C\r\n", "4"},                 // key 2 removed by hand
      {"[3Easy]\r\n2=B\r\n3=C\r\n5=E\r\n", "4"},          // the smallest free number above
      {"[3Easy]\r\n1=A\r\n[3Mild]\r\n2=B\r\n", "2"},      // a key of another section is free
      {"[3Easy]\r\nnote\r\n7=A\r\n1=B\r\n2=C\r\n", "4"},  // counted key lines, not the largest
  };
  TempFolder folder;
  const std::string path = folder.File("Vadivubook.sbk");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content);
    std::filesystem::remove(path);
    if (!c.content.empty()) WriteFile(path, c.content);
    BookNotices notices;
    const Book book(path, Book::Access::Change, notices);
    EXPECT_EQ(book.NewKey("3Easy"), c.newKey);
  }
}

TEST(BookFile, AReadOnlyBookIsRefusedAndKeptAsItIs) {
  TempFolder folder;
  const std::string path = folder.File("Vadivubook.sbk");
  const std::string content = "[3Easy]\r\n1=HIJ\r\n";
  WriteFile(path, content);
  ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
  ScriptedWindowSystem ws;
  EXPECT_FALSE(TellThenTake(ws, WriteIniValue(path, "3Easy", "2", "KLM")));
  EXPECT_EQ(ws.Messages(),
            std::vector<std::string>{path + " could not be written: the book file is "
                                            "read-only. The file has not been changed."});
  EXPECT_EQ(ReadFile(path), content);
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0444u);
  EXPECT_EQ(BookWriteRefusal(path), "the book file is read-only");
}

TEST(BookFile, ALinkedBookIsWrittenThroughToItsFile) {
  TempFolder folder;
  std::filesystem::create_directory(folder.Path() / "shared");
  const std::string real = folder.File("shared/Vadivubook.sbk");
  WriteFile(real, "[3Easy]\r\n1=HIJ\r\n");
  ASSERT_EQ(::chmod(real.c_str(), 0640), 0);
  const std::string link = folder.File("Vadivubook.sbk");
  ASSERT_EQ(::symlink("shared/Vadivubook.sbk", link.c_str()), 0);
  ScriptedWindowSystem ws;
  EXPECT_TRUE(TellThenTake(ws, WriteIniValue(link, "3Easy", "2", "KLM")));
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(ReadFile(real), "[3Easy]\r\n1=HIJ\r\n2=KLM\r\n");
  struct stat st {};
  ASSERT_EQ(::stat(real.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  // The lock sits beside the file, so every name of the book shares it.
  EXPECT_TRUE(std::filesystem::exists(real + ".lock"));
  EXPECT_TRUE(ws.events.empty());
}

// Each child saves its own values as SaveInBook does (one locked read-change-write each).
TEST(BookFile, TwoProcessesWritingOneBookLoseNothing) {
  TempFolder folder;
  const std::string path = folder.File("Vadivubook.sbk");
  constexpr int kSavesEach = 40;
  std::vector<pid_t> children;
  for (const char writer : {'A', 'B'}) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      bool ok = true;
      for (int i = 0; i < kSavesEach; ++i) {
        BookNotices notices;
        Book book(path, Book::Access::Change, notices);
        book.WriteIniValue("3Easy", book.NewKey("3Easy"),
                           std::string(1, writer) + std::to_string(i));
        ok = book.Save(notices) && ok;
      }
      ::_exit(ok ? 0 : 1);
    }
    children.push_back(pid);
  }
  for (const pid_t pid : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  ScriptedWindowSystem ws;
  ASSERT_EQ(TellThenTake(ws, NumKeys(path, "3Easy")), 2 * kSavesEach);
  std::set<std::string> values;
  std::set<std::string> keys;
  for (int i = 0; i < 2 * kSavesEach; ++i) {
    const std::string key = TellThenTake(ws, GetKey(path, "3Easy", i));
    keys.insert(key);
    values.insert(TellThenTake(ws, ReadIniValue(path, "3Easy", key)));
  }
  EXPECT_EQ(keys.size(), static_cast<std::size_t>(2 * kSavesEach));
  EXPECT_EQ(values.size(), static_cast<std::size_t>(2 * kSavesEach));
  EXPECT_TRUE(ws.events.empty());
}

// A path that names no book gets no lock file beside it, and nothing waits on a named pipe.
TEST(BookFile, NoLockBesideWhatIsNoBookAndNoWaitOnAPipe) {
  TempFolder folder;
  const std::string fifo = folder.File("pipe.sbk");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::filesystem::create_directory(folder.Path() / "shelf");
  ASSERT_EQ(::symlink("shelf", folder.File("link-to-folder").c_str()), 0);
  struct Case {
    std::string path;
    std::string reason;
  };
  for (const Case& c : {Case{fifo, "not a regular file (a named pipe)"},
                        Case{folder.File("shelf"), "Is a directory"},
                        Case{folder.File("link-to-folder"), "Is a directory"}}) {
    SCOPED_TRACE(c.path);
    const std::optional<std::string> told = test::WithinTime(std::chrono::seconds(10), [&] {
      BookNotices notices;
      Book book(c.path, Book::Access::Change, notices);
      book.WriteIniValue("3Easy", "1", "x");
      book.Save(notices);
      std::string text = book.WriteRefusal();
      for (const BookNotice& notice : notices)
        text += "|" + notice.reason;
      return text;
    });
    ASSERT_TRUE(told.has_value()) << "the book's open blocked";
    EXPECT_EQ(*told, c.reason + "|" + c.reason);  // the refusal; the read's notice
    std::error_code error;
    EXPECT_FALSE(std::filesystem::exists(c.path + ".lock", error));
  }
  EXPECT_FALSE(std::filesystem::exists(folder.File("shelf.lock")));
  EXPECT_FALSE(std::filesystem::exists(folder.File("pipe.sbk.lock")));
  EXPECT_TRUE(std::filesystem::is_fifo(fifo));
}

// A writer that finds the book locked says so at once, waits up to its limit and then gives
// up with the reason, leaving the book as it was; a lock let go in time is taken.
TEST(BookFile, AWriterWaitsABoundedTimeForTheLockAndSaysSo) {
  TempFolder folder;
  const std::string path = folder.File("Vadivubook.sbk");
  WriteFile(path, "[3Easy]\r\n1=HIJ\r\n");
  int started = 0;
  int ended = 0;
  LockWait wait;
  wait.limit = std::chrono::seconds(1);
  wait.started = [&started] { ++started; };
  wait.ended = [&ended] { ++ended; };
  {
    const FileLock other(path);  // another writer: a second open file description of the lock
    ASSERT_TRUE(other.Locked());
    BookNotices notices;
    Book book(path, Book::Access::Change, notices, wait);
    EXPECT_EQ(book.WriteRefusal(), "another Vadivu is still changing it after 1 second");
    book.WriteIniValue("3Easy", "2", "KLM");
    EXPECT_FALSE(book.Save(notices));
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].reason, "another Vadivu is still changing it after 1 second");
    EXPECT_EQ(started, 1);
    EXPECT_EQ(ended, 1);

    wait.limit = std::chrono::seconds(0);  // --wait 0: no waiting at all
    EXPECT_EQ(BookWriteRefusal(path, wait), "another Vadivu is changing it");
    EXPECT_EQ(started, 1);
  }
  EXPECT_EQ(ReadFile(path), "[3Easy]\r\n1=HIJ\r\n");

  // The other writer lets go after a moment: the waiting one goes on and saves.
  started = ended = 0;
  wait.limit = std::chrono::seconds(30);
  auto other = std::make_unique<FileLock>(path);
  std::atomic<bool> toldToWait = false;
  wait.started = [&] {
    ++started;
    toldToWait = true;
  };
  std::thread letGo([&] {
    while (!toldToWait)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    other.reset();
  });
  {
    BookNotices notices;
    Book book(path, Book::Access::Change, notices, wait);
    EXPECT_EQ(book.WriteRefusal(), "");
    book.WriteIniValue("3Easy", "2", "KLM");
    EXPECT_TRUE(book.Save(notices));
  }
  letGo.join();
  EXPECT_EQ(started, 1);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(ReadFile(path), "[3Easy]\r\n1=HIJ\r\n2=KLM\r\n");
}

// A byte-order mark an editor put at the start is skipped: the first section is found, and a
// save neither adds a second one nor writes the mark back.
TEST(BookFile, AByteOrderMarkIsSkippedAndNeverWritten) {
  TempFolder folder;
  const std::string path = folder.File("Vadivubook.sbk");
  WriteFile(path, "\xEF\xBB\xBF[3Easy]\r\n1=HIJ\r\n");
  BookNotices notices;
  {
    Book book(path, Book::Access::Change, notices);
    EXPECT_EQ(book.NumKeys("3Easy", notices), 1);
    EXPECT_EQ(book.ReadIniValue("3Easy", "1", notices), "HIJ");
    book.WriteIniValue("3Easy", book.NewKey("3Easy"), "KLM");
    EXPECT_TRUE(book.Save(notices));
  }
  EXPECT_TRUE(notices.empty());
  EXPECT_EQ(ReadFile(path), "[3Easy]\r\n1=HIJ\r\n2=KLM\r\n");
}

// What reads as a book: whatever the book itself writes (CR LF, or LF as other tools write it),
// with a byte-order mark, comments and the lines inside a section that the readers skip, and
// the damaged values a hand-edited book may hold; an empty file. Anything else is named.
TEST(BookFile, OnlyABookReadsAsABook) {
  std::string written;
  for (const char* section : {"3Easy", "3Hard", "4Easy"}) {
    for (const char* key : {"1", "2"})
      written = SetIniValue(written, section, key, std::string(81, 'x'));
  }
  std::string lf = written;
  std::erase(lf, '\r');
  const std::string damaged = test::BookText("3Hard", test::MixedHardLevel());
  struct Case {
    std::string text;
    std::string reason;
  };
  const std::vector<Case> cases = {
      {"", ""},
      {written, ""},
      {lf, ""},
      {"\xEF\xBB\xBF" + written, ""},
      {damaged, ""},
      {"; my book\r\n# kept by hand\r\n\r\n" + written, ""},
      {"[3Easy]\r\nnote\r\n7=A\r\n\tindented\r\n", ""},
      {"[3Easy]\r1=HIJ\r", ""},
      {std::string("[3Easy]\r\n1=H\0J\r\n", 15), "it is not text (byte 13 is 0x00)"},
      {"[3Easy]\r\n\x1b[31m\r\n", "it is not text (byte 10 is 0x1B)"},
      {"[3Easy]\x7f\r\n", "it is not text (byte 8 is 0x7F)"},
      {"Dear diary,\r\n[3Easy]\r\n", "line 1 comes before any section header"},
      {"\r\n1=HIJ\r\n[3Easy]\r\n", "line 2 comes before any section header"},
      {" [3Easy]\r\n", "line 1 comes before any section header"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string text = c.text;
    SkipByteOrderMark(text);  // as the book does when it reads
    EXPECT_EQ(NotABookReason(text), c.reason);
  }
}

// A change of a file that is no book is refused before anything is made or written: the file
// stays byte for byte, and the message says why.
TEST(BookFile, AFileThatIsNoBookIsRefusedAndKeptAsItIs) {
  TempFolder folder;
  const std::string path = folder.File("photo.sbk");
  const std::string content = std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
  WriteFile(path, content);
  ScriptedWindowSystem ws;
  EXPECT_FALSE(TellThenTake(ws, WriteIniValue(path, "3Easy", "1", "HIJ")));
  const std::string reason = NotABookReason(content);
  EXPECT_EQ(BookWriteRefusal(path), std::string(kNotABook) + reason);
  EXPECT_EQ(ws.Messages(), std::vector<std::string>{path + " is not a puzzle book: " + reason +
                                                    ". Nothing was saved."});
  EXPECT_EQ(ReadFile(path), content);
}

}  // namespace
}  // namespace vadivu
