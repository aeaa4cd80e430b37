/*
 * Turns a drag into brush stamps and a release into a verdict on the level. Update finds the
 * painter, Stroke fills the way from lastPoint to the new point with PaintAt calls, and Judge
 * reads the skins once the pointer is up. The skins, the brush and isPaintingValid belong to the
 * shared SkinPainterController, which uses that flag for its dust effect; stroking and lastPoint
 * are this class's own memory of the drag.
 */
#include "game/stage/PaintingLevel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/core/Singleton.h"
#include "game/core/StageLinks.h"
#include "game/gameplay/GamePlayController.h"
#include "game/stage/SkinPainterController.h"

namespace game {

void PaintingLevel::Fields(engine::FieldVisitor& v) {
  Component::Fields(v);
  v.Field("stampSpacing", stampSpacing);
  v.Field("gamePlay", gamePlay);
}

void PaintingLevel::Start() {
  skinPainter.Resolve();
  if (!gamePlay) gamePlay = GetSceneObject().GetComponent<GamePlayController>();
}

// Looks past an unfinished right skin, because a later skin that had to stay unpainted can still
// turn the result into a loss. An empty list gives 0, so a level without skins cannot be won here.
int PaintingLevel::Judge(const SkinPainterController& painter) {
  bool all = !painter.paintingSkins.empty();
  for (const auto& skin : painter.paintingSkins) {
    if (!skin) continue;
    if (skin->IsComplete()) continue;
    all = false;
    if (!skin->IsRightSkin) return -1;  // painted what had to stay unpainted
  }
  return all ? 1 : 0;
}

engine::Vec2 PaintingLevel::SkinPixel(const StencilSkin& skin, engine::Vec3 world) {
  // The skin's local space takes out its position, rotation and scale: local (0.5, -0.25) at 100
  // pixels per unit becomes pixel (50, -25).
  const engine::Vec3 local = skin.GetTransform().InverseTransformPoint(world);
  const engine::Sprite* shown = skin.SpriteRenderer ? skin.SpriteRenderer->GetSprite().get() : nullptr;
  const float perUnit = shown ? shown->PixelsPerUnit() : engine::Sprite::DefaultPixelsPerUnit;
  return local.XY() * perUnit;
}

bool PaintingLevel::PaintAt(SkinPainterController& painter, engine::Vec3 world) {
  bool touched = false;
  const engine::Texture* brush = painter.BrushTexture();
  for (const auto& skin : painter.paintingSkins)
    if (skin && skin->Paint(SkinPixel(*skin, world), skin->mode, painter.brushSize, brush)) touched = true;
  return touched;
}

bool PaintingLevel::BrushPoint(const SkinPainterController& painter, engine::Vec3& world) const {
  if (painter.cursor && painter.cursor->Pointer) {
    world = painter.cursor->Pointer->GetTransform().Position();
    return true;
  }
  const StageCamera* cameras = rig.Get();
  engine::Camera* camera = cameras ? cameras->LevelCamera() : nullptr;
  if (!camera) return false;
  const engine::Vec2 screen = engine::Input::PointerPosition();
  world = camera->ScreenToWorldPoint({screen.X, screen.Y, 0});
  return true;
}

void PaintingLevel::Stroke(SkinPainterController& painter) {
  engine::Vec3 point;
  if (!BrushPoint(painter, point)) return;
  point.Z = 0;
  if (!stroking) {
    stroking = true;
    lastPoint = point;
    painter.isPaintingValid = PaintAt(painter, point);
    return;
  }
  // Steps a share of the brush apart, so a fast drag leaves no gaps.
  const float perUnit = painter.unitsToPixels > 0 ? painter.unitsToPixels : engine::Sprite::DefaultPixelsPerUnit;
  const float brushPixels =
      static_cast<float>(painter.BrushTexture() ? painter.BrushTexture()->Width() : painter.brushSize);
  // A 64-pixel brush at spacing 0.25 steps 16 pixels, or 0.16 units at 100 pixels per unit, so a
  // drag of 1 unit takes ceil(6.25) = 7 stamps. The floor of one pixel keeps the division below
  // from meeting a zero step.
  const float step = std::max(1.0f, brushPixels * stampSpacing) / perUnit;
  const float length = engine::Distance(point, lastPoint);
  // A resting finger still makes one stamp, and 256 caps the work of one frame; on a longer drag
  // the stamps lie further apart.
  const int steps = std::clamp(static_cast<int>(std::ceil(length / step)), 1, 256);
  bool touched = false;
  for (int i = 1; i <= steps; ++i)
    if (PaintAt(painter, engine::Lerp(lastPoint, point, static_cast<float>(i) / static_cast<float>(steps))))
      touched = true;
  painter.isPaintingValid = touched;
  lastPoint = point;
}

void PaintingLevel::Update() {
  const StageFlow* flow = stage.Get();
  if (flow && flow->IsLevelOver()) return;
  SkinPainterController* painter = skinPainter.Get();
  if (!painter || painter->paintingSkins.empty()) return;
  if (engine::Input::GetGamePointer()) Stroke(*painter);
  if (!engine::Input::GetGamePointerUp()) return;
  // Ends the drag before the checks below can return, so the next press begins at its own point
  // and draws no line from here.
  stroking = false;
  if (GamePlayController::IsOverButtons() || !gamePlay || gamePlay->isDone) return;
  const int verdict = Judge(*painter);
  if (verdict > 0) {
    for (const auto& skin : painter->paintingSkins)
      if (skin && skin->IsRightSkin) skin->CompletePainting();
    gamePlay->Win();
  } else if (verdict < 0) {
    gamePlay->Lose();
  }
}

}  // namespace game
