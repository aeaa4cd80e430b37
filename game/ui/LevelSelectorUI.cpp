/*
 * Asks for one cell per level up to the stage controller's LevelLimit and numbers them from the
 * grid index, so index 0 becomes level 1. Without a stage controller the count is zero.
 */
#include "game/ui/LevelSelectorUI.h"

#include "game/stage/StageController.h"

namespace game {

void LevelSelectorUI::SetUp() {
  const StageController* stage = stageFlow.Get();
  BuildGrid(listLevels, stage ? stage->LevelLimit : 0, "Level_",
            [](LevelItem& item, int index, const engine::AssetRef<engine::Sprite>& picture) {
              item.SetUp(index + 1, picture);
            });
}

void LevelSelectorUI::Refresh() { RefreshAll(listLevels); }

int LevelSelectorUI::LevelCount() const {
  const StageController* stage = stageFlow.Get();
  return stage ? stage->LevelLimit : 0;
}

}  // namespace game
