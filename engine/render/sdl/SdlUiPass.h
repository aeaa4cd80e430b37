#pragma once
// The interface pass: draws the world's canvases over the sprites, in draw
// order (see CanvasOrder.h). Images show their sprite (fitted and filled as
// they ask), raw images their texture, texts their string; each in its colour
// with the alpha of the groups above it.
//
//   SdlUiPass ui(backend);
//   renderer.AddPass(ui);
#include "engine/render/RenderPass.h"

namespace engine {

class SdlBackend;
struct GraphicInCanvas;

class SdlUiPass : public RenderPass {
 public:
  explicit SdlUiPass(SdlBackend& backend) : backend(&backend) {}

  // Draws only through the backend it was made for; any other draws nothing.
  void Draw(RenderBackend& target, const Camera* camera) override;
  // A canvas that covers the screen is up.
  bool CoversWorld() const override;

 private:
  void DrawGraphic(const GraphicInCanvas& graphic);

  SdlBackend* backend;
};

}  // namespace engine
