// SPDX-License-Identifier: GPL-3.0-or-later
#include "creation/ini_text.h"

#include <algorithm>

namespace vadivu {
namespace {

// Each line with the extent of its bytes in the text, the line ending included.
struct LineSpan {
  std::string_view line;  // without its ending
  std::size_t begin = 0;  // first byte of the line
  std::size_t end = 0;    // one past its ending (LF, CR LF or CR), or the end of the text
};

// The spans tile the text: each begins where the one before ended, so cutting at a span's begin or
// end loses no byte. "a\r\nb" gives "a" with bytes 0 to 3 and "b" with 3 to 4. The lines are views
// into the text, which must outlive them.
std::vector<LineSpan> SplitWithSpans(std::string_view text) {
  std::vector<LineSpan> spans;
  std::size_t begin = 0;
  while (begin < text.size()) {
    // With no further CR or LF the search gives npos, which the minimum turns into the end of the
    // text.
    const std::size_t stop = std::min(text.find_first_of("\r\n", begin), text.size());
    std::size_t end = stop;
    // CR LF is one ending of two bytes; compare stops at the end of the text, so a lone final CR
    // counts as one.
    if (stop < text.size()) end += text.compare(stop, 2, "\r\n") == 0 ? 2 : 1;
    spans.push_back({text.substr(begin, stop - begin), begin, end});
    begin = end;
  }
  return spans;
}

// Spaces are kept: "a =1" has the name "a ". A line without "=" comes back whole, so callers test
// LineIsKey first.
std::string_view KeyNameOf(std::string_view line) {
  return line.substr(0, line.find('='));
}

// The size test comes first: a line that passes it has at least two characters, so front and back
// are not called on an empty line.
bool IsHeaderOf(std::string_view line, std::string_view section) {
  return line.size() == section.size() + 2 && line.front() == '[' && line.back() == ']' &&
         line.substr(1, section.size()) == section;
}

}  // namespace

std::vector<std::string_view> SplitIniLines(std::string_view text) {
  std::vector<std::string_view> lines;
  for (const LineSpan& span : SplitWithSpans(text))
    lines.push_back(span.line);
  return lines;
}

bool LineIsKey(std::string_view line) {
  return line.find('=') != std::string_view::npos;
}

bool LineIsSection(std::string_view line) {
  return !line.empty() && line.front() == '[' && line.back() == ']';
}

std::optional<std::size_t> FindSectionHeader(const std::vector<std::string_view>& lines,
                                             std::string_view section) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (IsHeaderOf(lines[i], section)) return i;
  }
  return std::nullopt;
}

int CountSectionKeys(const std::vector<std::string_view>& lines, std::string_view section) {
  const std::optional<std::size_t> header = FindSectionHeader(lines, section);
  if (!header) return 0;
  int count = 0;
  for (std::size_t i = *header + 1; i < lines.size(); ++i) {
    const bool key = LineIsKey(lines[i]);
    // The closing line is itself counted if it holds "=": for "[s]", "a=1", "[t=2]" the count is
    // 2.
    if (LineIsSection(lines[i]) || i + 1 == lines.size()) return count + (key ? 1 : 0);
    if (key && count < 32767) ++count;
  }
  return 0;  // the header is the last line
}

std::string KeyNameAt(const std::vector<std::string_view>& lines, std::string_view section,
                      int index) {
  const std::optional<std::size_t> header = FindSectionHeader(lines, section);
  if (!header || index < 0) return "";
  int number = 0;
  for (std::size_t i = *header + 1; i < lines.size(); ++i) {
    // Header lines do not end this walk, so a large index reaches into later sections; an index
    // below CountSectionKeys stays inside the counted lines.
    if (!LineIsKey(lines[i])) continue;
    if (number == index) return std::string(KeyNameOf(lines[i]));
    ++number;
  }
  return "";
}

std::string LookUpIniValue(std::string_view text, std::string_view section, std::string_view key) {
  const std::vector<std::string_view> lines = SplitIniLines(text);
  const std::optional<std::size_t> header = FindSectionHeader(lines, section);
  if (!header) return "";
  // The section test comes first, so a header line holding "=" ends the search and is not taken
  // for a key.
  for (std::size_t i = *header + 1; i < lines.size() && !LineIsSection(lines[i]); ++i) {
    if (!LineIsKey(lines[i]) || KeyNameOf(lines[i]) != key) continue;
    return IniValueOfKeyLine(lines[i], key.size());
  }
  return "";
}

std::string IniValueOfKeyLine(std::string_view line, std::size_t keyLength) {
  // The line must be longer than keyLength, or substr throws; "a=12" with length 1 gives "12", and
  // "a=" gives an empty value.
  std::string_view value = line.substr(keyLength + 1);
  value = value.substr(0, value.find('\0'));
  return std::string(value.substr(0, kMaxIniValueLength));
}

std::string SetIniValue(std::string_view text, std::string_view section, std::string_view key,
                        std::string_view value) {
  const std::vector<LineSpan> spans = SplitWithSpans(text);
  std::string keyLine;
  keyLine.append(key).append("=").append(value).append("\r\n");

  // Inserting after the last line of the text needs that line to be ended first.
  auto appendAtEnd = [&](std::string_view newLines) {
    std::string out(text);
    if (!out.empty() && out.back() != '\n' && out.back() != '\r') out += "\r\n";
    out.append(newLines);
    return out;
  };

  std::optional<std::size_t> header;
  for (std::size_t i = 0; i < spans.size(); ++i) {
    if (IsHeaderOf(spans[i].line, section)) {
      header = i;
      break;
    }
  }
  if (!header) {
    std::string newLines;
    newLines.append("[").append(section).append("]\r\n").append(keyLine);
    return appendAtEnd(newLines);
  }

  // Declared outside the loop because where it stops, at the following header or at spans.size(),
  // decides where a new key line goes.
  std::size_t next = *header + 1;
  for (; next < spans.size() && !LineIsSection(spans[next].line); ++next) {
    const LineSpan& span = spans[next];
    if (!LineIsKey(span.line) || KeyNameOf(span.line) != key) continue;
    // Replace the line's content and keep its own ending.
    std::string out(text.substr(0, span.begin));
    out.append(key).append("=").append(value);
    out.append(text.substr(span.begin + span.line.size()));
    return out;
  }
  if (next == spans.size()) return appendAtEnd(keyLine);
  // The new line goes straight before the next header, after any blank lines: setting a to 1 in
  // "[s]\n\n[t]" gives "[s]\n\na=1\r\n[t]". The line before it already has an ending, as another
  // line follows.
  std::string out(text.substr(0, spans[next].begin));
  out.append(keyLine).append(text.substr(spans[next].begin));
  return out;
}

}  // namespace vadivu
