// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small reader for the rich-text files the help window shows. It understands the common
// subset that word processors write for plain documents (groups, paragraphs, line breaks,
// tabs, bold, italic, underline, font sizes, fixed-pitch fonts, alignment and indents, \'hh and
// \uN characters) and skips every destination it does not know (colour tables, \* groups,
// pictures). Of the font table it keeps only which fonts are fixed-pitch.
// The file is untrusted: any bytes, deep nesting and truncation give a best-effort document,
// never a crash, with memory bounded by the input's size.
#include <string>
#include <string_view>
#include <vector>

namespace vadivu {

struct RtfRun {
  std::string text;  // UTF-8; '\t' is a tab, '\n' a line break inside the paragraph
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool fixedPitch = false;  // a font of the table's \fmodern family or with \fprq1
  int halfPoints = 24;      // font size in half points (\fs); 24 is 12 pt

  bool SameStyle(const RtfRun& other) const {
    return bold == other.bold && italic == other.italic && underline == other.underline &&
           fixedPitch == other.fixedPitch && halfPoints == other.halfPoints;
  }
};

enum class RtfAlignment { Left, Center, Right, Justify };

struct RtfParagraph {
  RtfAlignment alignment = RtfAlignment::Left;
  // Distances in twips (1/1440 inch), clamped to a sane range.
  int leftIndent = 0;
  int firstLineIndent = 0;
  int spaceBefore = 0;
  int spaceAfter = 0;
  std::vector<RtfRun> runs;
};

struct RtfDocument {
  std::vector<RtfParagraph> paragraphs;
  // The document's text with paragraphs separated by '\n' (for tests and searching).
  std::string PlainText() const;
};

// Groups nested deeper than this are read as if they were part of the group at this depth.
inline constexpr int kRtfMaxGroupDepth = 200;

RtfDocument ReadRtf(std::string_view bytes);

}  // namespace vadivu
