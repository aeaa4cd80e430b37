/*
 * Polls the stage each frame and, on the first frame that finds the level over, schedules a single
 * delayed turn. Start resolves both collaborators, Update fixes the outcome, and Rotate applies it
 * when the delay ends.
 */
#include "game/gameplay/SetRotateEnd.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"
#include "game/core/StageLinks.h"
#include "game/gameplay/GamePlayController.h"

namespace game {

void SetRotateEnd::Fields(engine::FieldVisitor& v) {
  Component::Fields(v);
  v.Field("isDone", isDone);
  v.Field("delayTime", delayTime);
  v.Field("rotateToY", rotateToY);
  v.Field("rotateToY_Lose", rotateToY_Lose);
  v.Field("isZ", isZ);
  v.Field("rotateToZ", rotateToZ);
  v.Field("timeToZ", timeToZ);
}

void SetRotateEnd::Start() {
  stage.Resolve();
  rules.Resolve();
}

void SetRotateEnd::Update() {
  const StageFlow* flow = stage.Get();
  if (!flow || !flow->IsLevelOver() || isDone) return;
  // Set before scheduling, so later frames return early and the turn is scheduled once.
  isDone = true;
  GamePlayController* play = rules.Get();
  // Without a controller this is false, which selects the loss turn.
  const bool win = play && play->isWin;
  engine::Ref<SetRotateEnd> self(this);
  engine::Tween::DelayedCall(
      delayTime,
      [self, win] {
        if (self) self->Rotate(win);
      },
      &GetSceneObject());
}

// The turns set the whole world rotation: the named axis to its angle, the
// other two to 0.
void SetRotateEnd::Rotate(bool win) {
  engine::Transform& t = GetTransform();
  // A win is tested first, so isZ matters only at a loss.
  if (win) t.SetEulerAngles({0, rotateToY, 0});
  else if (isZ) engine::Tween::Rotate(t, {0, 0, rotateToZ}, timeToZ);
  else t.SetEulerAngles({0, rotateToY_Lose, 0});
}

}  // namespace game
