/*
 * Loads the program's icon from a Qt resource named after kDesktopId and sets both
 * application-wide.
 */
#include "ui/qt/program_icon.h"

#include <QGuiApplication>
#include <QString>

namespace vadivu {

QIcon ProgramIcon() {
  return QIcon(QStringLiteral(":/vadivu/") + kDesktopId + QStringLiteral(".svg"));
}

void UseProgramIcon() {
  QGuiApplication::setWindowIcon(ProgramIcon());
  QGuiApplication::setDesktopFileName(kDesktopId);
}

}  // namespace vadivu
