/*
 * Hold lists references to the components it disables, and Release walks that list and empties it,
 * so a second Release changes nothing.
 */
#include "game/ui/LevelInputHold.h"

#include "engine/scratch/ScratchCard.h"
#include "game/gameplay/GamePlayController.h"
#include "game/stage/LevelController.h"
#include "game/stage/SingleLevelController.h"

namespace game {

void LevelInputHold::Hold() {
  // Restoring first lets a repeated Hold gather the present level's cards into an empty list.
  Release();
  auto hold = [this](engine::Component& component) {
    // A component that is already off stays out of the list, or Release would switch on something
    // Hold never switched off.
    if (!component.Enabled()) return;
    component.SetEnabled(false);
    held.push_back(&component);
  };
  if (GamePlayController* playing = rules.Get()) hold(*playing);
  LevelController* loader = levels.Get();
  if (SingleLevelController* level = loader ? loader->Level.Get() : nullptr)
    for (engine::ScratchCard* card : level->GetSceneObject().GetComponentsInChildren<engine::ScratchCard>(true))
      hold(*card);
}

void LevelInputHold::Release() {
  for (const auto& component : held)
    if (component) component->SetEnabled(true);
  held.clear();
}

}  // namespace game
