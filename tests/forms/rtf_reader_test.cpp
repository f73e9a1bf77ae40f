// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/rtf_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/grid_layout.h"
#include "support/test_files.h"

namespace vadivu {
namespace {

using test::ReadFile;

std::string HelpFile() {
  return ReadFile(std::string(VADIVU_RESOURCES_DIR) + "/SudHelp.rtf");
}

// Runs of a paragraph written as "[style]text": b bold, i italic, u underline, m fixed pitch
// and the size in half points when it is not 24, e.g. "[b20]Hello".
std::string Describe(const RtfParagraph& p) {
  std::string out;
  for (const RtfRun& run : p.runs) {
    out += '[';
    if (run.bold) out += 'b';
    if (run.italic) out += 'i';
    if (run.underline) out += 'u';
    if (run.fixedPitch) out += 'm';
    if (run.halfPoints != 24) out += std::to_string(run.halfPoints);
    out += ']';
    out += run.text;
  }
  return out;
}

TEST(RtfReader, ReadsParagraphsRunsAndSkipsTables) {
  const RtfDocument doc = ReadRtf(
      "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1 Courier New;}}"
      "{\\colortbl;\\red0\\green0\\blue0;}{\\*\\generator Writer 1.0;}"
      "{\\info{\\title Secret}}"
      "\\pard\\qc\\sb120\\sa60\\fs36\\b Title\\par\n"
      "\\pard\\li360\\fi-240\\plain\\fs20 Plain {\\b bold} {\\i\\ul both}\\ul0  and\\line "
      "next\\tab x\\par\r\n"
      "\\pard last}");
  ASSERT_EQ(doc.paragraphs.size(), 3u);
  EXPECT_EQ(Describe(doc.paragraphs[0]), "[b36]Title");
  EXPECT_EQ(doc.paragraphs[0].alignment, RtfAlignment::Center);
  EXPECT_EQ(doc.paragraphs[0].spaceBefore, 120);
  EXPECT_EQ(doc.paragraphs[0].spaceAfter, 60);
  EXPECT_EQ(Describe(doc.paragraphs[1]), "[20]Plain [b20]bold[20] [iu20]both[20] and\nnext\tx");
  EXPECT_EQ(doc.paragraphs[1].alignment, RtfAlignment::Left);
  EXPECT_EQ(doc.paragraphs[1].leftIndent, 360);
  EXPECT_EQ(doc.paragraphs[1].firstLineIndent, -240);
  EXPECT_EQ(doc.paragraphs[1].spaceBefore, 0);
  // \pard resets the paragraph but not the characters.
  EXPECT_EQ(Describe(doc.paragraphs[2]), "[20]last");
  EXPECT_EQ(doc.paragraphs[2].leftIndent, 0);
}

TEST(RtfReader, CharacterEscapes) {
  struct Case {
    const char* rtf;
    const char* text;
  } cases[] = {
      {"\\'e9t\\'e9", "\xC3\xA9t\xC3\xA9"},                             // é from code page 1252
      {"\\'80 \\'93q\\'94", "\xE2\x82\xAC \xE2\x80\x9Cq\xE2\x80\x9D"},  // € “q”
      {"\\u8364?x",
       "\xE2\x82\xAC"
       "x"},  // the ? stands in for €
      {"\\uc2\\u8364 abc",
       "\xE2\x82\xAC"
       "c"},  // two stand-ins skipped
      {"\\uc0\\u8364 abc",
       "\xE2\x82\xAC"
       "abc"},
      {"\\u8364\\'80x",
       "\xE2\x82\xAC"
       "x"},                                        // a \'hh stand-in
      {"\\u-10179?\\u-8704?", "\xF0\x9F\x98\x80"},  // surrogate pair: U+1F600
      {"\\u-10179?x",
       "\xEF\xBF\xBD"
       "x"},                          // lone high surrogate
      {"\\u-8704?", "\xEF\xBF\xBD"},  // lone low surrogate
      {"{\\u8364?}x",
       "\xE2\x82\xAC"
       "x"},
      {"a\\\\b\\{c\\}d", "a\\b{c}d"},
      {"\\bullet\\~\\endash\\emdash", "\xE2\x80\xA2\xC2\xA0\xE2\x80\x93\xE2\x80\x94"},
      {"opt\\-ional", "optional"},
      {"{\\*\\unknown hidden}shown", "shown"},
      {"{\\field{\\*\\fldinst HYPERLINK x}{\\fldrslt link}}", "link"},
      {"a{\\v hidden}b", "ab"},
      {"\\'zz\\'4", "zz"},    // broken hex escapes show nothing themselves
      {"\\u0?\\u7?x", "x"},   // control characters are dropped
      {"\\bin4 {{{{x", "x"},  // binary bytes are skipped
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadRtf(std::string("{\\rtf1 ") + c.rtf + "}").PlainText(), c.text) << c.rtf;
  }
}

TEST(RtfReader, GroupsScopeFormatting) {
  const RtfDocument doc =
      ReadRtf("{\\rtf1 a{\\b b{\\i c\\plain d}e}f\\ul g\\ulnone h\\fs0 i\\fs99999 j}");
  ASSERT_EQ(doc.paragraphs.size(), 1u);
  EXPECT_EQ(Describe(doc.paragraphs[0]), "[]a[b]b[bi]c[]d[b]e[]f[u]g[]hi[200]j");
}

// The font table shows nothing but tells which fonts are fixed-pitch: the \fmodern family or
// \fprq1, in braced or unbraced entries; \plain and group ends go back to the normal face.
TEST(RtfReader, FixedPitchFontsComeFromTheFontTable) {
  const RtfDocument doc = ReadRtf(
      "{\\rtf1\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\fmodern Courier New;}"
      "{\\f2\\fnil\\fprq1 Mono;}\\f3\\froman\\fprq2 Times;}"
      "a {\\f1 b}c\\f2 d\\f3 e\\f1 f\\plain g\\f9 h\\f1\\par}");
  ASSERT_EQ(doc.paragraphs.size(), 1u);
  EXPECT_EQ(Describe(doc.paragraphs[0]), "[]a [m]b[]c[m]d[]e[m]f[]gh");
}

TEST(RtfReader, BrokenInputsGiveBestEffortText) {
  struct Case {
    std::string rtf;
    std::string text;
  } cases[] = {
      {"", ""},
      {"{", ""},
      {"\\", ""},
      {"{\\rtf1 abc", "abc"},       // truncated: no closing brace
      {"{\\rtf1 abc\\", "abc"},     // truncated after a backslash
      {"{\\rtf1 abc\\pa", "abc"},   // truncated inside a control word
      {"{\\rtf1 abc\\u12", "abc"},  // \u12 is a control character
      {"}}}abc}}", "abc"},          // stray closing braces
      {"{\\rtf1 a\\bin99999999 never shown", "a"},
      {"{\\rtf1 a\\bin-5 b}", "ab"},
      {"{\\rtf1 \\fs-4 a\\li99999999999999999999 b}", "ab"},
      {"{\\rtf1 \\uc-3\\u65 BC}", "ABC"},
      {"{\\rtf1 \\abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz x}", "x"},
      {std::string("{\\rtf1 a\0b\x01\x7f"
                   "c}",
                   14),
       "ab\x7f"
       "c"},
      {"{\\rtf1 \xff\xfe}", "\xC3\xBF\xC3\xBE"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadRtf(c.rtf).PlainText(), c.text) << c.rtf;
  }
}

TEST(RtfReader, DeepNestingIsBounded) {
  const int depth = 100000;
  const std::string deep = std::string(depth, '{') + "\\b x" + std::string(depth, '}') + "y";
  const RtfDocument doc = ReadRtf(deep);
  ASSERT_EQ(doc.paragraphs.size(), 1u);
  // The braces past the bound still pair up: y is outside every group and not bold.
  EXPECT_EQ(Describe(doc.paragraphs[0]), "[b]x[]y");

  const RtfDocument unclosed = ReadRtf(std::string(depth, '{') + "text");
  EXPECT_EQ(unclosed.PlainText(), "text");
}

TEST(RtfReader, ReadsOurHelpDocument) {
  const std::string rtf = HelpFile();
  ASSERT_FALSE(rtf.empty());
  const RtfDocument doc = ReadRtf(rtf);
  const std::string text = doc.PlainText();
  ASSERT_FALSE(doc.paragraphs.empty());
  EXPECT_EQ(Describe(doc.paragraphs[0]), "[b36]Vadivu help");
  EXPECT_EQ(doc.paragraphs[0].alignment, RtfAlignment::Center);
  // File names stand in the fixed-pitch face.
  bool bookFileFixed = false;
  for (const RtfParagraph& p : doc.paragraphs) {
    for (const RtfRun& run : p.runs)
      bookFileFixed |= run.fixedPitch && run.text == "Vadivubook.sbk";
  }
  EXPECT_TRUE(bookFileFixed);
  for (const char* topic :
       {"Entering and checking numbers", "Moving around the grid", "Notes", "Highlights",
        "Undo, redo, copy and paste", "Hints", "Solving and the step log", "Levels and grading",
        "Creating puzzles: the level menu", "The puzzle book", "Where Vadivu keeps its files",
        "Saving and loading files", "Printing", "Options", "Keys"}) {
    EXPECT_NE(text.find(std::string("\n") + topic + "\n"), std::string::npos) << topic;
  }
  // Nothing of the font table, colour table or document information leaks into the text.
  for (const char* hidden : {"Arial", "Courier", "red0", "Vadivu help, written", "\\", "{", "}"}) {
    EXPECT_EQ(text.find(hidden), std::string::npos) << hidden;
  }
}

// The help tells of every key, button and command the program has, where its files are kept
// for an installed and a portable program, and that the options are kept.
TEST(RtfReader, OurHelpDocumentNamesEveryKeyAndCommand) {
  const std::string text = ReadRtf(HelpFile()).PlainText();
  std::vector<std::string> names = {
      // keys
      "arrow keys", "Home", "End", "Ctrl+Home", "Ctrl+End", "Delete", "Backspace", "Tab",
      "Shift+Tab", "N", "Ctrl+Z", "Ctrl+Shift+Z", "Ctrl+Y", "Ctrl+C", "Ctrl+V", "Ctrl+Q",
      "Right click", "right click", "Ctrl++", "Ctrl+=", "Ctrl+-", "Ctrl+0", "F11",
      // menus and their commands
      "File", "Help", "About", "Exit", "Edit", "Undo", "Redo", "Copy", "Paste", "Notes mode",
      "Fill in all notes", "Hint step by step", "Tell me more", "Put it in place", "Remove it",
      "Remove them", "Explain this puzzle", "Close", "Save as File", "Save in Book", "This Puzzle",
      "Print more puzzles", "Printer settings", "View", "Zoom in", "Zoom out", "Actual size",
      "Full screen",
      // the options window
      "Grid size", "Use guessing while solving", "Auto create new puzzles if needed",
      "Use right click to show possibilities", "Highlight related cells", "Create book", "OK",
      "Appearance", "System", "Light", "Dark", "Show mistakes as I type", "Mark clashes in place",
      // the File menu's file commands and their keys
      "Load\u2026", "Save\u2026", "Print\u2026", "Ctrl+O", "Ctrl+S", "Ctrl+P",
      // where the files are, and that the options are kept
      "~/.local/share/vadivu/Vadivubook.sbk", "$XDG_DATA_HOME/vadivu/", "installed program",
      "portable program", "~/.config/vadivu/game.txt", "The options are kept"};
  for (const ButtonPlace& button : MainButtons())
    names.emplace_back(button.caption);
  for (const std::string& name : names) {
    EXPECT_NE(text.find(name), std::string::npos) << name;
  }
  // What the program no longer does or never did.
  for (const char* stale : {"options are not kept", "in the program's folder"}) {
    EXPECT_EQ(text.find(stale), std::string::npos) << stale;
  }
}

// Every prefix of a real document, as a truncated download would leave it, reads without harm
// and never shows more text than the whole file.
TEST(RtfReader, TruncatedHelpDocument) {
  const std::string rtf = HelpFile();
  const size_t fullLength = ReadRtf(rtf).PlainText().size();
  for (size_t length = 0; length <= rtf.size(); length += 7) {
    EXPECT_LE(ReadRtf(std::string_view(rtf).substr(0, length)).PlainText().size(), fullLength);
  }
}

}  // namespace
}  // namespace vadivu
