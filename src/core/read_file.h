// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a file named by the person without ever waiting on it: the file is opened without
// blocking and must be a regular file, so a named pipe, a device or a folder is refused with
// the reason instead of holding the program up.
#include <cstddef>
#include <string>

namespace vadivu {

enum class ReadResult { Ok, Missing, Failed };

// Reads the whole file into text. Missing: there is no file of that name (reason says so as
// well); Failed: it cannot be read or is no regular file, with the reason.
ReadResult ReadWholeFile(const std::string& path, std::string& text, std::string& reason);

// The same, but stops after maxBytes + 1 bytes, so that a file longer than maxBytes is seen to
// be too long without reading all of it.
ReadResult ReadFileStart(const std::string& path, std::size_t maxBytes, std::string& text,
                         std::string& reason);

}  // namespace vadivu
