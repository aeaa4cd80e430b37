// Feeds arbitrary bytes to the animator file parser ("animators/*.json"): it
// must accept the file or name what is wrong with it, never crash. An accepted
// file is then played: every state and trigger, a few frames each.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/fx/Animator.h"
#include "engine/fx/AnimatorController.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::Log::SetQuiet(true);
  std::string text(reinterpret_cast<const char*>(data), size);
  auto controller = std::make_shared<engine::AnimatorController>();
  std::string error;
  if (!engine::ParseAnimatorController(text, "fuzz.json", *controller, error)) {
    if (error.empty()) __builtin_trap();  // a refusal always says why
    return 0;
  }
  if (!controller->FindState(controller->DefaultState)) __builtin_trap();  // accepted means linked
  engine::World world;
  engine::SceneObject& object = world.Scenes().ActiveScene().CreateObject("Animated");
  world.Scenes().ActiveScene().CreateObject("Child", &object);
  auto& animator = object.AddComponent<engine::Animator>();
  animator.SetController(controller);
  for (const engine::AnimatorState& state : controller->States) {
    animator.Play(state.Name);
    for (const engine::AnimatorTransition& transition : state.Transitions)
      if (!transition.Trigger.empty()) animator.SetTrigger(transition.Trigger);
    for (int frame = 0; frame < 4; ++frame) world.Tick(0.25f);
  }
  return 0;
}
