// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/escape.h"

namespace vadivu {
namespace {

// The length of the valid UTF-8 sequence of a printable character at the start of text, or 0.
std::size_t PrintableUtf8Length(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  unsigned int min = 0;
  unsigned int code = 0;
  // C0 and C1 could begin only overlong forms and F5 upwards only codes past U+10FFFF, so these
  // leads, like stray continuation bytes 80..BF, fall through to 0.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, min = 0xA0, code = lead & 0x1Fu;  // U+0080..U+009F are the C1 controls
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, min = 0x800, code = lead & 0x0Fu;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, min = 0x10000, code = lead & 0x07u;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0u) != 0x80u) return 0;
    // Each continuation byte adds six bits: C3 A9 starts with code 3 and ends as (3 << 6) | 0x29 =
    // 0xE9.
    code = (code << 6) | (byte(i) & 0x3Fu);
  }
  // min refuses overlong spellings: E0 80 AF decodes to 0x2F, below 0x800.
  if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}

}  // namespace

std::string EscapeControlBytes(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    const unsigned char c = static_cast<unsigned char>(text.front());
    std::size_t length = 1;
    if (c == '\\') {
      out += "\\\\";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c >= 0x20 && c < 0x7F) {
      out += static_cast<char>(c);
    } else if ((length = c >= 0x80 ? PrintableUtf8Length(text) : 0) != 0) {
      out.append(text.substr(0, length));
    } else {
      // A refused sequence left length at 0, and removing nothing would loop for ever. Only its
      // first byte is spelled out here; the next round judges the rest afresh, so C2 9B becomes
      // \xC2\x9B.
      length = 1;
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 0xFu];
    }
    text.remove_prefix(length);
  }
  return out;
}

}  // namespace vadivu
