/*
 * Builds and reads a progress record under one convention: a new record lists level 1 before it is
 * played.
 */
#include "game/core/GameData.h"

#include <algorithm>

namespace game {

GameData GameData::NewGame(size_t skinCount, size_t weaponCount, size_t decoSlotCount) {
  GameData data;
  data.Levels = {1};
  data.SkinIDs = {0};
  data.SkinUnlockProgress.assign(skinCount, 0);
  data.WeaponUnlockProgress.assign(weaponCount, 0);
  data.DecoItemInUseIDs.assign(decoSlotCount, 0);
  data.DecoItemIDs.assign(decoSlotCount, "0");
  return data;
}

int GameData::FinishedLevelCount() const {
  std::vector<int> levels = Levels;
  // Counted before the duplicates go, since a won level 1 shows only as a repeat: {1} gives 0, {1,
  // 1, 2, 2} gives 2.
  const bool levelOneWon = std::count(levels.begin(), levels.end(), 1) > 1;
  std::sort(levels.begin(), levels.end());
  levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
  const long listed = std::count_if(levels.begin(), levels.end(), [](int level) { return level != 1; });
  return static_cast<int>(listed) + (levelOneWon ? 1 : 0);
}

}  // namespace game
