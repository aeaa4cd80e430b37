/*
 * Shows the authored image once, at start; with no image set it does nothing, and the state is not
 * checked again later.
 */
#include "game/gameplay/SetBackground.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

namespace game {

void SetBackground::Fields(engine::FieldVisitor& v) {
  Component::Fields(v);
  v.Field("image", image);
}

void SetBackground::Start() {
  if (image && !image->GetSceneObject().ActiveInHierarchy()) image->GetSceneObject().SetActive(true);
}

}  // namespace game
