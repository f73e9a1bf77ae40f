// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's one source of random numbers. Rnd() is uniform in [0, 1): one 32-bit draw of
// std::mt19937 divided by 2^32. Every algorithm draws in exactly the order it states, so a
// seed reproduces a whole run.
#include <cstdint>
#include <random>

namespace vadivu {

class RandomSource {
 public:
  RandomSource() : engine_(std::random_device{}()) {}
  explicit RandomSource(std::uint32_t seed) : engine_(seed) {}

  void Seed(std::uint32_t seed) { engine_.seed(seed); }
  double Rnd() { return static_cast<double>(engine_()) / 4294967296.0; }
  // One draw as a whole number: the seed of a puzzle made on a worker thread.
  std::uint32_t NextSeed() { return static_cast<std::uint32_t>(engine_()); }

 private:
  std::mt19937 engine_;
};

}  // namespace vadivu
