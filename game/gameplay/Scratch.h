#pragma once
// The pixel scratch mini-game on an interface canvas. The player drags a
// brush tool over a picture; every opaque pixel under the brush stamp turns
// transparent. Erasing more than 95% of the picture's opaque pixels in one
// continuous stroke clears the picture, hides the brush and sets `finish`;
// lifting the finger earlier brings the whole picture back.
//
// It does its own pixel work on a CPU copy of the picture (alpha bytes only)
// and uploads the working texture once per frame in which a pixel changed.
// The brush tool is dragged by a DragUIObject; this component only reads
// where the brush tip (`scratch`) is on the screen.
#include <memory>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Color32.h"
#include "engine/render/IntRect.h"
#include "engine/render/Texture.h"

namespace engine {
class Image;
}

namespace game {

class Scratch : public engine::Component {
  RUBOUT_COMPONENT(Scratch)

 public:
  // The line a·x + b·y = c.
  struct LineInfo {
    float a = 0, b = 0, c = 0;
  };

  // Share of the picture's opaque pixels one stroke must erase, exclusive.
  static constexpr float FinishShare = 0.95f;
  // Local position of the brush holder, below the picture.
  static constexpr engine::Vec2 BrushHolderPosition{0, -670};

  engine::Ref<engine::Image> image;    // the picture, native size, pivot at its centre
  engine::Ref<engine::Image> scratch;  // the brush tip: its texture is the brush shape
  engine::Ref<engine::Image> brush;    // the tool the player drags; its parent is the holder
  std::shared_ptr<engine::Texture> sourceTex;   // the picture, never modified
  std::shared_ptr<engine::Texture> scratchTex;  // the brush shape
  std::shared_ptr<engine::Texture> tempTex;     // the working copy shown while erasing
  engine::IntRect sourceRect;
  int width = 0, height = 0;
  std::vector<engine::Color32> colorsImage;  // the working pixels, bottom row first
  std::vector<engine::Vec2> pixelPositions;  // the stamp: opaque brush pixels from its centre
  float total = 0;    // opaque pixels of the picture
  float colored = 0;  // pixels erased in the current stroke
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

  // The segment between two points local to the picture, clipped to the
  // picture grown by the brush, then stamped.
  void CheckIntersect(engine::Vec2 p1, engine::Vec2 p2);
  // Stamps the brush along a segment in picture-local points (the end is not stamped).
  void DrawPixels(engine::Vec2 start, engine::Vec2 end);
  static LineInfo GetLine(engine::Vec2 p1, engine::Vec2 p2);

 protected:
  void Start() override;
  void Update() override;

 private:
  // The working pixels back to the untouched picture.
  void ReloadPicture();
  void UpdateCamera();
  void GetPixelsPosition();
  void GetAllColoredPixels();
  // Stamps the brush once for sample (ax, ay) of a stroke from `start` (pixel
  // coordinates) in direction (sx, sy); returns the pixels it erased.
  int StampSample(engine::Vec2 start, float ax, float ay, float sx, float sy);
  void ShowSprite(const std::shared_ptr<engine::Texture>& texture);
  void Finish();
  void EndEffect();
  void Flash();
  void FollowTip();
  engine::Vec2 ToPictureLocal(engine::Vec3 screen) const;
  engine::SceneObject* BrushHolder() const;

  // The stamp by rows: offsets stampColumns[Begin, End) share the row offset Y.
  struct StampRow {
    float Y = 0;
    int Begin = 0, End = 0;
  };
  std::vector<StampRow> stampRows;
  std::vector<float> stampColumns;
  engine::Rect stampExtent;  // the offsets' bounding box
};

}  // namespace game
