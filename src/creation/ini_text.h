// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The INI format on text already in memory: splitting into lines, classifying lines, the
// key-line counting and look-ups of the line readers, and value look-up and replacement. No
// file access and no messages here, so every byte sequence can be fed in (see fuzz/).
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vadivu {

// Values come back at most this long (a 16 x 16 puzzle fits whole).
inline constexpr std::size_t kMaxIniValueLength = 256;

// The lines of a text; each line ends at LF, CR LF or CR alone (as older editors write), none of
// which is part of the line. A final line without an ending counts; a text ending in one has
// no empty line after it.
std::vector<std::string_view> SplitIniLines(std::string_view text);

// True when the line contains "=" anywhere.
bool LineIsKey(std::string_view line);
// True when the line is not empty, starts with "[" and ends with "]".
bool LineIsSection(std::string_view line);

// Index of the first line equal to "[" + section + "]", if any.
std::optional<std::size_t> FindSectionHeader(const std::vector<std::string_view>& lines,
                                             std::string_view section);

// The number of key lines of the section: the lines after its header up to the next header
// line or the last line of the text, where a header line or last line that holds "=" counts
// too. 0 when the header is missing or is the last line.
int CountSectionKeys(const std::vector<std::string_view>& lines, std::string_view section);

// Name (before the first "=") of key line number `index` after the section's header, counting
// from 0 in file order; "" when the header is missing or there are not that many key lines.
std::string KeyNameAt(const std::vector<std::string_view>& lines, std::string_view section,
                      int index);

// The value a key line carries: what follows the "=" after its key name, cut at the first NUL
// and at kMaxIniValueLength characters.
std::string IniValueOfKeyLine(std::string_view line, std::size_t keyLength);

// The value of the first key line of `key` in the section, cut at the first NUL and at
// kMaxIniValueLength characters; "" when the section or the key is absent.
std::string LookUpIniValue(std::string_view text, std::string_view section, std::string_view key);

// The text after setting the value: the section's first key line of `key` gets the new value;
// otherwise a new key line becomes the last line of the section; a missing section is added
// after the last line. Every other line keeps its bytes, its line ending included; new lines
// end in CR LF.
std::string SetIniValue(std::string_view text, std::string_view section, std::string_view key,
                        std::string_view value);

}  // namespace vadivu
