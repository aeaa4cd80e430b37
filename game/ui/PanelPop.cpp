/*
 * Runs a panel's scale and fade as separate tweens side by side, and hangs what must wait for
 * them, such as enabling touches or the panel's own closing, on a tween's completion. Out falls
 * back on a timer when there is no group to fade.
 */
#include "game/ui/PanelPop.h"

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/ui/CanvasGroups.h"

namespace game {
namespace {

// Holds a reference that is tested when the tween ends, since the group may be gone by then.
std::function<void()> TouchesOn(engine::CanvasGroup& group) {
  const engine::Ref<engine::CanvasGroup> weak = group;
  return [weak] {
    if (weak) SetTouches(*weak, true);
  };
}

}  // namespace

void PanelPop::In(engine::CanvasGroup* group, engine::SceneObject* content) const {
  if (group && Touches == PanelTouches::AtOnce) SetTouches(*group, true);
  if (content) {
    engine::Transform& transform = content->GetTransform();
    // The small scale is set at once, so the content does not appear at full size before the
    // tween's first step.
    transform.LocalScale = engine::Vec3::One() * PopFrom;
    const engine::TweenHandle pop =
        engine::Tween::Scale(transform, engine::Vec3::One(), PopSeconds).SetUnscaled(Unscaled);
    if (group && Touches == PanelTouches::AfterPop) pop.OnComplete(TouchesOn(*group));
  }
  if (group) {
    const engine::TweenHandle fade = engine::Tween::Fade(*group, 1, FadeInSeconds).SetUnscaled(Unscaled);
    if (Touches == PanelTouches::AfterFade) fade.OnComplete(TouchesOn(*group));
  }
}

void PanelPop::Out(engine::CanvasGroup* group, engine::SceneObject* content, engine::SceneObject& owner,
                   std::function<void()> done, float delay) const {
  if (content && ShrinksOnClose)
    engine::Tween::Scale(content->GetTransform(), engine::Vec3::One() * PopFrom, PopSeconds)
        .SetDelay(delay)
        .SetUnscaled(Unscaled);
  if (!group) {
    // Stands in for the fade's length: with no delay and the default FadeOutSeconds, `done` runs
    // after 0.2 s.
    if (done) engine::Tween::DelayedCall(delay + FadeOutSeconds, std::move(done), &owner).SetUnscaled(Unscaled);
    return;
  }
  // Touches go off before any delay has passed, so the panel cannot be pressed while it waits to
  // fade.
  if (!TouchesWhileClosing) SetTouches(*group, false);
  const engine::TweenHandle fade = engine::Tween::Fade(*group, 0, FadeOutSeconds).SetDelay(delay).SetUnscaled(Unscaled);
  if (done) fade.OnComplete(std::move(done));
}

}  // namespace game
