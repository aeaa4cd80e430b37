/*
 * Blinks the object it sits on until the pointer is first pressed. SetAnimHint fades out, then in,
 * and calls itself again when the second fade completes, so one blink takes a second.
 */
#include "game/gameplay/Hint.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Tintable.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"

namespace game {

namespace {

constexpr float HalfBlinkSeconds = 0.5f;

// The first tintable component (sprite, image, text) of the object.
engine::Tintable* FirstTintable(const engine::SceneObject& object) {
  for (size_t i = 0; i < object.ComponentCount(); ++i)
    if (auto* tint = dynamic_cast<engine::Tintable*>(&object.GetComponentAt(i))) return tint;
  return nullptr;
}

}  // namespace

void Hint::Fields(engine::FieldVisitor& v) {
  Component::Fields(v);
  v.Field("isStop", isStop);
}

void Hint::Start() { SetAnimHint(); }

void Hint::Update() {
  if (engine::Input::GetPointerDown()) isStop = true;
}

void Hint::SetAnimHint() {
  // The flag is read only between blinks, so a press lets the current one finish at full alpha.
  if (isStop) return;
  engine::Tintable* tint = FirstTintable(GetSceneObject());
  if (!tint) {
    engine::Log::Warning("Hint: '" + GetSceneObject().Path() + "' has nothing to fade");
    return;
  }
  // The callbacks run later, when the hint may be gone, so they test this reference before going
  // on.
  engine::Ref<Hint> self(this);
  engine::Tween::Fade(*tint, 0, HalfBlinkSeconds).OnComplete([self, tint] {
    if (!self) return;
    engine::Tween::Fade(*tint, 1, HalfBlinkSeconds).OnComplete([self] {
      if (self) self->SetAnimHint();
    });
  });
}

}  // namespace game
