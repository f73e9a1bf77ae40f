// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Replacing a user's file whole or not at all. The new content goes into a temporary file that
// is created exclusively, under a random name, in the target's own folder (never through a
// link), is flushed to disk and then renamed over the target; the folder is flushed after the
// rename. A target that is a link is written through to the file it names; an existing
// target keeps its permissions (and, where allowed, its owner). Targets that are not regular
// files (folders, named pipes, devices) are refused with the reason.
#include <string>
#include <string_view>

namespace vadivu {

// The file a path finally names once its links are followed (the path itself when it is not
// a link). A link to a missing file gives that file's path, so the write creates it. Empty,
// with the reason, when the links run in a loop or cannot be read.
std::string ResolveLinks(const std::string& path, std::string& reason);

// Why a path cannot be replaced by a regular file ("Is a directory", "not a regular file (a
// named pipe)", ...), or "" when it is a regular file or does not exist yet.
std::string NotARegularFileReason(const std::string& path);

class AtomicWrite {
 public:
  // Prepares the write of `path`: follows its links, refuses a target that is not a regular
  // file and creates the temporary. Ok() tells whether that worked; Reason() says why not.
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
  // Flushes the temporary, gives it the target's permissions, renames it over the target and
  // flushes the folder. The temporary may also have been written by name (a PDF writer does
  // so), as long as it is still the same file.
  bool Commit();

 private:
  void Fail(const std::string& reason);

  std::string target_;
  std::string temporary_;
  std::string reason_;
  int fd_ = -1;
  bool committed_ = false;
};

// The whole write in one call; returns "" on success, otherwise the reason (the target is then
// as it was and no temporary is left behind).
std::string WriteFileAtomically(const std::string& path, std::string_view bytes);

// Removes temporaries of this helper left beside `target` by a write that never finished (a
// killed process). Only call this while no other write of the same target can be running,
// that is while holding the target's lock.
void RemoveStaleTemporaries(const std::string& target);

}  // namespace vadivu
