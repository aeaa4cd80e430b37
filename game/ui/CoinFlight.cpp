/*
 * Sends copies of a coin from its own place to a target's. Both ends are worked out once, in the
 * layer's coordinates, so a target that moves later is not followed. Each copy has its own tween
 * and is destroyed when that tween completes, so the call returns at once and leaves the caller
 * nothing to remove.
 */
#include "game/ui/CoinFlight.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/World.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

namespace game {

namespace {

constexpr float FlightSeconds = 0.5f;
constexpr float SecondsBetweenCoins = 0.06f;

// Where the centre of `object` lies in the rectangle of `layer`, relative to the layer's centre.
engine::Vec2 CentreIn(const engine::SceneObject& object, const engine::UiFrame& layer) {
  const engine::Vec2 screen = engine::ScreenSize();
  const engine::Rect r = engine::FrameOf(object, screen).ScreenRect();
  // Going through the screen lets the coin and the target sit under different parents and still be
  // measured in one space.
  const engine::Vec2 local = layer.ToLocal({r.X + r.Width / 2, r.Y + r.Height / 2});
  // In a layer with Local.X 0 and width 800 the centre is at 400, so a local x of 500 becomes 100.
  return {local.X - (layer.Local.X + layer.Local.Width / 2), local.Y - (layer.Local.Y + layer.Local.Height / 2)};
}

}  // namespace

float FlyCoins(engine::SceneObject& coin, const engine::SceneObject& target, engine::SceneObject& layer, int count,
               float delay) {
  const engine::UiFrame frame = engine::FrameOf(layer, engine::ScreenSize());
  const engine::Vec2 from = CentreIn(coin, frame), to = CentreIn(target, frame);
  const engine::Rect coinSize = engine::FrameOf(coin, engine::ScreenSize()).Local;
  for (int i = 0; i < count; ++i) {
    engine::SceneObject& copy = engine::Instantiate(coin, &layer);
    copy.Name = "FlyingCoin";
    copy.GetTransform().LocalPosition = {};
    engine::RectTransform* rect = copy.GetComponent<engine::RectTransform>();
    if (!rect) rect = &copy.AddComponent<engine::RectTransform>();
    // Anchored at the layer's centre, where the positions above are measured from.
    rect->AnchorMin = rect->AnchorMax = rect->Pivot = {0.5f, 0.5f};
    // With both anchors at one point SizeDelta is the whole size, so the coin's measured size is
    // written whatever anchors the original had.
    rect->SizeDelta = {coinSize.Width, coinSize.Height};
    rect->AnchoredPosition = from;
    engine::Ref<engine::RectTransform> moving = rect;
    engine::Ref<engine::SceneObject> flying = copy;
    engine::Tween::Value(copy, engine::Vec3{from.X, from.Y, 0}, engine::Vec3{to.X, to.Y, 0}, FlightSeconds,
                         [moving](engine::Vec3 at) {
                           if (moving) moving->AnchoredPosition = {at.X, at.Y};
                         })
        .SetEase(engine::Ease::InOutQuad)
        .SetDelay(delay + i * SecondsBetweenCoins)
        .OnComplete([flying] {
          if (flying) engine::Destroy(*flying);
        });
  }
  // A delay of 0.2 returns 0.7 whatever the count; coin i lands i times 0.06 seconds after that.
  return delay + FlightSeconds;
}

}  // namespace game
