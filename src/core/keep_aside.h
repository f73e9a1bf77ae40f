// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Moving a file that could not be used out of the way without losing it: it is renamed to the
// first free name of path + suffix, path + suffix + ".2", ".3", ... and never over an existing
// file, so an older kept copy stays as well.
#include <string>

namespace vadivu {

// The new name on success; "" with the reason when the file could not be moved (it is then
// where it was).
std::string KeepAside(const std::string& path, const std::string& suffix, std::string& reason);

}  // namespace vadivu
