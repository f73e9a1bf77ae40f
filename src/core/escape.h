// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text from files, standard input or the command line shown in a message: control bytes
// (escape sequences, carriage returns, invalid UTF-8) would act on the person's terminal, so
// they are spelled out instead.
#include <string>
#include <string_view>

namespace vadivu {

// `text` with tab, CR and LF as \t, \r and \n, every other control byte (C0, DEL, the C1
// controls in UTF-8) and every byte that is not part of valid UTF-8 as \xHH; a backslash is
// doubled so the spelling cannot be mistaken. Printable ASCII and valid UTF-8 pass unchanged.
std::string EscapeControlBytes(std::string_view text);

}  // namespace vadivu
