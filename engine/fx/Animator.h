#pragma once
// Plays an animator file's states on its object and the objects below it:
//
//   {"type": "Animator", "controller": "animators/camera_shake.json"}
//
// On enable it enters the file's default state, unless it kept a state from
// before (KeepStateOnDisable). Each frame the current state's time advances by
// the scaled frame time, its first transition whose trigger is set and whose
// exit time has come fires, and the state's clip is applied. An unknown state
// or trigger name is logged once per animator and otherwise ignored.
#include <memory>
#include <set>
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/fx/AnimatorController.h"

namespace engine {

class Animator : public Component {
  RUBOUT_COMPONENT(Animator)

 public:
  // Keep the current state, its time and the set triggers while disabled;
  // otherwise they are forgotten and the default state starts on the next enable.
  bool KeepStateOnDisable = false;
  // Multiplies the time of every state.
  float Speed = 1;

  void Fields(FieldVisitor& v) override;

  void SetController(std::shared_ptr<AnimatorController> controller);
  const AnimatorController* Controller() const { return controller.Get(); }

  // Enters `state` at `normalizedTime` (0 its start, 1 its end) and applies its
  // pose at once. Only layer 0 exists.
  void Play(const std::string& state, int layer = 0, float normalizedTime = 0);
  // A trigger stays set until a transition uses it or it is reset.
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  bool IsTriggerSet(const std::string& name) const { return triggers.count(name) != 0; }

  // Empty when no state is playing.
  const std::string& CurrentStateName() const;
  // Time in the current state over its clip's length (a state without a clip
  // counts as one second long); it passes 1 when a looping clip starts again.
  float NormalizedTime() const;

  // Advances by `seconds`; Update calls it with the frame's scaled time.
  void Advance(float seconds);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Enter(const AnimatorState& state, float normalizedTime);
  void EnterDefault();
  void Apply();
  float StateLength() const;
  // Logs `message` the first time it comes up for this animator.
  void ReportOnce(const std::string& message);

  AssetRef<AnimatorController> controller;
  const AnimatorState* current = nullptr;  // points into the controller
  float stateTime = 0;
  std::set<std::string> triggers;
  std::set<std::string> reported;
};

}  // namespace engine
