// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Standard output and standard error of vadivu-cli. Output goes through the C library's
// buffer of standard output (as std::cout does), and every write is checked: a full disk or a
// closed pipe makes the command fail with the reason instead of ending as a success.
#include <span>
#include <string>
#include <string_view>

namespace vadivu::cli {

// Writes text to standard output; false when this or an earlier write failed.
bool WriteOutput(std::string_view text);
// Hands the buffered output to the system; false when this or an earlier write failed.
bool FlushOutput();
// Whether standard output is a terminal: there output is shown as it is made, elsewhere it is
// written in large blocks.
bool OutputIsTerminal();
// Writes the texts one after another to standard output, after what the buffer holds, with
// one system call for up to a thousand of them and without copying them into the buffer: a
// batch writes its results in blocks of about a megabyte. False when this or an earlier write
// failed.
bool WriteOutputTexts(std::span<const std::string> texts);
// After a failed write: "cannot write standard output: <reason>".
std::string OutputFailure();

// Writes "vadivu-cli: <message>" and a line end to standard error.
void Complain(std::string_view message);

}  // namespace vadivu::cli
