// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The symbols still possible in one cell. A candidate string is always a subset of Symbols in
// Symbols order, so it is held as a bit set: bit i is the symbol at 0-based position i of
// Symbols. Length, equality, first character and "contains" all have exact bit meanings, and
// the text is spelled out only where it is written.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/bits.h"

namespace vadivu {

// The symbol alphabet of both grid sizes; Symbols is its first UnitSize characters.
inline constexpr std::string_view kAllSymbols = "123456789ABCDEFG";

// 0-based index of ch in the first unitSize symbols, or -1 when ch is not a symbol there.
constexpr int SymbolIndex(char ch, int unitSize) {
  // The alphabet is "1" to "9", then "A" to "G".
  const int i = ch >= '1' && ch <= '9' ? ch - '1' : ch >= 'A' && ch <= 'G' ? 9 + (ch - 'A') : -1;
  return i < unitSize && i < static_cast<int>(kAllSymbols.size()) ? i : -1;
}
static_assert(SymbolIndex('1', 9) == 0 && SymbolIndex('9', 9) == 8 && SymbolIndex('A', 9) == -1 &&
              SymbolIndex('A', 16) == 9 && SymbolIndex('G', 16) == 15 &&
              SymbolIndex('H', 16) == -1 && SymbolIndex('0', 16) == -1);

class CandidateSet {
 public:
  constexpr CandidateSet() = default;
  constexpr explicit CandidateSet(std::uint16_t bits) : bits_(bits) {}

  static constexpr CandidateSet Full(int unitSize) {
    return CandidateSet(static_cast<std::uint16_t>((1u << unitSize) - 1u));
  }
  static constexpr CandidateSet Single(int index) {
    return CandidateSet(static_cast<std::uint16_t>(1u << index));
  }

  constexpr std::uint16_t Bits() const { return bits_; }
  constexpr int Count() const { return CountBits(bits_); }
  constexpr bool IsEmpty() const { return bits_ == 0; }
  constexpr bool IsSingle() const { return HasOneBit(bits_); }
  constexpr bool Contains(int index) const { return (bits_ >> index) & 1u; }
  constexpr void Remove(int index) { bits_ = static_cast<std::uint16_t>(bits_ & ~(1u << index)); }
  constexpr void Add(int index) { bits_ = static_cast<std::uint16_t>(bits_ | (1u << index)); }
  // The set without the symbols of `other`, or without one symbol.
  constexpr CandidateSet Without(CandidateSet other) const {
    return CandidateSet(static_cast<std::uint16_t>(bits_ & ~other.bits_));
  }
  constexpr CandidateSet Without(int index) const { return Without(Single(index)); }
  // Index of the first (lowest) symbol, or -1 for an empty set.
  constexpr int First() const { return bits_ == 0 ? -1 : LowestBitIndex(bits_); }
  // Index of the n-th symbol (0-based) in Symbols order, or -1 when there are fewer.
  constexpr int Nth(int n) const {
    int k = 0;
    for (int i : Indexes()) {
      if (k++ == n) return i;
    }
    return -1;
  }
  // The symbols' indexes in Symbols order: `for (int i : cands.Indexes())`.
  constexpr BitIndexes<std::uint16_t> Indexes() const { return BitIndexes(bits_); }

  void AppendText(std::string& out) const {
    for (int i : Indexes())
      out += kAllSymbols[static_cast<std::size_t>(i)];
  }
  std::string Text() const {
    std::string s;
    AppendText(s);
    return s;
  }

  friend constexpr bool operator==(CandidateSet, CandidateSet) = default;

 private:
  std::uint16_t bits_ = 0;
};

// The symbols of an undecided cell (two or more), or none for a decided or emptied one.
constexpr std::uint16_t OpenBits(CandidateSet cands) {
  const unsigned bits = cands.Bits();
  return static_cast<std::uint16_t>(bits & MaskIf(HasSeveralBits(bits)));
}

}  // namespace vadivu
