// Feeds arbitrary bytes to the particle file parser ("effects/*.json"): it must
// accept the file or name what is wrong with it, never crash; an accepted
// effect must then simulate without trouble.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/fx/ParticleEffect.h"
#include "engine/fx/ParticleSystem.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::Log::SetQuiet(true);
  std::string text(reinterpret_cast<const char*>(data), size);
  engine::ParticleEffect effect;
  std::string error;
  if (!engine::ParseParticleEffect(text, "fuzz.json", effect, error)) {
    if (error.empty()) __builtin_trap();  // a refusal always says why
    return 0;
  }
  effect.MaxParticles = effect.MaxParticles > 500 ? 500 : effect.MaxParticles;  // keep each run short
  engine::World world;
  auto& system = world.Scenes().ActiveScene().CreateObject("Effect").AddComponent<engine::ParticleSystem>();
  system.SetEffect(effect);
  system.Play();
  for (int frame = 0; frame < 10; ++frame) system.Simulate(0.1f);
  if (system.ParticleCount() > 500) __builtin_trap();
  return 0;
}
