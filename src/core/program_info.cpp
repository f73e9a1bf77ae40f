// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/program_info.h"

namespace vadivu {

std::string_view ProgramVersion() {
  return VADIVU_VERSION;  // the project's version, given by the build
}

std::string ToolkitLine(std::string_view qtVersion, std::string_view kernelType) {
  struct Name {
    std::string_view kernel;
    std::string_view system;
  };
  static constexpr Name kSystems[] = {{"linux", "Linux"},   {"winnt", "Windows"},
                                      {"darwin", "macOS"},  {"freebsd", "FreeBSD"},
                                      {"netbsd", "NetBSD"}, {"openbsd", "OpenBSD"}};
  // Starting from the kernel type itself means that a type with no entry in the table is shown as
  // given: "linux" becomes "Linux", while "sunos" stays "sunos". The comparison is exact, so
  // "Linux" with a capital would match nothing and also pass through unchanged.
  std::string system(kernelType);
  for (const Name& name : kSystems) {
    if (name.kernel == kernelType) system = name.system;
  }
  std::string line = "Made with Qt " + std::string(qtVersion);
  // An empty kernel type matches no entry and leaves system empty, so the line then ends after the
  // Qt version instead of with a dangling " for ".
  if (!system.empty()) line += " for " + system;
  return line;
}

std::string VersionText(std::string_view binary) {
  return std::string(binary) + " " + std::string(ProgramVersion()) + "\n" + kCopyrightLine +
         "\nLicence " + kLicenceId + ": " + kLicenceName +
         " <https://www.gnu.org/licenses/gpl-3.0.html>.\n"
         "Qt is used under the GNU Lesser General Public License, version 3.\n"
         "This is free software: you are free to change and redistribute it.\n"
         "There is NO WARRANTY, to the extent permitted by law.\n" +
         kHomePage;
}

}  // namespace vadivu
