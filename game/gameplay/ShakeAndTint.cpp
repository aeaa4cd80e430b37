/*
 * Plays a brief shake and colour flush on a figure and then puts it back. Play records the rest
 * position and colours, a tween feeds Apply with t from 0 to 1, and Restore writes the recorded
 * values back on completion or before a restart.
 */
#include "game/gameplay/ShakeAndTint.h"

#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Tintable.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

void ShakeAndTint::Fields(engine::FieldVisitor& v) {
  Component::Fields(v);
  v.Field("figure", figure);
  v.Field("tint", tint);
  v.Field("seconds", seconds);
  v.Field("distance", distance);
  v.Field("swings", swings);
}

engine::SceneObject& ShakeAndTint::Target() { return figure ? *figure : GetSceneObject(); }

void ShakeAndTint::Play() {
  // Restoring comes before the capture below; otherwise a restart in mid-swing would record the
  // displaced position and tinted colours as the rest state.
  if (IsPlaying()) {
    playing.Kill();
    Restore();
  }
  engine::SceneObject& target = Target();
  restPosition = target.GetTransform().LocalPosition;
  tinted.clear();
  for (engine::Component* part : target.GetComponentsInChildren<engine::Component>(true)) {
    auto* tintable = dynamic_cast<engine::Tintable*>(part);
    if (tintable && !dynamic_cast<engine::CanvasGroup*>(part)) tinted.push_back({part, tintable->GetColor()});
  }
  const engine::Ref<ShakeAndTint> self(this);
  playing = engine::Tween::Value(target, 0.0f, 1.0f, seconds, [self](float t) {
              if (self) self->Apply(t);
            }).OnComplete([self] {
    if (self) self->Restore();
  });
}

void ShakeAndTint::Apply(float t) {
  // The swing dies away towards the end; the flush rises and falls once.
  const float offset = distance * std::sin(t * static_cast<float>(swings) * 2 * engine::Pi) * (1 - t);
  // With 3 swings and a distance of 0.12, t = 1/12 puts the sine at its first peak, so the offset
  // is 0.12 * 11/12 = 0.11.
  engine::SceneObject& target = Target();
  target.GetTransform().LocalPosition = restPosition + engine::Vec3{offset, 0, 0};
  const float flush = std::sin(t * engine::Pi);
  for (const Tinted& part : tinted)
    if (auto* tintable = dynamic_cast<engine::Tintable*>(part.Part.Get())) {
      // Multiplies each rest channel by the tint, so a green of 0.8 under 0.55 peaks at 0.44 when
      // t is 0.5. Alpha stays at rest.
      const engine::Color full{part.Rest.R * tint.R, part.Rest.G * tint.G, part.Rest.B * tint.B, part.Rest.A};
      tintable->SetColor(engine::Lerp(part.Rest, full, flush));
    }
}

void ShakeAndTint::Restore() {
  Target().GetTransform().LocalPosition = restPosition;
  for (const Tinted& part : tinted)
    if (auto* tintable = dynamic_cast<engine::Tintable*>(part.Part.Get())) tintable->SetColor(part.Rest);
}

}  // namespace game
