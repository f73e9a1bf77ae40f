// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Opening a file the person named for reading. Only a regular file (or a link to one) is read:
// the open itself never waits (a named pipe without a writer would block it for ever), and
// the type is checked on the opened file, so a name swapped meanwhile cannot slip through.
#include <sys/types.h>

#include <cstddef>
#include <string>

namespace vadivu {

// Why a file of this type (st_mode) is not read or replaced as a regular file ("Is a
// directory", "not a regular file (a named pipe)", ...); "" for a regular file.
std::string NotARegularFileReason(mode_t mode);

enum class OpenResult { Opened, Missing, Failed };

// Removes a UTF-8 byte-order mark, which some editors put at the start of a text file, from
// the start of text: it is not part of the file's content.
void SkipByteOrderMark(std::string& text);

// Opens path for reading, links followed. Opened: `fd` is a blocking descriptor of a regular
// file, to be closed by the caller. Missing: the file (or a folder on its way) does not exist.
// Failed: it cannot be opened or is no regular file. Both say why in `reason`.
OpenResult OpenRegularFile(const std::string& path, int& fd, std::string& reason);

// Reads at most `limit` bytes from the start of the file at path into `content`, opened as
// OpenRegularFile does; on Failed, `content` is empty and `reason` says why.
OpenResult ReadRegularFile(const std::string& path, std::size_t limit, std::string& content,
                           std::string& reason);

}  // namespace vadivu
