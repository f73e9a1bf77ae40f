#pragma once
// Bytes from files shown to a person: control bytes would reach the terminal (or the message
// box) as commands, so they are written as \xHH instead.
#include <string>
#include <string_view>

namespace vadivu {

// The text with every byte below 0x20, and 0x7F, written as "\x" and two hex digits, and every
// backslash doubled, so the shown text tells the bytes apart.
std::string EscapeControlBytes(std::string_view bytes);

}  // namespace vadivu
