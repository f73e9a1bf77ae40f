/*
 * Builds an escaped copy in one pass: byte 0x1B becomes the four characters \x1B, while bytes from
 * 0x80 up pass unchanged, which keeps UTF-8 text intact.
 */
#include "core/text_escape.h"

namespace vadivu {

std::string EscapeControlBytes(std::string_view bytes) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(bytes.size());
  for (const char ch : bytes) {
    // Where char is signed, bytes from 0x80 up would be negative and count as below 0x20.
    const auto byte = static_cast<unsigned char>(ch);
    if (byte == '\\') {
      out += "\\\\";
    } else if (byte < 0x20 || byte == 0x7F) {
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
    } else {
      out += ch;
    }
  }
  return out;
}

}  // namespace vadivu
