#pragma once
// The pixel scratch mini-game on an interface canvas. The player drags a
// brush tool over a picture; every opaque pixel under the brush stamp turns
// transparent. Erasing more than 95% of the picture's opaque pixels in one
// continuous stroke clears the picture, hides the brush and sets `finish`;
// lifting the finger earlier brings the whole picture back.
//
// The picture lies under a scratch mask (engine/scratch), which stamps, clips
// and counts the stroke; the brush erases fully wherever its shape is not
// transparent and turns with the drag. The working texture is uploaded once
// per frame in which a pixel changed.
// The brush tool is dragged by a DragUIObject; this component only reads
// where the brush tip (`scratch`) is on the screen.
#include <array>
#include <memory>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Color32.h"
#include "engine/render/IntRect.h"
#include "engine/render/Texture.h"
#include "engine/scratch/ScratchBrush.h"
#include "engine/scratch/ScratchSurface.h"

namespace engine {
class Image;
}

namespace game {

class Scratch : public engine::Component {
  RUBOUT_COMPONENT(Scratch)

 public:
  // Share of the picture's opaque pixels one stroke must erase, exclusive.
  static constexpr float FinishShare = 0.95f;
  // Local position of the brush holder, below the picture.
  static constexpr engine::Vec2 BrushHolderPosition{0, -670};

  engine::Ref<engine::Image> image;             // the picture, native size, pivot at its centre
  engine::Ref<engine::Image> scratch;           // the brush tip: its texture is the brush shape
  engine::Ref<engine::Image> brush;             // the tool the player drags; its parent is the holder
  std::shared_ptr<engine::Texture> sourceTex;   // the picture, never modified
  std::shared_ptr<engine::Texture> scratchTex;  // the brush shape
  std::shared_ptr<engine::Texture> tempTex;     // the working copy shown while erasing
  engine::IntRect sourceRect;
  int width = 0, height = 0;
  engine::ScratchSurface surface;           // the picture under its mask; its texture is tempTex
  float total = 0;                          // opaque pixels of the picture
  float colored = 0;                        // pixels erased in the current stroke
  engine::Vec3 startPosition, endPosition;  // the stroke segment, screen points
  bool isStartPosition = false;
  bool canScratch = false;
  bool finish = false;
  bool canPlay = false;
  float space = 1;
  bool isHint = false;
  engine::Ref<engine::SceneObject> hintObject;
  long long lastFrameId = -1;
  engine::Ref<engine::Camera> cam;
  engine::Vec3 defaultPosition;
  // Working-texture uploads so far: one per frame in which a pixel changed.
  int UploadCount = 0;

  void Fields(engine::FieldVisitor& v) override;

  // Feeds a screen point into the stroke as a held pointer does.
  void TryScratch(engine::Vec2 screenPosition);
  // Fades a canvas-group object out after 0.8 s while it rises one unit.
  static void IconEnd(engine::SceneObject& go);

  // Stamps the brush between two points local to the picture (origin at its
  // centre, one unit a pixel): once, upright, at `start` when they coincide
  // (a press); otherwise at steps of at most `space` after `start` up to and
  // including `end`, mirrored along x when moving left and along y when
  // moving down. A segment shorter than `space` draws nothing.
  void DrawPixels(engine::Vec2 start, engine::Vec2 end);

 protected:
  void Start() override;
  void Update() override;

 private:
  void UpdateCamera();
  // The brush shape at full strength, upright and mirrored.
  void BuildStamps();
  void ShowSprite(const std::shared_ptr<engine::Texture>& texture);
  void Finish();
  void EndEffect();
  void Flash();
  void FollowTip();
  engine::Vec2 ToPictureLocal(engine::Vec3 screen) const;
  engine::SceneObject* BrushHolder() const;

  // The brush as it is stamped: index 1 mirrored along x, 2 along y, 3 both.
  std::array<engine::ScratchBrush, 4> stamps;
};

}  // namespace game
