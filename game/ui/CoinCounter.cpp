/*
 * Runs two tweens on a coin label's object: a pulse in scale, and a progress value that
 * CountBetween turns into the number shown.
 */
#include "game/ui/CoinCounter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"

namespace game {

namespace {

constexpr float CoinPulseScale = 1.5f;
constexpr float CoinPulseUp = 0.05f;
constexpr float CoinPulseDown = 0.25f;

}  // namespace

void AnimateCoinLabel(engine::Text& label, int previousValue, int value, float duration,
                      std::function<void()> callback) {
  engine::SceneObject& object = label.GetSceneObject();
  // This has to come before the new tweens are started, or it would cancel them too.
  engine::Tween::Kill(object);
  engine::Transform& t = object.GetTransform();
  engine::Ref<engine::SceneObject> weak = object;
  engine::Tween::Scale(t, engine::Vec3::One() * CoinPulseScale, CoinPulseUp).OnComplete([weak] {
    if (weak) engine::Tween::Scale(weak->GetTransform(), engine::Vec3::One(), CoinPulseDown);
  });
  engine::Ref<engine::Text> text = label;
  engine::Tween::Value(object, 0.0f, 1.0f, duration, [text, previousValue, value](float progress) {
    if (text) text->SetText(std::to_string(CountBetween(previousValue, value, progress)));
  }).OnComplete([callback = std::move(callback)] {
    if (callback) callback();
  });
}

int CountBetween(int from, int to, float progress) {
  // Widened before subtracting, as the distance between two ints can exceed the int range. From
  // 100 to 50 at progress 0.25, -12.5 rounds away from zero to -13, which gives 87.
  const long long span = static_cast<long long>(to) - from;
  return static_cast<int>(from + std::llround(static_cast<double>(span) * std::clamp(progress, 0.0f, 1.0f)));
}

}  // namespace game
