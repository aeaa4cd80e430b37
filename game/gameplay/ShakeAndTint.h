#pragma once
// A short "not there!" on a figure: it shakes from side to side while it
// flushes with a tint, then stands and looks as it did. Authored on a fail
// area, with the figure it belongs to; GamePlayController plays it on every
// fail area whose rubbing voided the stroke. Playing it again while it runs
// starts it over from where the figure stood.
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TweenHandle.h"

namespace game {

class ShakeAndTint : public engine::Component {
  RUBOUT_COMPONENT(ShakeAndTint)

 public:
  engine::Ref<engine::SceneObject> figure;  // what shakes and flushes; this object when empty
  engine::Color tint{1, 0.55f, 0.55f, 1};   // multiplies the figure's colours at the height of the flush
  float seconds = 0.45f;
  float distance = 0.12f;  // world units to each side
  int swings = 3;          // side to side and back

  void Fields(engine::FieldVisitor& v) override;

  void Play();
  bool IsPlaying() const { return playing.IsActive(); }

 private:
  engine::SceneObject& Target();
  void Apply(float t);
  void Restore();

  struct Tinted {
    engine::Ref<engine::Component> Part;
    engine::Color Rest;
  };
  engine::TweenHandle playing;
  engine::Vec3 restPosition;
  std::vector<Tinted> tinted;
};

}  // namespace game
