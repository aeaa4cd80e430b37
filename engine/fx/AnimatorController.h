#pragma once
// An animator file (content/animators/*.json, the format is in docs/EFFECTS.md):
// named states, each with an optional clip that keys objects' local position,
// rotation, scale, alpha or active flag over time, and transitions to other
// states on a trigger, at an exit time, or both.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Fields.h"

namespace engine {

enum class AnimatedProperty { Position, Rotation, Scale, Alpha, Active };

struct AnimationKey {
  float Time = 0;
  float Values[3] = {0, 0, 0};  // x, y, z; alpha and active use the first
};

// Keys of one property of one object, in time order. Between keys values are
// blended linearly (the active flag steps); outside them they hold.
struct AnimationCurve {
  std::string Path;  // the object below the animator's, "" for its own
  AnimatedProperty Property = AnimatedProperty::Position;
  std::vector<AnimationKey> Keys;

  void Fields(FieldVisitor& v);
};

struct AnimationClip {
  float Length = 1;  // seconds; normalised time 1 is its end
  bool Loop = false;
  std::vector<AnimationCurve> Curves;

  void Fields(FieldVisitor& v);
};

struct AnimatorTransition {
  std::string To;
  std::string Trigger;            // empty: none needed
  std::optional<float> ExitTime;  // normalised time of the state; none: at any time

  void Fields(FieldVisitor& v);
  std::string Problem() const;
};

struct AnimatorState {
  std::string Name;
  std::optional<AnimationClip> Clip;
  float Speed = 1;
  std::vector<AnimatorTransition> Transitions;  // the first that can fire does

  void Fields(FieldVisitor& v);
};

struct AnimatorController {
  std::string DefaultState;  // the first state when the file names none
  std::vector<AnimatorState> States;

  const AnimatorState* FindState(const std::string& name) const;
  // True when some transition waits for this trigger.
  bool HasTrigger(const std::string& name) const;

  void Fields(FieldVisitor& v);
};

// Reads an animator file's text; false with `error` naming `fileName` and the
// field at fault (state names are unique and every transition leads to a state
// of the file); `controller` is untouched then.
bool ParseAnimatorController(const std::string& text, const std::string& fileName, AnimatorController& controller,
                             std::string& error);

}  // namespace engine
