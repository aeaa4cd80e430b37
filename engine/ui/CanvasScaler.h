#pragma once
// Scales a canvas with the screen: the canvas is laid out at its reference
// resolution and stretched to the screen, matching the width (0), the height
// (1) or a blend of both. The blend is taken on a logarithmic scale, so a
// screen twice as wide and half as high evens out at a weight of 0.5.
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class CanvasScaler : public Component {
  RUBOUT_COMPONENT(CanvasScaler)

 public:
  Vec2 ReferenceResolution{1080, 1920};
  float MatchWidthOrHeight = 0;  // 0 = match width, 1 = match height

  void Fields(FieldVisitor& v) override;

  // Screen pixels per canvas unit on a screen of this size.
  float ScaleFactor(Vec2 screenSize) const;
};

}  // namespace engine
