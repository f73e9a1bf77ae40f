// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Replacing a user's file whole or not at all. The new content goes into a temporary file that
// is created exclusively, under a random name, in the target's own folder (never through a
// link), is flushed to disk and then renamed over the target; the folder is flushed after the
// rename. A target that is a link is written through to the file it names; an existing
// target keeps its permissions (and, where allowed, its owner). Targets that are not regular
// files (folders, named pipes, devices) are refused with the reason. Every write, flush and
// close of the temporary is checked: when one fails, the temporary goes and the target stays
// byte for byte as it was.
//
// A writer holds an advisory lock (flock) on its temporary until the rename, so a temporary
// nobody holds was left by a writer that died. Such abandoned temporaries of the target are
// removed by the next write of it at once, however young. A writer whose new temporary is taken
// for an abandoned one before it could lock it (the moment between creation and lock) sees
// that and makes another.
#include <sys/types.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace vadivu {

// The file a path finally names once its links are followed (the path itself when it is not
// a link). Empty, with the reason, when the links run in a loop or cannot be read, or when a
// link is one the writer must not follow:
// - a link is followed only where the kernel's protection of links in shared folders would
//   follow it: the link belongs to the user running this program, or the folder holding it is
//   not both sticky and writable by others (such as /tmp, where anyone may plant a link to a
//   victim's file): kForeignLink;
// - a link to a missing file gives that file's path, so the write creates it, but only in the
//   link's own folder: kLinkOutOfFolder.
std::string ResolveLinks(const std::string& path, std::string& reason);

// The reasons of ResolveLinks for a link it does not follow, and the message that tells the
// person a write was refused for one: "<path> <reason>; nothing was written." (the name
// escaped onto one line). "" when the reason is another.
inline constexpr char kForeignLink[] = "is a link owned by another user in a shared folder";
inline constexpr char kLinkOutOfFolder[] = "is a link to a missing file outside the link's folder";
std::string RefusedLinkText(const std::string& path, const std::string& reason);

// Why a path cannot be replaced by a regular file ("Is a directory", "not a regular file (a
// named pipe)", ...), or "" when it is a regular file or does not exist yet.
std::string NotARegularFileReason(const std::string& path);

// The system calls through which the temporary is written, flushed and closed. Tests replace
// them to make a write fail part-way (a short write, a full disk, a failing flush); the
// program never changes them.
struct AtomicWriteCalls {
  ssize_t (*write)(int fd, const void* bytes, std::size_t count);
  int (*fsync)(int fd);
  int (*close)(int fd);
};
AtomicWriteCalls& AtomicWriteSystemCalls();

class AtomicWrite {
 public:
  // Prepares the write of `path`: follows its links, refuses a target that is not a regular
  // file, removes abandoned temporaries of the target and creates (and locks) the temporary. Ok()
  // tells whether that worked; Reason() says why not.
  explicit AtomicWrite(const std::string& path);
  ~AtomicWrite();  // removes the temporary unless Commit succeeded
  AtomicWrite(const AtomicWrite&) = delete;
  AtomicWrite& operator=(const AtomicWrite&) = delete;

  bool Ok() const { return reason_.empty(); }
  const std::string& Reason() const { return reason_; }
  // The file that will be replaced (links followed) and the temporary beside it.
  const std::string& Target() const { return target_; }
  const std::string& TemporaryPath() const { return temporary_; }

  // Appends bytes to the temporary.
  bool Write(std::string_view bytes);
  // Flushes and closes the temporary, gives it the target's permissions, renames it over the
  // target and flushes the folder. The temporary must still be the file created here.
  bool Commit();

 private:
  void Fail(const std::string& reason);

  std::string target_;
  std::string temporary_;
  std::string reason_;
  int fd_ = -1;
  int lockFd_ = -1;  // keeps the temporary's lock from the close of fd_ until the rename
  bool committed_ = false;
};

// The whole write in one call; returns "" on success, otherwise the reason (the target is then
// as it was and no temporary is left behind).
std::string WriteFileAtomically(const std::string& path, std::string_view bytes);

// Removes this user's temporaries of this helper beside `target` (links followed) that no
// writer holds: those of a write that never finished (a killed process).
void RemoveStaleTemporaries(const std::string& target);

}  // namespace vadivu
