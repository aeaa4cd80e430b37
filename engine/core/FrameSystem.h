#pragma once
// Engine services that take part in the frame (tasks, tweens, input, physics,
// rendering) implement FrameSystem and are registered with the world.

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
  virtual void Step(FramePhase phase) = 0;
};

}  // namespace engine
