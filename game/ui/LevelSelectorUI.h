#pragma once
// The level selector: the scrolling grid of every main level, opened from the
// home screen or a finished level. See SelectorScreen for what it shares with
// the special selector.
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "game/core/GameData.h"
#include "game/ui/LevelItem.h"
#include "game/ui/SelectorScreen.h"

namespace game {

class LevelSelectorUI : public SelectorScreen {
  RUBOUT_COMPONENT(LevelSelectorUI)
 public:
  std::vector<engine::Ref<LevelItem>> listLevels;  // in level order

  void SetUp() override;
  void Refresh() override;

 protected:
  NativeAdSlot AdSlot() const override { return NativeAdSlot::LevelSelector; }
  bool HasCells() const override { return !listLevels.empty(); }
  int CurrentLevel(const GameData& data) const override { return data.LevelIndex; }
  int LevelCount() const override;
};

}  // namespace game
