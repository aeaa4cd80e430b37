#pragma once
// The special selector: the scrolling grid of every special level, opened
// through the stage flow. Special level n unlocks at main level 3 n. Works as
// the main selector (SelectorScreen); its back button plays the current main
// level.
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "game/core/GameData.h"
#include "game/ui/LevelSpecialItem.h"
#include "game/ui/SelectorScreen.h"

namespace game {

class LevelSpecialSelectorUI : public SelectorScreen {
  RUBOUT_COMPONENT(LevelSpecialSelectorUI)
 public:
  static constexpr int UnlockStep = 3;

  std::vector<engine::Ref<LevelSpecialItem>> listLevels;  // in level order
  int countLevelUnlock = 0;                               // the running unlock level while the grid is built

  void SetUp() override;
  void Refresh() override;
  // Bound to the selector's back button: closes it and plays the current main level.
  void GetBackToGameScene();

 protected:
  NativeAdSlot AdSlot() const override { return NativeAdSlot::SpecialSelector; }
  bool HasCells() const override { return !listLevels.empty(); }
  void OnShown() override;
  // The newest special level the player's main level has unlocked: the grid scrolls by its row, as the main
  // selector does by the current level's (the main level's row would say nothing about this grid).
  int CurrentLevel(const GameData& data) const override;
  int LevelCount() const override;
};

}  // namespace game
