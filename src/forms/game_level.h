// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The level of the game on the grid: the level a puzzle was handed out or graded at, or none.
// The level label ("Level : Easy") is made from it and read back only at the edge of the resume
// file, where a label that names no level is kept as it was written.
#include <optional>
#include <string>
#include <string_view>

#include "core/levels.h"

namespace vadivu {

struct GameLevel {
  std::optional<Level> level;
  // A label of a kept game that names no level, shown as it was; empty otherwise.
  std::string otherLabel;

  // "Level : Easy"; "Level : " without a level.
  std::string Label() const;
  // The level a label names; any other label is kept as it is.
  static GameLevel FromLabel(std::string_view label);

  friend bool operator==(const GameLevel&, const GameLevel&) = default;
};

}  // namespace vadivu
