// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Named bit tricks over the small masks of the solver: candidate sets (16 symbols), the peers of
// a cell (up to 39) and the units of a grid. Each is written without branches where it runs in
// the inner loops: there whether a cell is decided is a coin toss to the branch predictor.
#include <bit>
#include <concepts>
#include <cstdint>

namespace vadivu {

// x without its lowest set bit.
template <std::unsigned_integral T>
constexpr T ClearLowestBit(T x) {
  return static_cast<T>(x & (x - 1u));
}
// Whether x has two or more bits set (an undecided cell).
template <std::unsigned_integral T>
constexpr bool HasSeveralBits(T x) {
  return ClearLowestBit(x) != 0;
}
// Whether x has exactly one bit set (a decided cell).
template <std::unsigned_integral T>
constexpr bool HasOneBit(T x) {
  return x != 0 && !HasSeveralBits(x);
}
// The lowest set bit of x alone (0 for 0).
template <std::unsigned_integral T>
constexpr T LowestBit(T x) {
  return static_cast<T>(x & (0u - x));
}
// Index of the lowest set bit; the width of T for 0.
template <std::unsigned_integral T>
constexpr int LowestBitIndex(T x) {
  return std::countr_zero(x);
}
// All bits when `condition` holds, none otherwise.
constexpr unsigned MaskIf(bool condition) {
  return 0u - static_cast<unsigned>(condition);
}

// Number of set bits. Without the popcnt instruction std::popcount becomes a library call that
// costs more than the strike loop around it; four shift-and-add rounds count 16 bits inline.
constexpr int CountBits(std::uint16_t bits) {
#if defined(__POPCNT__)
  return std::popcount(bits);
#else
  unsigned x = bits;
  x = x - ((x >> 1) & 0x5555u);
  x = (x & 0x3333u) + ((x >> 2) & 0x3333u);
  x = (x + (x >> 4)) & 0x0F0Fu;
  return static_cast<int>((x + (x >> 8)) & 0x1Fu);
#endif
}

// The indexes of the set bits of a mask, lowest first: `for (int i : BitIndexes(mask))`.
template <std::unsigned_integral T>
class BitIndexes {
 public:
  constexpr explicit BitIndexes(T bits) : bits_(bits) {}

  struct End {};
  class Iterator {
   public:
    constexpr explicit Iterator(T bits) : bits_(bits) {}
    constexpr int operator*() const { return LowestBitIndex(bits_); }
    constexpr Iterator& operator++() {
      bits_ = ClearLowestBit(bits_);
      return *this;
    }
    constexpr bool operator!=(End) const { return bits_ != 0; }

   private:
    T bits_;
  };

  constexpr Iterator begin() const { return Iterator(bits_); }
  constexpr End end() const { return {}; }

 private:
  T bits_;
};

// Which bits are set in exactly one of several masks: Add each mask, then read Once().
template <std::unsigned_integral T>
class SeenOnce {
 public:
  constexpr void Add(T mask) {
    more_ = static_cast<T>(more_ | (once_ & mask));
    once_ = static_cast<T>(once_ | mask);
  }
  constexpr T Once() const { return static_cast<T>(once_ & ~more_); }
  constexpr T Any() const { return once_; }

 private:
  T once_ = 0;
  T more_ = 0;
};

static_assert(ClearLowestBit(0b1100u) == 0b1000u && ClearLowestBit(std::uint16_t{0}) == 0);
static_assert(HasSeveralBits(0b101u) && !HasSeveralBits(0b100u) && !HasSeveralBits(0u));
static_assert(LowestBit(0b1100u) == 0b100u && LowestBit(std::uint16_t{0}) == 0);
static_assert(HasOneBit(0b100u) && !HasOneBit(0u) && !HasOneBit(0b110u));
static_assert(CountBits(0xFFFF) == 16 && CountBits(0x8001) == 2 && CountBits(0) == 0);
static_assert([] {
  int sum = 0;
  for (int i : BitIndexes(std::uint16_t{0b1000'0000'0010'0101}))
    sum = sum * 16 + i;
  return sum == ((0 * 16 + 2) * 16 + 5) * 16 + 15;
}());
static_assert([] {
  SeenOnce<std::uint16_t> seen;
  seen.Add(0b0011);
  seen.Add(0b0110);
  return seen.Once() == 0b0101 && seen.Any() == 0b0111;
}());

}  // namespace vadivu
