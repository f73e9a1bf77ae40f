// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/status_line.h"

#include <QHBoxLayout>
#include <QLabel>

namespace vadivu {

StatusLine::StatusLine(QWidget* parent)
    : QWidget(parent),
      message_(new QLabel(this)),
      notes_(new QLabel(this)),
      time_(new QLabel(this)) {
  setObjectName("StatusLine");
  message_->setObjectName("StatusMessage");
  notes_->setObjectName("NotesIndicator");
  time_->setObjectName("ElapsedTime");
  notes_->setText(kNotesModeText);
  // Bold, so it is seen from the corner of the eye.
  QFont bold = notes_->font();
  bold.setBold(true);
  notes_->setFont(bold);
  notes_->hide();
  time_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  time_->setAccessibleName("Elapsed time");
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(4, 0, 4, 0);
  layout->addWidget(message_, 1);
  layout->addWidget(notes_);
  layout->addSpacing(12);
  layout->addWidget(time_);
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
