// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's icon (our own SVG drawing, built into the program as a Qt resource) and the
// name of its launcher, which desktops use to match windows to it.
#include <QIcon>

namespace vadivu {

// The reverse-DNS id of the program: launcher, icon, metainfo and MIME type files carry it.
inline constexpr char kDesktopId[] = "io.github.vadivu.Vadivu";

// Simpler drawings at 16 and 24 pixels, the scalable drawing at the larger sizes.
QIcon ProgramIcon();

// Makes the icon the application's icon, which every window shows, and names the launcher.
void UseProgramIcon();

}  // namespace vadivu
