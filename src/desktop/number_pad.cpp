// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/number_pad.h"

#include <QPushButton>
#include <QSignalBlocker>
#include <string_view>

#include "desktop/qt_fonts.h"
#include "forms/form_scale.h"
#include "forms/number_pad_layout.h"

namespace vadivu {
namespace {

// The symbols of the two grid sizes, in their order.
constexpr std::string_view kAllSymbols = "123456789ABCDEFG";
constexpr double kCommandFontPoints = 8.25;

QRect ToQRect(const PixelRect& r) {
  return {r.left, r.top, r.width, r.height};
}

}  // namespace

// Both command keys exist before Rebuild runs, because the PlaceKeys call at its end positions
// them too. The pad is the parent of every key, so Qt deletes them with it.
NumberPad::NumberPad(QWidget* parent)
    : QWidget(parent),
      eraseKey_(new QPushButton("Erase", this)),
      notesKey_(new QPushButton("Notes", this)) {
  setObjectName("NumberPad");
  eraseKey_->setObjectName("PadErase");
  notesKey_->setObjectName("PadNotes");
  notesKey_->setCheckable(true);
  eraseKey_->setToolTip("Empty the cell (Delete)");
  notesKey_->setToolTip("Keys write notes instead of values while this is on");
  for (QPushButton* key : {eraseKey_, notesKey_})
    key->setFocusPolicy(Qt::NoFocus);
  connect(eraseKey_, &QPushButton::clicked, this, &NumberPad::ErasePressed);
  // The toggled signal also fires when code changes the check state, not just on a click, which is
  // why SetNotesMode has to silence the key.
  connect(notesKey_, &QPushButton::toggled, this, &NumberPad::NotesToggled);
  Rebuild();
}

void NumberPad::SetGridSize(int gridSize) {
  // Any value other than 4 counts as 3, so unitSize in Rebuild is 9 or 16 and stays within the 16
  // characters of kAllSymbols.
  gridSize = gridSize == 4 ? 4 : 3;
  if (gridSize == gridSize_ && !symbolKeys_.empty()) return;
  gridSize_ = gridSize;
  Rebuild();
}

void NumberPad::SetScale(double factor) {
  scale_ = factor < kMinimumScale ? kMinimumScale : factor;
  PlaceKeys();
}

void NumberPad::SetNotesMode(bool on) {
  // Without the blocker, setChecked would emit NotesToggled as if the key had been pressed.
  // Signals come back when the function returns.
  const QSignalBlocker quiet(notesKey_);
  notesKey_->setChecked(on);
}

bool NumberPad::NotesMode() const {
  return notesKey_->isChecked();
}

QPushButton* NumberPad::SymbolKey(int index) const {
  if (index < 0 || index >= SymbolKeyCount()) return nullptr;
  return symbolKeys_[static_cast<std::size_t>(index)];
}

// Replaces the symbol keys only; Erase and Notes stay, with their connections and check state.
// Deleting a key also takes it out of the pad's children.
void NumberPad::Rebuild() {
  for (QPushButton* key : symbolKeys_)
    delete key;
  symbolKeys_.clear();
  // Size 3 gives 9 keys, 1 to 9; size 4 gives 16, ending with G.
  const int unitSize = gridSize_ * gridSize_;
  for (int i = 0; i < unitSize; ++i) {
    const QChar symbol = QChar::fromLatin1(kAllSymbols[static_cast<std::size_t>(i)]);
    auto* key = new QPushButton(QString(symbol), this);
    key->setObjectName(QString("PadKey%1").arg(symbol));
    // The focus stays in the grid, on the cell the key acts on.
    key->setFocusPolicy(Qt::NoFocus);
    connect(key, &QPushButton::clicked, this, [this, symbol] { emit SymbolPressed(symbol); });
    // A child added to a parent that is already visible stays hidden until it is shown.
    key->show();
    symbolKeys_.push_back(key);
  }
  PlaceKeys();
}

void NumberPad::PlaceKeys() {
  const NumberPadLayout layout = NumberPadLayoutFor(gridSize_);
  const FormScale at{scale_, 0, 0};
  for (std::size_t i = 0; i < symbolKeys_.size(); ++i) {
    symbolKeys_[i]->setGeometry(ToQRect(ScaleRect(layout.symbolKeys[i], at)));
    symbolKeys_[i]->setFont(ProgramFont("Arial", layout.symbolFontPoints * scale_, true));
  }
  eraseKey_->setGeometry(ToQRect(ScaleRect(layout.eraseKey, at)));
  notesKey_->setGeometry(ToQRect(ScaleRect(layout.notesKey, at)));
  for (QPushButton* key : {eraseKey_, notesKey_})
    key->setFont(ProgramFont("MS Sans Serif", kCommandFontPoints * scale_));
  // sizeHint works from the grid size and scale, so both must be set before this call.
  setFixedSize(sizeHint());
  updateGeometry();
}

QSize NumberPad::sizeHint() const {
  const NumberPadLayout layout = NumberPadLayoutFor(gridSize_);
  const PixelSize size = ScaledSize({layout.width, layout.height}, scale_);
  return {size.width, size.height};
}

}  // namespace vadivu
