// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// INI-format files on disk: value access (ReadIniValue, WriteIniValue) and the line readers
// (NumKeys, GetKey, SectionExists), one call at a time: each reads the file for itself (see
// Book, which serves a whole operation from one read) and returns what the person is to be
// told with its result, for the caller to show. The file is untrusted: any bytes, any line
// length. Lines are written with CR LF; LF alone is read as well.
#include <string>

#include "core/outcome.h"
#include "creation/ini_text.h"

namespace vadivu {

// The key's value in the section; "" when the key or section is absent, or with the
// missing-file message.
Outcome<std::string> ReadIniValue(const std::string& path, const std::string& section,
                                  const std::string& key);

// Sets the key's value, creating the file, the section or the key line as needed; no other
// line changes. The file is replaced atomically under the book's lock. False, with the message,
// after a failed write, which leaves the file as it was.
Outcome<bool> WriteIniValue(const std::string& path, const std::string& section,
                            const std::string& key, const std::string& value);

// Number of key lines of the section; 0 with the missing-file or missing-section message.
Outcome<int> NumKeys(const std::string& path, const std::string& section);

// Name of key line number `index` (from 0) of the section; "" with either message.
Outcome<std::string> GetKey(const std::string& path, const std::string& section, int index);

// True when the file holds the header line of the section; false (with the missing-file
// message when there is no file) otherwise.
Outcome<bool> SectionExists(const std::string& path, const std::string& section);

}  // namespace vadivu
