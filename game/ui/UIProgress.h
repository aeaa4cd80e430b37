#pragma once
// A fill bar with an optional percentage text and optional star marks; the
// start-up scene's loading bar. This is the bar's logic: the fill image draws it.
#include <functional>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class UIProgress : public engine::Component {
  RUBOUT_COMPONENT(UIProgress)

 public:
  engine::Ref<engine::Image> fill;                          // drawn by its fill amount, 0 to 1
  engine::Ref<engine::Text> txtPercent;                     // may be absent
  std::vector<engine::Ref<engine::SceneObject>> starsPass;  // may be empty

  void Fields(engine::FieldVisitor& v) override {
    v.Field("fill", fill);
    v.Field("txtPercent", txtPercent);
    v.Field("starsPass", starsPass);
  }

  // With a duration, fills linearly from the current amount to `amount` over
  // `duration` seconds of game time, showing the percentage on the way, and
  // then runs `callback`; without one, sets the amount at once (no text, no
  // callback). Either way the first `starPass` stars show and the rest hide.
  // A new call replaces a fill still running.
  void SetProgress(float amount, int starPass, float duration, std::function<void()> callback);

  // The bar's fill amount, 0 to 1 (kept here too when there is no fill image).
  float FillAmount() const { return fill ? fill->FillAmount : fillAmount; }

 private:
  void SetFill(float value);

  float fillAmount = 0;
  engine::TweenHandle progressTween;
};

}  // namespace game
