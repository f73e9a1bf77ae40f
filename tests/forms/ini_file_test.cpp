// SPDX-License-Identifier: GPL-3.0-or-later
// The INI layer: the line readers on files of every shape, value access and its rewrite
// rules, and the exact messages for a missing file or section.
#include "forms/ini_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "creation/temp_folder.h"
#include "support/scripted_window_system.h"

namespace vadivu {
namespace {

using namespace std::string_literals;
using test::ReadFile;
using test::TempFolder;
using test::WriteFile;

// The readers' messages are compared character for character, so their spelling here is part of
// the expected text. This one and the next differ only in the reader named in brackets, and both
// name section 3Easy, so a test that uses them has to ask for that section.
const std::string kMissingNumKeys =
    "Section, 3Easy, Not Found. ~(NumKeys)\r\nVerify spelling and capitilization is correct.  "
    "Case-sensative.";
const std::string kMissingGetKey =
    "Section, 3Easy, Not Found. ~(GetKey)\r\nVerify spelling and capitilization is correct.  "
    "Case-sensative.";

// The two checks are independent: "[a=b]" is a key line and a section line at once. A key line
// needs only an = somewhere, even with nothing around it. A section line must begin with [ and end
// with ], so a blank on either side spoils it, while "[]" still passes.
TEST(IniLineClasses, KeyAndSectionLines) {
  struct Case {
    std::string line;
    bool key;
    bool section;
  };
  const std::vector<Case> cases = {
      {"", false, false},          {"[3Easy]", false, true}, {"[", false, false},
      {"]", false, false},         {"[]", false, true},      {" [3Easy]", false, false},
      {"[3Easy] ", false, false},  {"1=HIJ", true, false},   {"=", true, false},
      {"no equals", false, false}, {"[a=b]", true, true},    {"x==y", true, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LineIsKey(c.line), c.key) << c.line;
    EXPECT_EQ(LineIsSection(c.line), c.section) << c.line;
  }
}

// NumKeys, the keys GetKey numbers, SectionExists and the messages, for one file each.
TEST(IniLineReaders, FilesOfEveryShape) {
  struct Case {
    std::string name;
    std::string content;
    int numKeys;
    // GetKey numbers keys from 0 within the section and gives the name, not the value: in the case
    // with 7=B, key 1 is "7".
    std::vector<std::string> keys;  // GetKey for 0..numKeys - 1
    bool exists;
  };
  const std::vector<Case> cases = {
      {"two keys, CR LF", "[3Easy]\r\n1=HI\r\n2=JK\r\n", 2, {"1", "2"}, true},
      {"LF only", "[3Easy]\n1=HI\n2=JK\n", 2, {"1", "2"}, true},
      {"CR only", "[3Easy]\r1=HI\r2=JK\r", 2, {"1", "2"}, true},
      {"no final line end", "[3Easy]\r\n1=HI\r\n2=JK", 2, {"1", "2"}, true},
      {"header is the last line", "[3Mild]\r\n1=A\r\n[3Easy]\r\n", 0, {}, true},
      {"header is the last line, no line end", "[3Easy]", 0, {}, true},
      {"stops at the next header", "[3Easy]\r\n1=A\r\n[3Mild]\r\n1=B\r\n2=C\r\n", 1, {"1"}, true},
      {"blank and plain lines skipped",
       "[3Easy]\r\n\r\n1=A\r\nnote\r\n\r\n2=B\r\n\r\n[3Mild]\r\n",
       2,
       {"1", "2"},
       true},
      {"last line of the file counts when a key", "[3Easy]\r\n1=A\r\n7=B", 2, {"1", "7"}, true},
      {"last line of the file not a key", "[3Easy]\r\n1=A\r\nend", 1, {"1"}, true},
      {"key name is up to the first =", "[3Easy]\r\nab=c=d\r\n", 1, {"ab"}, true},
      {"first matching header counts",
       "[3Easy]\r\n1=A\r\n[3Mild]\r\n[3Easy]\r\n1=B\r\n2=C\r\n",
       1,
       {"1"},
       true},
      {"letter case differs", "[3easy]\r\n1=A\r\n", 0, {}, false},
      {"blank before the header", " [3Easy]\r\n1=A\r\n", 0, {}, false},
      {"empty file", "", 0, {}, false},
  };
  TempFolder folder;
  const std::string path = folder.File("book.sbk");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile(path, c.content);
    // A new window system for each case starts with no events, so the counts and indexes below
    // belong to this case alone.
    ScriptedWindowSystem ws;
    // For an absent section this call stays silent. The two events expected further down come from
    // NumKeys and GetKey, in that order.
    EXPECT_EQ(TellThenTake(ws, SectionExists(path, "3Easy")), c.exists);
    EXPECT_EQ(TellThenTake(ws, NumKeys(path, "3Easy")), c.numKeys);
    for (std::size_t i = 0; i < c.keys.size(); ++i) {
      EXPECT_EQ(TellThenTake(ws, GetKey(path, "3Easy", static_cast<int>(i))), c.keys[i]);
    }
    // A section that exists but has no keys also gives 0 from NumKeys, yet without a message. The
    // message is what tells a missing section from an empty one.
    if (c.exists) {
      EXPECT_TRUE(ws.events.empty());
    } else {
      EXPECT_EQ(TellThenTake(ws, GetKey(path, "3Easy", 0)), "");
      // An ASSERT, since the lines below index both events and would read past the end if one were
      // missing.
      ASSERT_EQ(ws.events.size(), 2u);
      EXPECT_EQ(ws.events[0].text, kMissingNumKeys);
      EXPECT_EQ(ws.events[0].icon, Icon::Information);
      EXPECT_EQ(ws.events[0].title, "Section Not Found.");
      EXPECT_EQ(ws.events[1].text, kMissingGetKey);
      EXPECT_EQ(ws.events[1].icon, Icon::Information);
      EXPECT_EQ(ws.events[1].title, "Section Not Found.");
    }
  }
}

// Each reader reports the missing file itself and then returns its empty result: "", 0 or false.
// ReadIniValue and SectionExists do so too, although they say nothing when only the section is
// absent.
TEST(IniFile, MissingFileMessageFromEveryReader) {
  TempFolder folder;
  const std::string path = folder.File("none.sbk");
  ScriptedWindowSystem ws;
  EXPECT_EQ(TellThenTake(ws, ReadIniValue(path, "3Easy", "1")), "");
  EXPECT_EQ(TellThenTake(ws, NumKeys(path, "3Easy")), 0);
  EXPECT_EQ(TellThenTake(ws, GetKey(path, "3Easy", 0)), "");
  EXPECT_FALSE(TellThenTake(ws, SectionExists(path, "3Easy")));
  ASSERT_EQ(ws.events.size(), 4u);
  for (const WindowEvent& e : ws.events) {
    EXPECT_EQ(e.text, path + " not found.");
    EXPECT_EQ(e.buttons, Buttons::OK);
    EXPECT_EQ(e.icon, Icon::Error);
    EXPECT_EQ(e.title, "File Not Found");
  }
  EXPECT_FALSE(std::filesystem::exists(path));  // readers never create anything
}

TEST(IniFile, ReadValues) {
  TempFolder folder;
  const std::string path = folder.File("book.sbk");
  // Exactly the longest value that is read back whole. Key 3 holds just this, and key 4 holds it
  // with IJ added, so a limit off by one in either direction shows up.
  const std::string long256(256, 'H');
  // The s suffix keeps the NUL inside the text for key 5. As a plain literal, the piece would end
  // at the NUL when appended, and the rest of key 5 and the whole 3Mild section would be lost.
  WriteFile(path, "[3Easy]\r\n1=HIJ\r\n2=\r\n3=" + long256 + "\r\n4=" + long256 +
                      "IJ\r\n5=ab\0cd\r\n[3Mild]\r\n1=KLM\n6=no\r\n"s);
  ScriptedWindowSystem ws;
  EXPECT_EQ(TellThenTake(ws, ReadIniValue(path, "3Easy", "1")), "HIJ");
  // An empty value and a missing key both read as "", so a caller cannot tell them apart by the
  // result.
  EXPECT_EQ(TellThenTake(ws, ReadIniValue(path, "3Easy", "2")), "");
  EXPECT_EQ(TellThenTake(ws, ReadIniValue(path, "3Easy", "3")), long256);
  EXPECT_EQ(TellThenTake(ws, ReadIniValue(path, "3Easy", "4")), long256);  // cut at 256 characters
  EXPECT_EQ(TellThenTake(ws, ReadIniValue(path, "3Easy", "5")), "ab");     // cut at the NUL
  // Key 1 stands in both sections with different values, so this fails if the search does not
  // start at the right header. The line also ends in LF alone, unlike the others.
  EXPECT_EQ(TellThenTake(ws, ReadIniValue(path, "3Mild", "1")), "KLM");
  EXPECT_EQ(TellThenTake(ws, ReadIniValue(path, "3Easy", "6")), "");  // key of another section
  EXPECT_EQ(TellThenTake(ws, ReadIniValue(path, "3Hard", "1")), "");  // absent section: no message
  EXPECT_TRUE(ws.events.empty());
}

// Each write changes exactly one place of the file; the expected bytes are whole files.
TEST(IniFile, WriteChangesOnlyItsLine) {
  struct Case {
    std::string name;
    std::string before;  // "-" for no file
    std::string section, key, value;
    std::string after;
  };
  // A line that is added ends in CR LF whatever the rest of the file uses, while a replaced line
  // keeps its own end: with "1=A\n" before, the new line is "1=XYZ\n". A new key goes directly
  // before the next header, after any blank lines of its section.
  const std::vector<Case> cases = {
      {"creates the file", "-", "3Easy", "1", "HIJ", "[3Easy]\r\n1=HIJ\r\n"},
      {"adds the section at the end", "[3Easy]\r\n1=A\r\n", "3Mild", "1", "B",
       "[3Easy]\r\n1=A\r\n[3Mild]\r\n1=B\r\n"},
      {"ends an unended last line first", "[3Easy]\r\n1=A", "3Mild", "1", "B",
       "[3Easy]\r\n1=A\r\n[3Mild]\r\n1=B\r\n"},
      {"new key is the section's last line", "[3Easy]\r\n1=A\r\n\r\n[3Mild]\n1=B\n", "3Easy", "2",
       "C", "[3Easy]\r\n1=A\r\n\r\n2=C\r\n[3Mild]\n1=B\n"},
      {"new key in the last section", "[3Easy]\n1=A\n", "3Easy", "2", "C", "[3Easy]\n1=A\n2=C\r\n"},
      {"CR alone ends a line", "[3Easy]\r1=A\r", "3Easy", "2", "C", "[3Easy]\r1=A\r2=C\r\n"},
      {"replaces in place, keeps the line end", "[3Easy]\r\n1=A\n2=B\r\n", "3Easy", "1", "XYZ",
       "[3Easy]\r\n1=XYZ\n2=B\r\n"},
      {"same key in another section untouched", "[3Mild]\r\n1=A\r\n[3Easy]\r\n", "3Easy", "1", "B",
       "[3Mild]\r\n1=A\r\n[3Easy]\r\n1=B\r\n"},
      {"letter case of headers matters", "[3easy]\r\n1=A\r\n", "3Easy", "1", "B",
       "[3easy]\r\n1=A\r\n[3Easy]\r\n1=B\r\n"},
  };
  TempFolder folder;
  const std::string path = folder.File("book.sbk");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts without the file of the case before, which the "-" case depends on. On the
    // first pass there is nothing to remove, and remove then just returns false.
    std::filesystem::remove(path);
    if (c.before != "-") WriteFile(path, c.before);
    ScriptedWindowSystem ws;
    EXPECT_TRUE(TellThenTake(ws, WriteIniValue(path, c.section, c.key, c.value)));
    EXPECT_EQ(ReadFile(path), c.after);
    // Reading the value back through the same layer shows that writer and reader agree on where
    // the key belongs, besides the bytes being right.
    EXPECT_EQ(TellThenTake(ws, ReadIniValue(path, c.section, c.key)), c.value);
    EXPECT_TRUE(ws.events.empty());
  }
  // Nothing is left beside the file but the book's lock file.
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
    names.push_back(entry.path().filename().string());
  // A directory is listed in no fixed order, so the names are sorted before they are compared.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"book.sbk", "book.sbk.lock"}));
}

