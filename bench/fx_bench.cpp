/*
 * Times one frame of a single particle system: a simulation step, then the building of its draw
 * items. The setup emits one burst whose particles outlive the run, so each timed pass does the
 * same amount of work.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/fx/ParticleSystem.h"

using namespace engine;

// The win confetti at its busiest: 2000 live particles of a few sprites under
// gravity, one frame's simulation and the draw items built from them.
static void BM_Update2000ParticlesAndBuildDrawItems(benchmark::State& state) {
  World world;
  SceneObject& object = world.Scenes().ActiveScene().CreateObject("Confetti");
  object.GetTransform().LocalPosition = {0, -9, 0};
  auto& system = object.AddComponent<ParticleSystem>();
  auto texture = std::make_shared<Texture>(64, 64);
  ParticleEffect effect;
  effect.PlayOnAwake = false;
  effect.MaxParticles = 2000;
  // With no steady rate, the burst below is the only source of particles.
  effect.RateOverTime = 0;
  effect.Bursts = {{0, 2000, 2000}};
  // At 1/60 s a step, 1e6 s lasts about 60 million steps.
  effect.StartLifetime = {1e6f, 1e6f};  // none dies while measured
  effect.StartSpeed = {10, 18};
  effect.StartRotation = {0, 360};
  effect.AngularSpeed = {-360, 360};
  effect.GravityModifier = 0.9f;
  effect.ColorOverLifetimeB.A = 0;
  effect.SizeOverLifetimeB = 0.5f;
  for (int i = 0; i < 4; ++i) effect.Sprites.push_back(std::make_shared<Sprite>(texture, IntRect{i * 16, 0, 16, 8}));
  effect.Space = SimulationSpace::World;
  system.SetEffect(effect);
  system.Play();
  // Untimed step that gets the burst at time 0 out before measuring.
  system.Simulate(1.0f / 60.0f);

  std::vector<DrawItem> items;
  for (auto _ : state) {
    system.Simulate(1.0f / 60.0f);
    // clear() keeps the capacity, so later passes reuse the same storage.
    items.clear();
    system.AppendDrawItems(items);
    benchmark::DoNotOptimize(items.data());
  }
  // Guards the figure: a run that ended with fewer particles is reported as an error.
  if (system.ParticleCount() != 2000 || items.size() != 2000) state.SkipWithError("expected 2000 live particles");
  state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_Update2000ParticlesAndBuildDrawItems);
