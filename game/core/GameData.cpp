/*
 * Builds a fresh save whose progress and decoration lists are sized to the catalogue, so item and
 * slot numbers can index them.
 */
#include "game/core/GameData.h"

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

}  // namespace game
