#pragma once
// Scrolls a raw image's texture: on its own at `moveSpeed` (texture widths
// per frame), or against a target object's movement (parallax). The texture
// should hold NumTextures copies of a seamless tile side by side, shown
// 1 - 1 / NumTextures of its width at a time; the scroll then wraps by whole
// tiles and never shows the seam or reads past the texture's edge.
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {
class RawImage;
}

namespace game {

enum class Direction { Horizontal = 0, Vertical = 1 };

// The parallax shared by the scrolling background and the scrolling mesh:
// how far a target moved since last asked, turned into a texture shift.
struct TargetScroll {
  engine::Vec3 lastTargetPos;
  bool isFollowingTarget = false;
  engine::Vec3 targetGap;
  engine::Vec3 moveGap;
  float moveRatio = 0;

  void Begin(engine::Vec3 targetPosition, float ratio);
  // The shift for a target now at `targetPosition`, along the scroll direction.
  engine::Vec3 Advance(engine::Vec3 targetPosition, Direction direction);
};

class ScrollingBg : public engine::Component {
  RUBOUT_COMPONENT(ScrollingBg)

 public:
  float moveSpeed = 128;
  float texLength = 1280;
  float xOffset = 0;
  engine::Ref<engine::RawImage> bg;
  Direction scrollingDirection = Direction::Horizontal;
  engine::Ref<engine::SceneObject> target;
  float targetFollowRatio = 1;
  TargetScroll scroll;
  int NumTextures = 1;

  void Fields(engine::FieldVisitor& v) override;

  // Moves `s` canvas units per fixed step (the texture is texLength units long).
  void SetSpeedByTime(float s);
  void SetNumTextures(int num);

  // The scroll position after adding `step`: kept below one tile (xOffset, or
  // 1 without one) by whole tiles, so the picture never jumps.
  static float Wrap(float x, float tile);

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace game
