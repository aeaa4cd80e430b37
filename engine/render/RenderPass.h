#pragma once
// A pass drawn after the world's sprites each frame: the seam where the
// interface canvases (and anything else laid over the stage) join the frame.
namespace engine {

class Camera;
class RenderBackend;

class RenderPass {
 public:
  virtual ~RenderPass() = default;
  // `camera` is the main camera, or null when the scene has none.
  virtual void Draw(RenderBackend& backend, const Camera* camera) = 0;
  // True when this pass will hide the whole screen this frame: the renderer
  // then leaves out the world's sprites.
  virtual bool CoversWorld() const { return false; }
};

}  // namespace engine
