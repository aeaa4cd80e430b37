/*
 * Watches for the end of the level, then plays the figure's ending as a chain of animations. The
 * update schedules one delayed call, which picks the win or lose chain, and from there each
 * animation's end handler starts the next. The secondary chain is started from outside through its
 * own method and does not touch isDone. All chains play on the same spineAnim, and without one
 * they do nothing.
 */
#include "game/gameplay/SetAnimEnd.h"

#include "engine/tween/Tween.h"
#include "game/core/StageLinks.h"
#include "game/gameplay/GamePlayController.h"
#include "game/gameplay/SpineAnimController.h"

namespace game {

const engine::SkeletonAnimation* SetAnimEnd::Figure() const { return spineAnim ? spineAnim->GetSkeleton() : nullptr; }

namespace {

void SetActiveAll(const SetAnimEnd::ObjectList& objects, bool active) {
  for (const auto& o : objects)
    if (o) o->SetActive(active);
}

}  // namespace

void SetAnimEnd::Fields(engine::FieldVisitor& v) {
  Component::Fields(v);
  v.Field("spineAnim", spineAnim);
  v.Field("isLoopAnimWin", isLoopAnimWin);
  v.Field("animWin", animWin);
  v.Field("animEnd", animEnd);
  v.Field("animFinal", animFinal);
  v.Field("animLose", animLose);
  v.Field("animEndLose", animEndLose);
  v.Field("animEndLose2", animEndLose2);
  v.Field("animSecondary", animSecondary);
  v.Field("animSecondaryEnd", animSecondaryEnd);
  v.Field("isDone", isDone);
  v.Field("delayTime", delayTime);
  v.Field("listEnableBefore_whenrunSecondaryAnim", listEnableBefore_whenrunSecondaryAnim);
  v.Field("listDisableBefore_whenrunSecondaryAnim", listDisableBefore_whenrunSecondaryAnim);
  v.Field("listEnableAfter_whenrunSecondaryAnim", listEnableAfter_whenrunSecondaryAnim);
  v.Field("listDisableAfter_whenrunSecondaryAnim", listDisableAfter_whenrunSecondaryAnim);
}

void SetAnimEnd::Start() {
  stage.Resolve();
  rules.Resolve();
}

void SetAnimEnd::Update() {
  const StageFlow* flow = stage.Get();
  // A missing stage flow counts as a level still running.
  if (!flow || !flow->IsLevelOver() || isDone) return;
  // Set when the call is scheduled, not when it runs; otherwise every frame of the delay would
  // schedule another ending. A figure whose isDone is already true at the start plays none.
  isDone = true;
  engine::Ref<SetAnimEnd> self(this);
  engine::Tween::DelayedCall(
      delayTime,
      [self] {
        if (self) self->RunAnim();
      },
      &GetSceneObject());
}

void SetAnimEnd::RunAnim() {
  // The outcome is read after the delay, so a win recorded during the wait still counts. Without a
  // controller the lose chain plays.
  const GamePlayController* play = rules.Get();
  if (play && play->isWin) RunWin();
  else RunLose();
}

// Each step of a chain starts the next when its animation first ends; the
// handlers hold a weak reference, so a figure outliving its ending is safe.
void SetAnimEnd::RunWin() {
  if (!spineAnim) return;
  engine::Ref<SetAnimEnd> self(this);
  spineAnim->PlayAnim(animWin, isLoopAnimWin, false, 0, [self](engine::TrackEntry&) {
    // Both references are tested again in each handler, since either may have gone while the
    // animation ran.
    if (!self || !self->spineAnim) return;
    self->spineAnim->PlayAnim(self->animEnd, true, false, 0, [self](engine::TrackEntry&) {
      if (!self || !self->spineAnim || self->animFinal.empty()) return;  // animEnd keeps looping
      self->spineAnim->PlayAnim(self->animFinal, true);
    });
  });
}

void SetAnimEnd::RunLose() {
  if (animLose.empty() || !spineAnim) return;
  // Decided once when the chain starts, so changing animEndLose2 during animLose does not alter
  // the number of steps.
  const bool twoSteps = !animEndLose2.empty();
  engine::Ref<SetAnimEnd> self(this);
  spineAnim->PlayAnim(animLose, false, false, 0, [self, twoSteps](engine::TrackEntry&) {
    if (!self || !self->spineAnim) return;
    if (!twoSteps) {
      self->spineAnim->PlayAnim(self->animEndLose, true);
      return;
    }
    self->spineAnim->PlayAnim(self->animEndLose, false, false, 0, [self](engine::TrackEntry&) {
      if (self && self->spineAnim) self->spineAnim->PlayAnim(self->animEndLose2, true);
    });
  });
}

void SetAnimEnd::RunSecndaryAnim() {
  // Both names are needed: with either one empty, the object lists stay untouched as well.
  if (animSecondary.empty() || animSecondaryEnd.empty() || !spineAnim) return;
  // Disabling comes before enabling, so an object in both lists ends up active. The pair after the
  // animation keeps the same order.
  SetActiveAll(listDisableBefore_whenrunSecondaryAnim, false);
  SetActiveAll(listEnableBefore_whenrunSecondaryAnim, true);
  engine::Ref<SetAnimEnd> self(this);
  spineAnim->PlayAnim(animSecondary, false, false, 0, [self](engine::TrackEntry&) {
    if (!self) return;
    SetActiveAll(self->listDisableAfter_whenrunSecondaryAnim, false);
    SetActiveAll(self->listEnableAfter_whenrunSecondaryAnim, true);
    // The lists above are switched even if the figure's controller is gone by now; only the
    // looping animation needs it.
    if (self->spineAnim) self->spineAnim->PlayAnim(self->animSecondaryEnd, true);
  });
}

}  // namespace game
