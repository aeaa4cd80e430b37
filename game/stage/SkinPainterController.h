#pragma once
// The stencil skin painter of the game scene. Each level start hands it the
// level's skins, which it prepares for painting in its Mode; every frame the
// brush cursor follows the finger (shown only while it is down), and each
// release counts the skins that are complete. Nothing here paints: a level's
// own flow (PaintingLevel) drives the strokes and acts on completion.
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/core/Collaborator.h"
#include "game/core/Singleton.h"
#include "game/stage/Cursor.h"
#include "game/stage/LevelServices.h"
#include "game/stage/StencilSkin.h"

namespace game {

class StageCamera;
class StageFlow;

enum class ToolType { Stamp = 0, Rotate = 1, Add = 2, Scale = 3, Erase = 4, Move = 5, Outline = 6 };

class SkinPainterController : public Singleton<SkinPainterController>, public SkinPainter {
  RUBOUT_COMPONENT(SkinPainterController)

 public:
  static constexpr float StampStartAlpha = 0.2f;

  int brushSize = 64;
  engine::AssetRef<engine::Sprite> brushSprite;
  engine::Ref<Cursor> cursor;
  float pixelWidth = 0;
  float unitsToPixels = 0;
  engine::Vec3 localPos, currentPos;
  std::vector<engine::Ref<StencilSkin>> paintingSkins;
  int pixelX = 0, pixelY = 0;
  bool isPainting = false;
  int numSkinsComplete = 0;
  bool isPaintingValid = false;
  SkinPaintMode Mode = SkinPaintMode::Stamp;
  engine::Vec3 lastCursorPos, cursorPos;

  void Fields(engine::FieldVisitor& v) override;

  // The level's skins (components other than StencilSkin are passed over).
  // An empty list leaves the painter with nothing to do this level.
  void SetSkinTargets(const std::vector<engine::Ref<engine::Component>>& skins) override;
  void SetMode(ToolType type);
  // The brush shape's texture; null without a brush sprite.
  const engine::Texture* BrushTexture() const;

 protected:
  void Start() override;
  void Update() override;

 private:
  void SetCursorShown(bool shown);

  Collaborator<StageFlow> stage{*this, "its cursor moves on after the level ends"};
  Collaborator<StageCamera> rig{*this, "its cursor does not follow the finger"};
};

}  // namespace game
