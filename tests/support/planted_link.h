// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Links planted by another user in a shared folder such as /tmp (sticky and writable by all),
// which a writer must not follow, beside the person's own links, which it follows. Giving a
// link to another user takes the right to do so (root): without it such cases skip themselves.
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

namespace vadivu::test {

// The user "nobody", when this process may give files to other users.
inline std::optional<uid_t> OtherUser() {
  if (::geteuid() != 0) return std::nullopt;
  const passwd* nobody = ::getpwnam("nobody");
  if (nobody == nullptr || nobody->pw_uid == ::geteuid()) return std::nullopt;
  return nobody->pw_uid;
}

// A folder made as /tmp is: sticky and writable by everyone.
inline bool MakeSharedFolder(const std::string& path) {
  std::filesystem::create_directories(path);
  return ::chmod(path.c_str(), 01777) == 0;
}

// A link at `link` naming `target`, owned by `owner`.
inline bool PlantLink(const std::string& target, const std::string& link, uid_t owner) {
  return ::symlink(target.c_str(), link.c_str()) == 0 &&
         ::lchown(link.c_str(), owner, static_cast<gid_t>(-1)) == 0;
}

}  // namespace vadivu::test
