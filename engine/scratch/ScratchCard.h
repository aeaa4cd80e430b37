#pragma once
// A scratch card: an erasable surface laid over the sprite of its object's
// SpriteRenderer. While the pointer is held it erases under the brush along
// the drag since the last frame, and the renderer shows a copy of the sprite
// whose alpha is multiplied by what is left of the surface.
//
// Its progress tracker holds the erased share of the card (see ScratchMask for
// what counts as erased). The card measures it again in every frame in which
// its surface was erased, until the whole card is erased: then the tracker is
// completed and stays as it is until ResetProgress. UpdateProgress measures
// at once, whatever the tracker's state. A card is reset with Clear,
// ResetProgress and UpdateProgress, in that order.
//
// Authored fields: "brush" (a texture whose alpha is the brush shape; a round
// brush of "brushRadius" pixels when empty), "brushScale" (applied to either,
// in the sprite's pixels), "stampSpacing" (the step between stamps along a
// drag, as a share of the brush width) and "camera" (the camera the pointer is
// seen through; the main camera when empty).
#include <memory>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scratch/ScratchBrush.h"
#include "engine/scratch/ScratchMask.h"
#include "engine/scratch/ScratchSurface.h"

namespace engine {

class ScratchCard : public Component {
  RUBOUT_COMPONENT(ScratchCard)

 public:
  AssetRef<Texture> Brush;
  float BrushScale = 1;
  float BrushRadius = 32;
  float StampSpacing = 0.25f;
  Ref<Camera> ViewCamera;

  void Fields(FieldVisitor& v) override;

  // The tracker's erased share, from 0 (nothing erased) to 1 (all erased).
  float Progress() const { return progress; }
  // The whole card was erased; the tracker no longer follows the surface.
  bool IsCompleted() const { return completed; }
  // Restores the whole surface at once; the tracker keeps its value.
  void Clear();
  // Clears the tracker's completed state, so it follows the surface again.
  void ResetProgress() { completed = false; }
  // Measures the erased share of the surface now.
  void UpdateProgress();

  // Erases the card without the pointer, row by row from the bottom left,
  // until its erased share reaches `fraction`; true when it did. The tracker
  // follows as in a frame of erasing.
  bool ScratchTo(float fraction);
  // Where the card lies on the screen seen through `camera`, in pixels: the
  // box around its four corners.
  Rect ScreenRect(const Camera& camera) const;
  // True when the screen point lies on a pixel of the card's picture (erased
  // or not), false over its transparent surround or off the card.
  bool IsOnCard(Vec2 screen, const Camera& camera) const;

  // The surface and the texture drawn in its place; empty until the card has
  // a sprite to lie over.
  const ScratchMask& Mask() const { return surface.Mask(); }
  const std::shared_ptr<Texture>& SurfaceTexture() const { return surface.GetTexture(); }

 protected:
  void Awake() override;
  void Update() override;

 private:
  // Builds the surface from the renderer's sprite when there is none yet or
  // the sprite was replaced, and the brush when its fields changed. False
  // (with one log line) while the card has nothing to erase with or on.
  bool Prepare();
  void BuildSurface(const std::shared_ptr<Sprite>& sprite);
  bool BuildBrush();
  // Copies the surface's changes into the texture and marks them dirty.
  void WriteSurface();
  // The tracker's step after a frame of erasing.
  void TrackProgress();
  float Spacing() const;
  const Camera* PointerCamera() const;
  // The sprite pixel under a screen point; false when the card's plane is
  // not in front of the camera there.
  bool ScreenToPixel(Vec2 screen, const Camera& camera, Vec2& pixel) const;
  void ReportOnce(const std::string& problem);

  std::shared_ptr<Sprite> surfaceSprite;  // what the renderer shows
  ScratchSurface surface;
  ScratchBrush brush;
  // The brush fields the brush was built from.
  const Texture* brushSource = nullptr;
  float brushBuiltScale = 0, brushBuiltRadius = 0;
  bool brushBuilt = false;

  float progress = 0;
  bool completed = false;
  bool dragging = false;
  Vec2 lastPixel;
  std::string reported;  // the last problem logged, so it is logged once
};

}  // namespace engine