// One file goes from missing section to first key. The first NumKeys gives 0 and one message;
// after the write the same call gives 1. The single event at the end shows that nothing later
// reported anything, including the write that had to add 4Easy.
TEST(IniFile, FirstKeyOfAMissingSection) {
  TempFolder folder;
  const std::string path = folder.File("book.sbk");
  WriteFile(path, "[3Mild]\r\n1=A\r\n");
  ScriptedWindowSystem ws;
  EXPECT_EQ(TellThenTake(ws, NumKeys(path, "3Easy")), 0);
  ASSERT_EQ(ws.Messages(), std::vector<std::string>{kMissingNumKeys});
  EXPECT_TRUE(TellThenTake(ws, WriteIniValue(path, "3Easy", "1", "HI")));
  EXPECT_EQ(TellThenTake(ws, NumKeys(path, "3Easy")), 1);
  // 256 characters is the most ReadIniValue returns, so this is the longest value that survives a
  // round trip.
  const std::string value(256, 'x');
  EXPECT_TRUE(TellThenTake(ws, WriteIniValue(path, "4Easy", "1", value)));
  EXPECT_EQ(TellThenTake(ws, ReadIniValue(path, "4Easy", "1")), value);
  EXPECT_EQ(ws.events.size(), 1u);
}

TEST(IniFile, FailedWriteIsReportedAndChangesNothing) {
  TempFolder folder;
  // The parent folder does not exist and the write does not create it, so the failure comes from
  // saving. The expected message contains the system's own wording for that error.
  const std::string path = folder.File("no-such-folder/book.sbk");
  ScriptedWindowSystem ws;
  EXPECT_FALSE(TellThenTake(ws, WriteIniValue(path, "3Easy", "1", "HI")));
  ASSERT_EQ(ws.events.size(), 1u);
  EXPECT_EQ(ws.events[0].text,
            path +
                " could not be written: No such file or directory. The file has not been "
                "changed.");
  EXPECT_EQ(ws.events[0].icon, Icon::Error);
  EXPECT_EQ(ws.events[0].title, "File Not Saved");

  // A book that cannot be read is never replaced.
  const std::string folderAsFile = folder.File("dir.sbk");
  // A directory at the book's path exists but cannot be read as a file. The write therefore fails
  // at its reading step, with the title "File Not Read" instead of "File Not Saved".
  std::filesystem::create_directory(folderAsFile);
  // Drops the event of the first failure, so that event 0 below is the new one.
  ws.Clear();
  EXPECT_FALSE(TellThenTake(ws, WriteIniValue(folderAsFile, "3Easy", "1", "HI")));
  ASSERT_EQ(ws.events.size(), 1u);
  EXPECT_EQ(ws.events[0].text, folderAsFile + " could not be read: Is a directory");
  EXPECT_EQ(ws.events[0].title, "File Not Read");
  EXPECT_TRUE(std::filesystem::is_directory(folderAsFile));
}

}  // namespace
}  // namespace vadivu
