/*
 * Draws a frame in a fixed order: background, world sprites, then passes, between the backend's
 * begin and end calls. A frame with no camera still begins, runs its passes and ends, on a black
 * background.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <utility>

#include "engine/core/World.h"
#include "engine/render/Camera.h"

namespace engine {

Renderer::Renderer(std::unique_ptr<RenderBackend> backend) : backend(std::move(backend)) {}

Renderer* Renderer::Find() { return World::HasCurrent() ? World::Current().FindSystem<Renderer>() : nullptr; }

void Renderer::Step(FramePhase phase) {
  if (phase == FramePhase::Render) Render();
}

void Renderer::Render() {
  const Camera* camera = Camera::Main();
  backend->BeginFrame(camera ? camera->BackgroundColor : Color::Black());
  // Emptied first, so a frame that skips the sprites leaves no stale items in LastDrawList().
  drawList.Clear();
  const bool covered = std::any_of(passes.begin(), passes.end(), [](const RenderPass* p) { return p->CoversWorld(); });
  if (camera && !covered) {
    drawList.CollectSprites(World::Current());
    backend->DrawSprites(drawList, *camera);
  }
  for (RenderPass* pass : passes) pass->Draw(*backend, camera);
  backend->EndFrame();
}

void Renderer::AddPass(RenderPass& pass) {
  // Adding a pass twice keeps its first place and draws it once.
  if (std::find(passes.begin(), passes.end(), &pass) == passes.end()) passes.push_back(&pass);
}

void Renderer::RemovePass(RenderPass& pass) { std::erase(passes, &pass); }

}  // namespace engine
