#pragma once
// Draws the particle system of its own object on the interface, in the
// canvas's drawing order, instead of in the world: the system's origin sits on
// the rect transform's pivot and one particle unit spans CanvasUnitsPerUnit
// canvas units (as a skeleton on a canvas does). Particles are drawn from the
// system's object space, so effects on a canvas should simulate locally.
//
//   {"type": "ParticleSystem", "effect": "effects/spot_burst.json"}, {"type": "UIParticles"}
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/ScreenDrawItemSource.h"
#include "engine/ui/Graphic.h"

namespace engine {

class UIParticles : public Graphic, public ScreenDrawItemSource {
  RUBOUT_COMPONENT(UIParticles)

 public:
  static constexpr float CanvasUnitsPerUnit = 100;

  UIParticles() { RaycastTarget = false; }

  ParticleSystem* System() const { return system.Get(); }

  void AppendScreenDrawItems(const Mat4& localToScreen, std::vector<DrawItem>& out) const override;

 protected:
  void Awake() override;

 private:
  Ref<ParticleSystem> system;
};

}  // namespace engine
