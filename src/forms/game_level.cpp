// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/game_level.h"

#include "forms/player_texts.h"

namespace vadivu {

// Turns a level into its label and back: FromLabel keeps a label that names no level whole, so
// Label can return it unchanged, while the bare prefix stands for no level at all.
std::string GameLevel::Label() const {
  if (level) return std::string(kLevelLabelPrefix) + LevelName(*level);
  return otherLabel.empty() ? std::string(kLevelLabelPrefix) : otherLabel;
}

GameLevel GameLevel::FromLabel(std::string_view label) {
  if (label == kLevelLabelPrefix) return {};
  if (label.starts_with(kLevelLabelPrefix)) {
    const std::string_view name = label.substr(kLevelLabelPrefix.size());
    for (const Level candidate : kLevels) {
      if (kLevelNames[LevelIndex(candidate)] == name) return {candidate, ""};
    }
  }
  return {std::nullopt, std::string(label)};
}

}  // namespace vadivu
