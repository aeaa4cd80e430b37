#pragma once
// A backend that draws nothing, for tests and the headless runner. It counts
// what it was asked to draw, and its frames read back as the background colour.
#include <cstddef>

#include "engine/render/RenderBackend.h"

namespace engine {

class NullBackend : public RenderBackend {
 public:
  void BeginFrame(Color background) override;
  void DrawSprites(const DrawList& list, const Camera& camera) override;
  void EndFrame() override;
  Texture ReadPixels() override;

  int FramesEnded() const { return framesEnded; }
  // Sprite items drawn in the last frame, and since start-up.
  size_t FrameSpriteCount() const { return frameSpriteCount; }
  size_t TotalSpriteCount() const { return totalSpriteCount; }

 private:
  Color frameBackground = Color::Black();
  Color shownBackground = Color::Black();  // of the last finished frame
  int framesEnded = 0;
  size_t frameSpriteCount = 0;
  size_t totalSpriteCount = 0;
};

}  // namespace engine
