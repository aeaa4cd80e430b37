#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

using namespace engine;

namespace {

SceneObject& Wall(Scene& scene, Vec2 position, Vec2 size) {
  SceneObject& wall = scene.CreateObject("Wall");
  wall.GetTransform().LocalPosition = Vec3(position);
  wall.AddComponent<BoxCollider2D>().SetSize(size);
  return wall;
}

}  // namespace

// One fixed step of 200 boxes and balls falling into a pile in a bin: the
// transform sync before and after, the solver and the contact calls. Every
// 240 steps (four seconds, by when the pile has settled) the bodies go back
// up, so the timing covers the fall, the impacts and the resting pile alike.
static void BM_PhysicsStep200BodiesIntoAPile(benchmark::State& state) {
  World world;
  Scene& scene = world.Scenes().ActiveScene();
  Wall(scene, {0, -0.5f}, {12, 1});
  Wall(scene, {-6.5f, 8}, {1, 18});
  Wall(scene, {6.5f, 8}, {1, 18});
  std::vector<Rigidbody2D*> bodies;
  std::vector<Vec3> starts;
  for (int i = 0; i < 200; ++i) {
    SceneObject& o = scene.CreateObject("Body" + std::to_string(i));
    Vec3 start = {-5 + (i % 20) * 0.5f + (i / 20 % 2) * 0.2f, 2 + (i / 20) * 0.8f, 0};
    o.GetTransform().LocalPosition = start;
    bodies.push_back(&o.AddComponent<Rigidbody2D>());
    if (i % 2) o.AddComponent<CircleCollider2D>().SetRadius(0.2f);
    else o.AddComponent<BoxCollider2D>().SetSize({0.4f, 0.4f});
    starts.push_back(start);
  }
  Physics2D& physics = Physics2D::Of(world);
  const float step = world.GetClock().FixedDeltaTime;
  int steps = 0;
  for (auto _ : state) {
    if (++steps % 240 == 0) {
      state.PauseTiming();
      for (size_t i = 0; i < bodies.size(); ++i) {
        bodies[i]->GetTransform().LocalPosition = starts[i];
        bodies[i]->GetTransform().LocalEulerAngles = {};
        bodies[i]->SetVelocity({});
        bodies[i]->SetAngularVelocity(0);
      }
      state.ResumeTiming();
    }
    physics.Simulate(step);
  }
  state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_PhysicsStep200BodiesIntoAPile);
