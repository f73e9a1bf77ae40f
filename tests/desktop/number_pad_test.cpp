// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/number_pad.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "desktop/qt_test_app.h"
#include "desktop/screenshot.h"

namespace vadivu {
namespace {

// Clicks a number pad's keys, resizes and rescales it, and checks the keys, signals and geometry
// that result. SetUp calls TestApp first, because Qt widgets need an application object before
// they are constructed. Clicks go in through QTest and the pad's signals are caught by QSignalSpy,
// so each test sees the pad as its window would.
class NumberPadTest : public ::testing::Test {
 protected:
  void SetUp() override { test::TestApp(); }
};

TEST_F(NumberPadTest, AClickOnAKeyEmitsItsSymbolInBothSizes) {
  struct Case {
    int gridSize;
    QString symbols;
  };
  for (const Case& c : {Case{3, "123456789"}, Case{4, "123456789ABCDEFG"}}) {
    SCOPED_TRACE(c.gridSize);
    NumberPad pad;
    pad.SetGridSize(c.gridSize);
    pad.show();
    // Fatal on a mismatch, because the loop below indexes symbols by key number: 9 keys for size
    // 3, 16 for size 4.
    ASSERT_EQ(pad.SymbolKeyCount(), c.symbols.size());
    QSignalSpy pressed(&pad, &NumberPad::SymbolPressed);
    for (int i = 0; i < pad.SymbolKeyCount(); ++i) {
      QPushButton* key = pad.SymbolKey(i);
      EXPECT_EQ(key->text(), QString(c.symbols[i]));
      EXPECT_TRUE(key->isVisible());
      QTest::mouseClick(key, Qt::LeftButton);
    }
    ASSERT_EQ(pressed.count(), c.symbols.size());
    for (int i = 0; i < pressed.count(); ++i)
      EXPECT_EQ(pressed[i][0].value<QChar>(), c.symbols[i]);
    // A right click does nothing.
    QTest::mouseClick(pad.SymbolKey(0), Qt::RightButton);
    EXPECT_EQ(pressed.count(), c.symbols.size());
    test::SaveScreenshot(pad, c.gridSize == 3 ? "number_pad_9" : "number_pad_16");
  }
}

TEST_F(NumberPadTest, SwitchingSizeReplacesTheKeys) {
  NumberPad pad;
  EXPECT_EQ(pad.SymbolKeyCount(), 9);
  pad.SetGridSize(4);
  EXPECT_EQ(pad.SymbolKeyCount(), 16);
  EXPECT_EQ(pad.SymbolKey(15)->text(), "G");
  // The 16 symbol keys plus Erase and Notes make 18. The search would also find replaced keys
  // still waiting to be deleted, so they must be gone as soon as SetGridSize returns. Back at size
  // 3 it is 9 + 2 = 11.
  EXPECT_EQ(pad.findChildren<QPushButton*>().size(), 18);  // no key of the old size left
  pad.SetGridSize(3);
  EXPECT_EQ(pad.findChildren<QPushButton*>().size(), 11);
  // With nine keys the valid indexes are 0 to 8; one past either end gives null.
  EXPECT_EQ(pad.SymbolKey(9), nullptr);
  EXPECT_EQ(pad.SymbolKey(-1), nullptr);
}

TEST_F(NumberPadTest, EraseAndNotes) {
  NumberPad pad;
  pad.show();
  QSignalSpy erased(&pad, &NumberPad::ErasePressed);
  QSignalSpy notes(&pad, &NumberPad::NotesToggled);
  QTest::mouseClick(pad.EraseKey(), Qt::LeftButton);
  EXPECT_EQ(erased.count(), 1);
  QTest::mouseClick(pad.NotesKey(), Qt::LeftButton);
  ASSERT_EQ(notes.count(), 1);
  EXPECT_TRUE(notes[0][0].toBool());
  EXPECT_TRUE(pad.NotesMode());
  QTest::mouseClick(pad.NotesKey(), Qt::LeftButton);
  ASSERT_EQ(notes.count(), 2);
  EXPECT_FALSE(notes[1][0].toBool());
  // The window telling the pad of the mode (notes switched by key) is no press.
  pad.SetNotesMode(true);
  EXPECT_TRUE(pad.NotesMode());
  EXPECT_TRUE(pad.NotesKey()->isChecked());
  EXPECT_EQ(notes.count(), 2);
}

TEST_F(NumberPadTest, KeysNeverTakeTheFocusFromTheGrid) {
  NumberPad pad;
  pad.SetGridSize(4);
  // The search covers Erase and Notes as well as the 16 symbol keys.
  for (QPushButton* key : pad.findChildren<QPushButton*>())
    EXPECT_EQ(key->focusPolicy(), Qt::NoFocus) << key->text().toStdString();
}

TEST_F(NumberPadTest, FollowsTheFormsScale) {
  NumberPad pad;
  const QSize normal = pad.size();
  const QRect key = pad.SymbolKey(4)->geometry();
  const double points = pad.SymbolKey(4)->font().pointSizeF();
  pad.SetScale(2.0);
  EXPECT_EQ(pad.size(), normal * 2);
  EXPECT_EQ(pad.SymbolKey(4)->geometry(), QRect(key.topLeft() * 2, key.size() * 2));
  EXPECT_DOUBLE_EQ(pad.SymbolKey(4)->font().pointSizeF(), points * 2);
  // Keys keep inside the pad at an odd scale too.
  pad.SetGridSize(4);
  // A scale that gives fractional pixels, where rounding could push an edge key over the border.
  pad.SetScale(1.37);
  for (QPushButton* k : pad.findChildren<QPushButton*>())
    EXPECT_TRUE(QRect(QPoint(), pad.size()).contains(k->geometry())) << k->text().toStdString();
  pad.SetScale(0.01);  // never below the smallest form
  EXPECT_GE(pad.Scale(), 0.25);
}

}  // namespace
}  // namespace vadivu
