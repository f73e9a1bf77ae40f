// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A full disk without root: a shell script runs in a private user and mount namespace where a
// folder of the test is a tiny tmpfs. Where the system offers no such namespace, the caller
// skips with the reason.
#include <sys/wait.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "support/test_files.h"

namespace vadivu::test {

inline std::string ShellQuote(const std::string& text) {
  std::string quoted = "'";
  for (const char ch : text)
    quoted += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
  return quoted + "'";
}

// Runs `script` with `folder` a fresh tmpfs of `kilobytes` that exists only for the script;
// returns what it printed (standard output and error), or nothing when no namespace can be
// made.
inline std::optional<std::string> RunOnSmallDisk(const std::string& folder,
                                                 const std::string& script, int kilobytes = 64) {
  const std::string log = folder + ".log";
  const std::string mount =
      "mount -t tmpfs -o size=" + std::to_string(kilobytes) + "k vadivu-test " + ShellQuote(folder);
  const std::string probe =
      "unshare --user --map-root-user --mount sh -c " + ShellQuote(mount) + " >/dev/null 2>&1";
  if (std::system(probe.c_str()) != 0) return std::nullopt;
  const std::string command = "unshare --user --map-root-user --mount sh -c " +
                              ShellQuote(mount + " && cd / && " + script) + " >" + ShellQuote(log) +
                              " 2>&1";
  const int status = std::system(command.c_str());
  std::string out = ReadFile(log);
  std::remove(log.c_str());
  if (!WIFEXITED(status)) out += "(the script did not end normally)";
  return out;
}

}  // namespace vadivu::test
