// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/status_line.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <algorithm>

#include "forms/form_scale.h"

namespace vadivu {

// Lays out three labels in a row: a message that takes the spare width, the notes indicator and
// the time. The constructor measures the base height from the unscaled font and then calls
// SetScale, which sets the fonts and the fixed height; later zooms derive from that same base
// font, so rounding does not build up. The remaining setters change a label's text or visibility.
StatusLine::StatusLine(QWidget* parent)
    : QWidget(parent),
      message_(new QLabel(this)),
      notes_(new QLabel(this)),
      time_(new QLabel(this)),
      baseFont_(font()),
      baseHeight_(0) {
  setObjectName("StatusLine");
  message_->setObjectName("StatusMessage");
  notes_->setObjectName("NotesIndicator");
  time_->setObjectName("ElapsedTime");
  notes_->setText(kNotesModeText);
  notes_->hide();
  time_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  time_->setAccessibleName("Elapsed time");
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(4, 0, 4, 0);
  layout->addWidget(message_, 1);
  layout->addWidget(notes_);
  layout->addSpacing(12);
  layout->addWidget(time_);
  // One line of the text, plain or bold.
  QFont bold = baseFont_;
  bold.setBold(true);
  // The indicator is bold and the other labels plain, so the line must fit the taller of the two.
  baseHeight_ = std::max(QFontMetrics(baseFont_).height(), QFontMetrics(bold).height());
  SetScale(1.0);
}

void StatusLine::SetScale(double formFactor) {
  const double factor = StatusLineFactor(formFactor);
  // factor_ starts at 0, which lets the constructor's call through; later calls that give the same
  // factor change nothing.
  if (factor == factor_) return;
  factor_ = factor;
  QFont text = baseFont_;
  // A font set in pixels reports a point size of -1 and is scaled in pixels instead: 13 at a
  // factor of 1.5 gives 20.
  if (baseFont_.pointSizeF() > 0) {
    text.setPointSizeF(baseFont_.pointSizeF() * factor);
  } else {
    text.setPixelSize(std::max(1, qRound(baseFont_.pixelSize() * factor)));
  }
  message_->setFont(text);
  time_->setFont(text);
  // Bold, so it is seen from the corner of the eye.
  text.setBold(true);
  notes_->setFont(text);
  setFixedHeight(HeightAt(formFactor));
}

int StatusLine::HeightAt(double formFactor) const {
  return StatusLineHeight(baseHeight_, formFactor);
}

void StatusLine::SetMessage(const QString& text) {
  if (message_->text() != text) message_->setText(text);
}

void StatusLine::SetNotesMode(bool on) {
  notes_->setVisible(on);
}

void StatusLine::SetTime(const QString& text) {
  if (time_->text() != text) time_->setText(text);
}

void StatusLine::SetTimeShown(bool shown) {
  time_->setVisible(shown);
}

}  // namespace vadivu
