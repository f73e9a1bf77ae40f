// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shows a document read by the rich-text reader in Qt's text widgets.
#include "forms/rtf_reader.h"

class QTextDocument;

namespace vadivu {

// Replaces the content of target with the paragraphs and styled runs of doc.
void FillTextDocument(const RtfDocument& doc, QTextDocument& target);

}  // namespace vadivu
