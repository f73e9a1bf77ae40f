// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The windows name the classic Windows faces ("Arial", "Tahoma", "Courier New", "MS Sans
// Serif"). The set-up installs metric-compatible free fonts; where a face has no such twin,
// the nearest installed face of the same kind stands in.
#include <QFont>

namespace vadivu {

// A font of that face and point size (fractional sizes such as 6.75 and 8.25 are kept).
QFont ProgramFont(const char* face, double points, bool bold = false);

}  // namespace vadivu
