#pragma once
// Draws the frame, as a frame system in FramePhase::Render: collects the draw
// list, hands it to the backend with the main camera, then runs the passes
// laid over it (the interface) in the order they were added.
//
//   world.AddSystem<Renderer>(std::make_unique<NullBackend>());
#include <memory>
#include <vector>

#include "engine/core/FrameSystem.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderPass.h"

namespace engine {

class Renderer : public FrameSystem {
 public:
  explicit Renderer(std::unique_ptr<RenderBackend> backend);

  // The renderer in World::Current(); null when there is none.
  static Renderer* Find();

  void Step(FramePhase phase) override;
  // Draws one frame of the current world now.
  void Render();

  RenderBackend& Backend() const { return *backend; }
  // The sprites of the last frame, in drawing order.
  const DrawList& LastDrawList() const { return drawList; }

  // A pass stays registered until removed; it must outlive its registration.
  void AddPass(RenderPass& pass);
  void RemovePass(RenderPass& pass);

 private:
  std::unique_ptr<RenderBackend> backend;
  DrawList drawList;
  std::vector<RenderPass*> passes;
};

}  // namespace engine
