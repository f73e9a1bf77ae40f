// SPDX-License-Identifier: GPL-3.0-or-later
// The one way user files are written: whole or not at all, through links to their file, never
// into something that is not a regular file, and never leaving a temporary behind.
#include "core/atomic_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "creation/temp_folder.h"
#include "support/planted_link.h"

namespace vadivu {
namespace {

using test::ReadFile;
using test::TempFolder;
using test::WriteFile;

std::vector<std::string> Names(const TempFolder& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

mode_t ModeOf(const std::string& path) {
  struct stat st {};
  ::stat(path.c_str(), &st);
  return st.st_mode & 07777;
}

TEST(AtomicFile, ReplacesTheFileAndKeepsItsMode) {
  TempFolder folder;
  const std::string path = folder.File("puzzle.sud");
  WriteFile(path, "old");
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  EXPECT_EQ(WriteFileAtomically(path, "new\r\n"), "");
  EXPECT_EQ(ReadFile(path), "new\r\n");
  EXPECT_EQ(ModeOf(path), 0640u);
  EXPECT_EQ(Names(folder), std::vector<std::string>{"puzzle.sud"});
}

TEST(AtomicFile, WritesThroughLinksToTheirFile) {
  TempFolder folder;
  std::filesystem::create_directory(folder.Path() / "real");
  const std::string real = folder.File("real/book.sbk");
  WriteFile(real, "old");
  ASSERT_EQ(::chmod(real.c_str(), 0600), 0);
  // A relative link to a link to the file.
  ASSERT_EQ(::symlink("real/book.sbk", folder.File("first").c_str()), 0);
  ASSERT_EQ(::symlink(folder.File("first").c_str(), folder.File("second").c_str()), 0);
  EXPECT_EQ(WriteFileAtomically(folder.File("second"), "new"), "");
  EXPECT_EQ(ReadFile(real), "new");
  EXPECT_EQ(ModeOf(real), 0600u);
  EXPECT_TRUE(std::filesystem::is_symlink(folder.File("first")));
  EXPECT_TRUE(std::filesystem::is_symlink(folder.File("second")));

  // A link to a file not there yet creates that file, in the link's own folder only.
  ASSERT_EQ(::symlink("new.sbk", folder.File("real/dangling").c_str()), 0);
  EXPECT_EQ(WriteFileAtomically(folder.File("real/dangling"), "made"), "");
  EXPECT_EQ(ReadFile(folder.File("real/new.sbk")), "made");
  EXPECT_TRUE(std::filesystem::is_symlink(folder.File("real/dangling")));
  ASSERT_EQ(::symlink("real/elsewhere.sbk", folder.File("outward").c_str()), 0);
  EXPECT_EQ(WriteFileAtomically(folder.File("outward"), "made"), kLinkOutOfFolder);
  EXPECT_FALSE(std::filesystem::exists(folder.File("real/elsewhere.sbk")));
  EXPECT_EQ(RefusedLinkText(folder.File("outward"), kLinkOutOfFolder),
            folder.File("outward") +
                " is a link to a missing file outside the link's folder; nothing was written.");
}

// The kernel's rule for links in shared folders, applied by the writer that reads links itself:
// a link another user planted in a sticky folder writable by all (as /tmp) is not followed;
// the person's own links are, and so is any link in a folder that is not shared that way.
TEST(AtomicFile, FollowsNoLinkAnotherUserPlantedInASharedFolder) {
  const std::optional<uid_t> other = test::OtherUser();
  if (!other) GTEST_SKIP() << "giving a link to another user needs root";
  TempFolder folder;
  const std::string victim = folder.File("victim");
  WriteFile(victim, "the victim's own");
  ASSERT_TRUE(test::MakeSharedFolder(folder.File("shared")));
  std::filesystem::create_directory(folder.File("private"));
  ASSERT_EQ(::chmod(folder.File("private").c_str(), 0755), 0);
  ASSERT_EQ(::chmod(folder.File("shared").c_str(), 01777), 0);
  struct Case {
    const char* name;
    std::string link;
    uid_t owner;
    bool followed;
  };
  const std::vector<Case> cases = {
      {"another user's link in a shared folder", folder.File("shared/other"), *other, false},
      {"the person's own link in a shared folder", folder.File("shared/own"), ::geteuid(), true},
      {"another user's link in a folder not shared", folder.File("private/other"), *other, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile(victim, "the victim's own");
    ASSERT_TRUE(test::PlantLink(victim, c.link, c.owner));
    const std::string reason = WriteFileAtomically(c.link, "written");
    EXPECT_EQ(reason, c.followed ? "" : kForeignLink);
    EXPECT_EQ(ReadFile(victim), c.followed ? "written" : "the victim's own");
    EXPECT_TRUE(std::filesystem::is_symlink(c.link));
    if (!c.followed) {
      EXPECT_EQ(
          RefusedLinkText(c.link, reason),
          c.link + " is a link owned by another user in a shared folder; nothing was written.");
    }
  }
  // A chain through a planted link is refused where the planted link is met; a dangling planted
  // link makes nothing.
  WriteFile(victim, "the victim's own");
  ASSERT_EQ(::symlink(folder.File("shared/other").c_str(), folder.File("mine").c_str()), 0);
  EXPECT_EQ(WriteFileAtomically(folder.File("mine"), "written"), kForeignLink);
  EXPECT_EQ(ReadFile(victim), "the victim's own");
  ASSERT_TRUE(test::PlantLink(folder.File("shared/made"), folder.File("shared/dangling"), *other));
  EXPECT_EQ(WriteFileAtomically(folder.File("shared/dangling"), "written"), kForeignLink);
  EXPECT_FALSE(std::filesystem::exists(folder.File("shared/made")));
  EXPECT_EQ(Names(folder), (std::vector<std::string>{"mine", "private", "shared", "victim"}));
}

TEST(AtomicFile, RefusesWhatIsNotARegularFile) {
  TempFolder folder;
  const std::string fifo = folder.File("pipe");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  ASSERT_EQ(::symlink("loop-b", folder.File("loop-a").c_str()), 0);
  ASSERT_EQ(::symlink("loop-a", folder.File("loop-b").c_str()), 0);
  struct Case {
    std::string path;
    std::string reason;
  };
  const std::vector<Case> cases = {
      {folder.Path().string(), "Is a directory"},
      {fifo, "not a regular file (a named pipe)"},
      {"/dev/null", "not a regular file (a device)"},
      {folder.File("loop-a"), "Too many levels of symbolic links"},
      {folder.File("missing/file"), "No such file or directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(WriteFileAtomically(c.path, "x"), c.reason);
  }
  EXPECT_TRUE(std::filesystem::is_fifo(fifo));
  EXPECT_EQ(Names(folder), (std::vector<std::string>{"loop-a", "loop-b", "pipe"}));
}

TEST(AtomicFile, StaleTemporariesOfOurOwnNamingOnly) {
  TempFolder folder;
  const std::string book = folder.File("Vadivubook.sbk");
  WriteFile(book, "book");
  WriteFile(folder.File(".Vadivubook.sbk.vadivu-Ab3dEf9h"), "left by a killed writer");
  WriteFile(folder.File("Vadivubook.sbk.backup"), "the user's");
  WriteFile(folder.File(".Vadivubook.sbk.vadivu-short"), "not our length");
  WriteFile(folder.File(".other.sbk.vadivu-Ab3dEf9h"), "another file's");
  // A link with our naming is not followed and not removed.
  ASSERT_EQ(::symlink(book.c_str(), folder.File(".Vadivubook.sbk.vadivu-LinkLink").c_str()), 0);
  RemoveStaleTemporaries(book);
  EXPECT_EQ(Names(folder),
            (std::vector<std::string>{".Vadivubook.sbk.vadivu-LinkLink",
                                      ".Vadivubook.sbk.vadivu-short", ".other.sbk.vadivu-Ab3dEf9h",
                                      "Vadivubook.sbk", "Vadivubook.sbk.backup"}));
  EXPECT_EQ(ReadFile(book), "book");
}

TEST(AtomicFile, AFailedWriteLeavesTheFileAndNoTemporary) {
  TempFolder folder;
  const std::string path = folder.File("keep.sud");
  WriteFile(path, "old");
  {
    AtomicWrite write(path);
    ASSERT_TRUE(write.Ok());
    EXPECT_TRUE(write.Write("half"));
    // Replacing the temporary by another file before the commit is refused.
    ASSERT_EQ(::unlink(write.TemporaryPath().c_str()), 0);
    WriteFile(write.TemporaryPath(), "planted");
    EXPECT_FALSE(write.Commit());
    EXPECT_EQ(write.Reason(), "the temporary file was replaced");
  }
  {
    AtomicWrite write(path);
    EXPECT_TRUE(write.Write("never committed"));
  }
  EXPECT_EQ(ReadFile(path), "old");
  EXPECT_EQ(Names(folder), std::vector<std::string>{"keep.sud"});
}

// Makes the helper's write, fsync or close fail as a full disk or a broken device would, for
// as long as the object lives.
class FailingCalls {
 public:
  FailingCalls() : saved_(AtomicWriteSystemCalls()) {}
  ~FailingCalls() { AtomicWriteSystemCalls() = saved_; }
  FailingCalls(const FailingCalls&) = delete;
  FailingCalls& operator=(const FailingCalls&) = delete;

 private:
  AtomicWriteCalls saved_;
};

// The first write takes 3 bytes, every later one fails: a disk that filled up part-way.
ssize_t ShortThenFull(int fd, const void* bytes, std::size_t count) {
  static int calls = 0;
  if (count == 0) {  // a fresh case starts the count again
    calls = 0;
    return 0;
  }
  if (calls++ == 0) return ::write(fd, bytes, std::min<std::size_t>(count, 3));
  errno = ENOSPC;
  return -1;
}
ssize_t TakesNothing(int, const void*, std::size_t) {
  return 0;
}
int FailingFsync(int) {
  errno = EIO;
  return -1;
}
int FailingClose(int fd) {
  ::close(fd);
  errno = EIO;
  return -1;
}

TEST(AtomicFile, EveryFailedWriteFlushOrCloseKeepsTheFileByteForByte) {
  struct Case {
    const char* name;
    AtomicWriteCalls calls;
    std::string reason;
  };
  const AtomicWriteCalls real = AtomicWriteSystemCalls();
  const std::vector<Case> cases = {
      {"short write, then a full disk",
       {ShortThenFull, real.fsync, real.close},
       "No space left on device"},
      {"a write that takes nothing",
       {TakesNothing, real.fsync, real.close},
       "No space left on device"},
      {"a failing flush", {real.write, FailingFsync, real.close}, "Input/output error"},
      {"a failing close", {real.write, real.fsync, FailingClose}, "Input/output error"},
  };
  const std::string old = "the good old file\r\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    const std::string path = folder.File("out.pdf");
    WriteFile(path, old);
    {
      const FailingCalls restore;
      ShortThenFull(-1, nullptr, 0);
      AtomicWriteSystemCalls() = c.calls;
      EXPECT_EQ(WriteFileAtomically(path, std::string(100000, 'x')), c.reason);
    }
    EXPECT_EQ(ReadFile(path), old);
    EXPECT_EQ(Names(folder), std::vector<std::string>{"out.pdf"});
  }
  // With the real calls back, the same write succeeds.
  TempFolder folder;
  EXPECT_EQ(WriteFileAtomically(folder.File("out.pdf"), "new"), "");
}

void SetAge(const std::string& path, int seconds) {
  struct timeval times[2];
  ::gettimeofday(&times[0], nullptr);
  times[0].tv_sec -= seconds;
  times[1] = times[0];
  ASSERT_EQ(::utimes(path.c_str(), times), 0);
}

// A temporary left by a killed writer goes with the next write of its target at once, however
// young; one that a live writer holds stays however old it is.
TEST(AtomicFile, AbandonedTemporariesGoWithTheNextWriteLiveOnesStay) {
  TempFolder folder;
  const std::string pdf = folder.File("out.pdf");
  WriteFile(pdf, "old");
  const std::string abandoned = folder.File(".out.pdf.vadivu-Abandon1");
  const std::string fresh = folder.File(".out.pdf.vadivu-JustMade");
  const std::string held = folder.File(".out.pdf.vadivu-HeldLive");
  for (const std::string& path : {abandoned, fresh, held})
    WriteFile(path, "part of a PDF");
  SetAge(abandoned, 120);
  SetAge(held, 3600);
  // A live writer (here a second open file description, as another process has) holds it.
  const int holder = ::open(held.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(holder, 0);
  ASSERT_EQ(::flock(holder, LOCK_EX | LOCK_NB), 0);

  // The temporary of a write still going on in this process stays too.
  AtomicWrite running(pdf);
  ASSERT_TRUE(running.Ok());
  ASSERT_TRUE(running.Write("running"));
  SetAge(running.TemporaryPath(), 3600);

  EXPECT_EQ(WriteFileAtomically(pdf, "new"), "");
  EXPECT_EQ(ReadFile(pdf), "new");
  EXPECT_FALSE(std::filesystem::exists(abandoned));
  EXPECT_FALSE(std::filesystem::exists(fresh));
  EXPECT_TRUE(std::filesystem::exists(held));
  EXPECT_TRUE(std::filesystem::exists(running.TemporaryPath()));
  EXPECT_TRUE(running.Commit());
  EXPECT_EQ(ReadFile(pdf), "running");

  // Once its writer is gone, the old one goes as well.
  ::close(holder);
  EXPECT_EQ(WriteFileAtomically(pdf, "newer"), "");
  EXPECT_FALSE(std::filesystem::exists(held));
  EXPECT_EQ(Names(folder), (std::vector<std::string>{"out.pdf"}));
}

// Writers side by side, each removing the temporaries it finds free at once: one whose new
// temporary is taken for an abandoned one before it could lock it makes another, so every
// write succeeds and none is left behind.
TEST(AtomicFile, WritersSideBySideNeverLoseTheirTemporaries) {
  TempFolder folder;
  const std::string path = folder.File("statistics.json");
  constexpr int kWriters = 6;
  constexpr int kWrites = 150;
  std::vector<std::string> failures(kWriters);
  std::vector<std::thread> writers;
  for (int w = 0; w < kWriters; ++w) {
    writers.emplace_back([&, w] {
      for (int i = 0; i < kWrites && failures[static_cast<std::size_t>(w)].empty(); ++i)
        failures[static_cast<std::size_t>(w)] = WriteFileAtomically(path, std::to_string(w));
    });
  }
  for (std::thread& writer : writers)
    writer.join();
  EXPECT_EQ(failures, std::vector<std::string>(kWriters));
  EXPECT_EQ(Names(folder), std::vector<std::string>{"statistics.json"});
}

}  // namespace
}  // namespace vadivu
