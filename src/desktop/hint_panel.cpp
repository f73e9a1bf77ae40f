// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/hint_panel.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLayout>
#include <QPushButton>
#include <QResizeEvent>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "forms/player_texts.h"
#include "forms/window_system.h"

namespace vadivu {
namespace {

// Lines of stage text the panel grows to at most; more scroll.
constexpr int kMostTextLines = 8;

}  // namespace

HintPanel::HintPanel(GridForm& form, QWidget* parent)
    : QWidget(parent),
      form_(form),
      session_(form),
      stages_(new QTextBrowser(this)),
      more_(new QPushButton("Tell me more", this)),
      accept_(new QPushButton("Put it in place", this)),
      close_(new QPushButton("Close", this)) {
  setObjectName("HintPanel");
  stages_->setObjectName("HintStages");
  stages_->setAccessibleName("Hint");
  stages_->setFocusPolicy(Qt::NoFocus);
  more_->setObjectName("HintMore");
  accept_->setObjectName("HintAccept");
  close_->setObjectName("HintClose");
  for (QPushButton* button : {more_, accept_, close_})
    button->setAutoDefault(false);

  stages_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(more_);
  buttons->addWidget(accept_);
  buttons->addWidget(close_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 4, 6, 4);
  layout->addWidget(stages_);
  layout->addLayout(buttons);
  FitText();

  connect(more_, &QPushButton::clicked, this, &HintPanel::StepCommand);
  connect(accept_, &QPushButton::clicked, this, &HintPanel::Accept);
  connect(close_, &QPushButton::clicked, this, &HintPanel::Close);
}

void HintPanel::StepCommand() {
  if (session_.Active()) {
    session_.Next();
    // A hint counts once its answer is shown, as the classic Hint's box shows it at once.
    if (session_.AtLastStage() && (session_.Offer() == HintOffer::PutInPlace ||
                                   session_.Offer() == HintOffer::RemoveCandidates)) {
      form_.program().game.NoteHint();
    }
    Refresh();
    return;
  }
  if (!session_.Start()) {
    ShowMessage(form_.program().windows, kNoHints);
    return;
  }
  Refresh();
  emit opened();
}

void HintPanel::GameChanged() {
  if (session_.GameChanged()) emit closed();
}

void HintPanel::Close() {
  const bool wasActive = session_.Active();
  session_.Close();
  if (wasActive) emit closed();
}

void HintPanel::Accept() {
  if (session_.Offer() == HintOffer::Nothing) return;
  session_.Accept();
  emit closed();
}

void HintPanel::Refresh() {
  QString html;
  const std::vector<HintStage> shown = session_.ShownStages();
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const QString text = QString::fromStdString(shown[i].text).toHtmlEscaped();
    // The newest stage stands out from the ones before it.
    html += i + 1 == shown.size() ? "<p><b>" + text + "</b></p>" : "<p>" + text + "</p>";
  }
  stages_->setHtml(html);
  FitText();
  stages_->moveCursor(QTextCursor::End);
  stages_->ensureCursorVisible();
  more_->setEnabled(session_.Active() && !session_.AtLastStage());
  const HintOffer offer = session_.Offer();
  accept_->setText(offer == HintOffer::RemoveEntry        ? "Remove it"
                   : offer == HintOffer::RemoveCandidates ? "Remove them"
                                                          : "Put it in place");
  accept_->setEnabled(offer != HintOffer::Nothing);
}

void HintPanel::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  FitText();  // a new width wraps the text anew
}

void HintPanel::FitText() {
  // The text's height at the width the box gets in the panel, between one line and the limit;
  // the paragraphs' own spacing is counted, so a short hint shows whole, without a scroll bar.
  const QMargins around = layout()->contentsMargins();
  const int frame = 2 * stages_->frameWidth();
  QTextDocument* document = stages_->document();
  // A panel not shown yet will be as wide as the window it lies in.
  const int panelWidth = isVisible() ? width() : window()->width();
  document->setTextWidth(std::max(1, panelWidth - around.left() - around.right() - frame));
  const QFontMetrics metrics(stages_->font());
  const int margins = static_cast<int>(std::ceil(2 * document->documentMargin()));
  const int least = metrics.lineSpacing() + margins;
  const int most = metrics.lineSpacing() * kMostTextLines + margins;
  const int text = static_cast<int>(std::ceil(document->size().height()));
  stages_->setFixedHeight(std::clamp(text, least, most) + frame);
  const int height = sizeHint().height();
  if (minimumHeight() == height && maximumHeight() == height) return;
  setFixedHeight(height);
  emit heightChanged();
}

}  // namespace vadivu
