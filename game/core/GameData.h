#pragma once
// The player's progress, saved as one JSON document (DataController). The
// fields are the document's members, in this order; a member absent from a
// stored document leaves the field at its default, an absent list reads empty.
#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Fields.h"

namespace game {

struct GameData {
  // The highest main level number the game counts to: a bound on what a stored
  // number can make the game allocate or walk over (levels wrap at the authored count).
  static constexpr int MaxLevel = 100000;
  // The level number after `level`, never beyond MaxLevel.
  static int LevelAfter(int level) { return level < MaxLevel ? level + 1 : MaxLevel; }
  // A coin balance plus `amount`, held within the int range instead of wrapping.
  static int AddCoins(int balance, int amount) {
    const long long sum = static_cast<long long>(balance) + amount;
    return static_cast<int>(
        std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  }

  int ChestKey = 0;
  int Coin = 0;
  int BestScore = 0;
  int LevelCycleCount = 0;
  // The main level the player continues with (raised to 1 at start).
  int LevelIndex = 0;
  // Main levels finished (won for the first time, or skipped); may repeat.
  std::vector<int> Levels;
  int SkinID = 0;
  int WeaponID = 0;
  int LastUnlockItemByLevel = -1;
  // Owned skins, in the order they were claimed.
  std::vector<int> SkinIDs;
  // Unlock progress by skin ID.
  std::vector<int> SkinUnlockProgress;
  std::vector<int> WeaponIDs;
  std::vector<int> WeaponUnlockProgress;
  // The item shown in each decoration slot of the collection room.
  std::vector<int> DecoItemInUseIDs;
  // Unlocked items of each decoration slot: IDs in decimal joined by ",",
  // in unlock order, starting with "0".
  std::vector<std::string> DecoItemIDs;
  // Special levels won and left through the result screen.
  std::vector<int> ListLevelSpecialPlayed;

  // A new game's record for a catalogue of this many skins, weapons and
  // decoration slots.
  static GameData NewGame(size_t skinCount, size_t weaponCount, size_t decoSlotCount);
  // How many main levels the player has got past (won, or skipped): the
  // different numbers in Levels, level 1 only once a win has listed it again
  // (a new game lists it before it is played).
  int FinishedLevelCount() const;

  void Fields(engine::FieldVisitor& v) {
    v.Field("ChestKey", ChestKey);
    v.Field("Coin", Coin);
    v.Field("BestScore", BestScore);
    v.Field("LevelCycleCount", LevelCycleCount);
    v.Field("LevelIndex", LevelIndex);
    v.Field("Levels", Levels);
    v.Field("SkinID", SkinID);
    v.Field("WeaponID", WeaponID);
    v.Field("LastUnlockItemByLevel", LastUnlockItemByLevel);
    v.Field("SkinIDs", SkinIDs);
    v.Field("SkinUnlockProgress", SkinUnlockProgress);
    v.Field("WeaponIDs", WeaponIDs);
    v.Field("WeaponUnlockProgress", WeaponUnlockProgress);
    v.Field("DecoItemInUseIDs", DecoItemInUseIDs);
    v.Field("DecoItemIDs", DecoItemIDs);
    v.Field("ListLevelSpecialPlayed", ListLevelSpecialPlayed);
  }
};

}  // namespace game
