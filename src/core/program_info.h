// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Who Vadivu is: its name, version, licence and web address, as the About window and the
// --version answers of both programs tell them.
#include <string>
#include <string_view>

namespace vadivu {

inline constexpr char kProgramName[] = "Vadivu";
inline constexpr char kHomePage[] = "https://vadivu.github.io/";
inline constexpr char kCopyrightLine[] = "Copyright (C) 2026 the Vadivu developers";
// The whole program; the Qt libraries it uses come under the LGPL.
inline constexpr char kLicenceId[] = "GPL-3.0-or-later";
inline constexpr char kLicenceName[] = "GNU General Public License, version 3 or later";

// The version of the build, "0.1" for instance.
std::string_view ProgramVersion();

// The About window's line about the toolkit, with the Qt version and the kind of system it runs
// on as Qt reports them (its kernel type: "linux", "winnt", "darwin", ...): "Made with Qt 6.4.2
// for Linux".
std::string ToolkitLine(std::string_view qtVersion, std::string_view kernelType);

// The answer to --version, without a final line break: "<binary> <version>" on the first line,
// then the copyright, the licence, the warranty and the web address.
std::string VersionText(std::string_view binary);

}  // namespace vadivu
