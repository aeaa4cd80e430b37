/*
 * Prepares a level's skins for painting and keeps the brush cursor under the pointer.
 * SetSkinTargets starts a level by replacing the skin list and working out the picture's pixel
 * scale; Update then moves the cursor and follows press and release. The strokes come from
 * outside: their driver reads paintingSkins, the brush and unitsToPixels, and sets
 * isPaintingValid, which decides here whether the dust effect plays.
 */
#include "game/stage/SkinPainterController.h"

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/core/Singleton.h"
#include "game/core/StageLinks.h"

namespace game {

void SkinPainterController::Fields(engine::FieldVisitor& v) {
  Component::Fields(v);
  v.Field("brushSize", brushSize);
  v.Field("brushSprite", brushSprite);
  v.Field("cursor", cursor);
  v.Field("Mode", Mode);
}

void SkinPainterController::SetSkinTargets(const std::vector<engine::Ref<engine::Component>>& skins) {
  paintingSkins.clear();
  numSkinsComplete = 0;
  // Zero means the scale is unknown, as when the first skin has no renderer or no width;
  // PaintingLevel then falls back to the default pixels per unit.
  pixelWidth = unitsToPixels = 0;
  for (const auto& component : skins)
    if (auto* skin = dynamic_cast<StencilSkin*>(component.Get())) paintingSkins.emplace_back(skin);
  for (const auto& skin : paintingSkins) {
    auto* renderer = skin->GetSceneObject().GetComponent<engine::SpriteRenderer>();
    skin->SetUp(Mode, renderer ? renderer->GetSprite() : nullptr);
  }
  if (paintingSkins.empty()) return;
  StencilSkin& first = *paintingSkins.front();
  if (first.tex) pixelWidth = static_cast<float>(first.tex->Width());
  const float worldWidth = first.SpriteRenderer ? first.SpriteRenderer->WorldBounds().Extents.X * 2 : 0;
  // The bounds already contain the skin's scale, so multiplying by LocalScale.X takes it out
  // again. A 512-pixel texture shown 10.24 units wide at scale 2 gives 512 / 10.24 * 2 = 100
  // pixels per unit.
  if (worldWidth > 0) unitsToPixels = pixelWidth / worldWidth * first.GetTransform().LocalScale.X;
}

void SkinPainterController::SetMode(ToolType type) {
  // Stamp and Erase keep their meaning; the other tools, such as Rotate or Move, all paint in
  // Color mode.
  Mode = type == ToolType::Stamp   ? SkinPaintMode::Stamp
         : type == ToolType::Erase ? SkinPaintMode::Erase
                                   : SkinPaintMode::Color;
}

const engine::Texture* SkinPainterController::BrushTexture() const {
  return brushSprite.Asset ? brushSprite.Asset->GetTexture().get() : nullptr;
}

void SkinPainterController::SetCursorShown(bool shown) {
  // Hides by scaling to zero rather than switching the object off, so it stays active and Update
  // can go on moving it.
  if (cursor) cursor->GetTransform().LocalScale = shown ? engine::Vec3::One() : engine::Vec3{};
}

void SkinPainterController::Start() { SetCursorShown(false); }

void SkinPainterController::Update() {
  const StageFlow* flow = stage.Get();
  if (flow && flow->IsLevelOver()) return;
  if (cursor) {
    engine::Transform& t = cursor->GetTransform();
    lastCursorPos = t.Position();
    const StageCamera* cameras = rig.Get();
    if (engine::Camera* camera = cameras ? cameras->LevelCamera() : nullptr) {
      const engine::Vec2 screen = engine::Input::PointerPosition();
      cursorPos = camera->ScreenToWorldPoint({screen.X, screen.Y, 0});
      t.SetPosition(cursorPos);
      // Comes after SetPosition, which would otherwise bring back the depth of the camera's world
      // point.
      t.LocalPosition.Z = 0;
    }
  }
  if (paintingSkins.empty()) return;
  if (engine::Input::GetGamePointerDown()) {
    isPainting = true;
    SetCursorShown(true);
  }
  if (engine::Input::GetGamePointerUp()) {
    SetCursorShown(false);
    isPainting = false;
    isPaintingValid = false;
    for (const auto& skin : paintingSkins)
      if (skin && skin->IsComplete()) ++numSkinsComplete;
    if (numSkinsComplete >= static_cast<int>(paintingSkins.size())) return;
    numSkinsComplete = 0;
    for (const auto& skin : paintingSkins)
      if (skin) skin->ResetPainting();
  }
  if (cursor && cursor->ePaintDust) {
    // Play is called only on a stopped effect, so a long valid stroke does not ask for a restart
    // on each frame.
    if (!isPaintingValid) cursor->ePaintDust->Stop();
    else if (!cursor->ePaintDust->IsPlaying()) cursor->ePaintDust->Play();
  }
}

}  // namespace game
