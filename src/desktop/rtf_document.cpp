// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/rtf_document.h"

#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace vadivu {
namespace {

// Twips are 1/1440 inch; the viewer works at 96 pixels to the inch.
qreal TwipsToPixels(int twips) {
  return twips / 15.0;
}

QTextBlockFormat BlockFormat(const RtfParagraph& p) {
  QTextBlockFormat format;
  switch (p.alignment) {
    case RtfAlignment::Left:
      format.setAlignment(Qt::AlignLeft);
      break;
    case RtfAlignment::Center:
      format.setAlignment(Qt::AlignHCenter);
      break;
    case RtfAlignment::Right:
      format.setAlignment(Qt::AlignRight);
      break;
    case RtfAlignment::Justify:
      format.setAlignment(Qt::AlignJustify);
      break;
  }
  format.setLeftMargin(TwipsToPixels(p.leftIndent));
  format.setTextIndent(TwipsToPixels(p.firstLineIndent));
  format.setTopMargin(TwipsToPixels(p.spaceBefore));
  format.setBottomMargin(TwipsToPixels(p.spaceAfter));
  if (p.firstLineIndent < 0) {
    // A hanging indent: as in word processors, the first tab of the line jumps to the
    // paragraph's indent, so bullets and numbers stand out to the left of the text.
    format.setTabPositions(
        {QTextOption::Tab(TwipsToPixels(-p.firstLineIndent), QTextOption::LeftTab)});
  }
  return format;
}

QTextCharFormat CharFormat(const RtfRun& run) {
  QTextCharFormat format;
  format.setFontPointSize(run.halfPoints / 2.0);
  format.setFontWeight(run.bold ? QFont::Bold : QFont::Normal);
  format.setFontItalic(run.italic);
  format.setFontUnderline(run.underline);
  if (run.fixedPitch) {
    format.setFontFamilies({"Courier New", "Liberation Mono", "DejaVu Sans Mono", "monospace"});
    format.setFontFixedPitch(true);
  }
  return format;
}

}  // namespace

void FillTextDocument(const RtfDocument& doc, QTextDocument& target) {
  target.clear();
  QTextCursor cursor(&target);
  cursor.beginEditBlock();
  bool first = true;
  for (const RtfParagraph& paragraph : doc.paragraphs) {
    if (first) {
      cursor.setBlockFormat(BlockFormat(paragraph));
      first = false;
    } else {
      cursor.insertBlock(BlockFormat(paragraph));
    }
    for (const RtfRun& run : paragraph.runs) {
      QString text = QString::fromUtf8(run.text.data(), static_cast<qsizetype>(run.text.size()));
      text.replace(QChar('\n'), QChar(QChar::LineSeparator));
      cursor.insertText(text, CharFormat(run));
    }
  }
  cursor.endEditBlock();
}

}  // namespace vadivu
