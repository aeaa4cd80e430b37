#pragma once
// Engine services owned by the world (tasks, tweens, input, physics, stored
// settings, assets, rendering) derive from FrameSystem; those that take part in
// the frame override Step.

namespace engine {

// The phases of one frame, in the order they run.
enum class FramePhase {
  Input,       // pointer state and interface events
  FixedStep,   // once per fixed step, after the components' FixedUpdate
  Tasks,       // timed sequences, after Update
  Tweens,      // tweens and delayed calls
  Render,      // after LateUpdate
  EndOfFrame,  // after pending destroys and scene loads
};

class FrameSystem {
 public:
  virtual ~FrameSystem() = default;
  virtual void Step(FramePhase) {}
};

}  // namespace engine
