/*
 * Polls the scratch card's progress each frame and switches its own object off at the limit;
 * without a card it does nothing.
 */
#include "game/gameplay/ProgressScratch_Creative.h"

#include "engine/core/SceneObject.h"
#include "engine/scratch/ScratchCard.h"

namespace game {

void ProgressScratch_Creative::Fields(engine::FieldVisitor& v) {
  Component::Fields(v);
  v.Field("scratchCardManager", scratchCardManager);
  v.Field("limit", limit);
}

void ProgressScratch_Creative::Update() {
  if (scratchCardManager && scratchCardManager->Progress() >= limit) GetSceneObject().SetActive(false);
}

}  // namespace game
