/*
 * Takes the drawing of the particle system beside it away from the world and passes its particles
 * on as screen items, enlarged from particle units to canvas units.
 */
#include "engine/fx/UIParticles.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {

void UIParticles::Awake() {
  system = GetSceneObject().GetComponent<ParticleSystem>();
  if (!system) {
    Log::Error("UIParticles on " + GetSceneObject().Path() + ": the object has no ParticleSystem");
    return;
  }
  system->DrawnByInterface = true;
}

void UIParticles::AppendScreenDrawItems(const Mat4& localToScreen, std::vector<DrawItem>& out) const {
  if (!system) return;
  Mat4 toCanvas;
  toCanvas.At(0, 0) = CanvasUnitsPerUnit;
  toCanvas.At(1, 1) = CanvasUnitsPerUnit;
  // The enlargement applies first: a particle at x = 0.5 lies 50 canvas units from the origin
  // before localToScreen places it.
  system->AppendLocalDrawItems(localToScreen * toCanvas, out);
}

}  // namespace engine
