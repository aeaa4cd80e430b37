/*
 * Moves a fill bar by tween or at once, with SetFill keeping fillAmount and the image in step.
 */
#include "game/ui/UIProgress.h"

#include <string>

#include "engine/tween/Tween.h"

namespace game {

void UIProgress::SetFill(float value) {
  fillAmount = value;
  if (fill) fill->FillAmount = value;
}

void UIProgress::SetProgress(float amount, int starPass, float duration, std::function<void()> callback) {
  // Stopped first, or the old tween would keep writing over the new fill.
  progressTween.Kill();
  if (duration > 0) {
    progressTween = engine::Tween::Value(GetSceneObject(), FillAmount(), amount, duration, [this](float value) {
                      SetFill(value);
                      // The cast drops the fraction: 0.999 shows as 99%.
                      if (txtPercent) txtPercent->SetText(std::to_string(static_cast<int>(value * 100)) + "%");
                    }).SetEase(engine::Ease::Linear);
    if (callback) progressTween.OnComplete(std::move(callback));
  } else {
    SetFill(amount);
  }
  // A starPass of 2 shows indexes 0 and 1.
  for (size_t i = 0; i < starsPass.size(); ++i)
    if (engine::SceneObject* star = starsPass[i].Get()) star->SetActive(static_cast<int>(i) < starPass);
}

}  // namespace game
