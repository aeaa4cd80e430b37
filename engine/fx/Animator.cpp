/*
 * Plays animator states by writing sampled curve values to scene objects. Each Update moves the
 * current state's clock, applies the clip's pose, then lets at most one transition fire. Play, the
 * default state and transitions all go through Enter, so the state, its clock and its pose change
 * together. `current` points into the controller's States, so it must be dropped when the
 * controller is swapped. Triggers wait in a set between frames until a transition uses them.
 */
#include "engine/fx/Animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Tintable.h"

namespace engine {

namespace {

// The value of a curve at `time`, x, y and z (alpha and active use x).
Vec3 Sample(const AnimationCurve& curve, float time) {
  // Needs at least one key and strictly rising times; ReadCurve refuses files that break either
  // rule.
  const std::vector<AnimationKey>& keys = curve.Keys;
  auto value = [](const AnimationKey& k) { return Vec3{k.Values[0], k.Values[1], k.Values[2]}; };
  if (time <= keys.front().Time) return value(keys.front());
  for (size_t i = 1; i < keys.size(); ++i) {
    if (time < keys[i].Time) {
      const AnimationKey& a = keys[i - 1];
      // The flag holds the earlier key's value right up to the next key's time.
      if (curve.Property == AnimatedProperty::Active) return value(a);
      // Keys at 1 s and 3 s sampled at 1.5 s give t = 0.5 / 2 = 0.25.
      const float t = (time - a.Time) / (keys[i].Time - a.Time);
      return Lerp(value(a), value(keys[i]), t);
    }
  }
  return value(keys.back());
}

void ApplyValue(SceneObject& object, AnimatedProperty property, Vec3 value) {
  Transform& transform = object.GetTransform();
  switch (property) {
    case AnimatedProperty::Position: transform.LocalPosition = value; break;
    case AnimatedProperty::Rotation: transform.LocalEulerAngles = value; break;
    case AnimatedProperty::Scale: transform.LocalScale = value; break;
    case AnimatedProperty::Alpha:
      // Fades each tintable component on this object, not on its children, and keeps red, green
      // and blue as they are.
      for (size_t i = 0; i < object.ComponentCount(); ++i)
        if (auto* tintable = dynamic_cast<Tintable*>(&object.GetComponentAt(i))) {
          Color color = tintable->GetColor();
          color.A = value.X;
          tintable->SetColor(color);
        }
      break;
    case AnimatedProperty::Active: object.SetActive(value.X >= 0.5f); break;
  }
}

}  // namespace

void Animator::Fields(FieldVisitor& v) {
  v.Field("controller", controller);
  v.Field("keepStateOnDisable", KeepStateOnDisable);
  v.Field("speed", Speed);
}

void Animator::SetController(std::shared_ptr<AnimatorController> value) {
  controller.Path.clear();
  controller.Asset = std::move(value);
  // The old state belongs to the old controller, so the pointer, its time and its triggers must
  // not carry over.
  current = nullptr;
  stateTime = 0;
  triggers.clear();
  if (IsActiveAndEnabled()) EnterDefault();
}

void Animator::OnEnable() {
  // A state kept through a disable goes on from its old time instead of starting again.
  if (!current) EnterDefault();
}

void Animator::EnterDefault() {
  if (!controller) return;
  if (const AnimatorState* state = controller->FindState(controller->DefaultState)) Enter(*state, 0);
  else ReportOnce("has no default state \"" + controller->DefaultState + "\"");
}

void Animator::OnDisable() {
  if (KeepStateOnDisable) return;
  current = nullptr;
  stateTime = 0;
  triggers.clear();
}

void Animator::Update() { Advance(Time::DeltaTime()); }

void Animator::Play(const std::string& state, int layer, float normalizedTime) {
  if (!controller) {
    ReportOnce("has no animator file to play \"" + state + "\" from");
    return;
  }
  // Another layer is only reported; the state still plays.
  if (layer != 0) ReportOnce("has only layer 0, not layer " + std::to_string(layer));
  const AnimatorState* found = controller->FindState(state);
  if (!found) {
    ReportOnce("has no state \"" + state + "\" in " + (controller.Path.empty() ? "its animator" : controller.Path));
    return;
  }
  // A NaN or infinite start time would stay in stateTime, so it becomes 0.
  Enter(*found, std::isfinite(normalizedTime) ? normalizedTime : 0);
}

void Animator::SetTrigger(const std::string& name) {
  // A name that no transition waits for would never be used up, so it is not stored.
  if (!controller || !controller->HasTrigger(name)) {
    ReportOnce("has no trigger \"" + name + "\"" + (controller.Path.empty() ? "" : " in " + controller.Path));
    return;
  }
  triggers.insert(name);
}

void Animator::ResetTrigger(const std::string& name) { triggers.erase(name); }

const std::string& Animator::CurrentStateName() const {
  static const std::string none;
  return current ? current->Name : none;
}

float Animator::StateLength() const { return current && current->Clip ? current->Clip->Length : 1.0f; }

float Animator::NormalizedTime() const { return current ? stateTime / StateLength() : 0; }

void Animator::Advance(float seconds) {
  // Written as !(seconds >= 0) so that NaN is turned away along with negative times.
  if (!current || !(seconds >= 0) || !std::isfinite(seconds)) return;
  stateTime += seconds * Speed * current->Speed;
  // The pose first, so a state left at its exit time ends on its last key.
  Apply();
  // An active key in the pose can disable this animator, and OnDisable then clears `current`.
  if (!current) return;
  const float normalized = NormalizedTime();
  for (const AnimatorTransition& transition : current->Transitions) {
    const bool triggered = transition.Trigger.empty() || IsTriggerSet(transition.Trigger);
    const bool timeUp = !transition.ExitTime || normalized >= *transition.ExitTime;
    if (!triggered || !timeUp) continue;
    // Only firing uses up a trigger; one still waiting for its exit time stays set for later
    // frames.
    if (!transition.Trigger.empty()) triggers.erase(transition.Trigger);
    if (const AnimatorState* next = controller->FindState(transition.To)) {
      Enter(*next, 0);
      // The time past the exit point is dropped: a 1 s clip left at 1.02 s starts the next state
      // at 0, not 0.02.
      return;
    }
    ReportOnce("has no state \"" + transition.To + "\" to go to from \"" + current->Name + "\"");
  }
}

void Animator::Enter(const AnimatorState& state, float normalizedTime) {
  current = &state;
  stateTime = normalizedTime * StateLength();
  Apply();
}

void Animator::Apply() {
  // An active key may disable this animator mid-way, so the state is read once.
  const AnimatorState* state = current;
  if (!state || !state->Clip) return;
  const AnimationClip& clip = *state->Clip;
  // At 5 s a looping 2 s clip is sampled at 1 s, a non-looping one at its end. stateTime itself is
  // not wrapped, so an exit time of 2.5 means two and a half loops.
  const float time = clip.Loop ? std::fmod(stateTime, clip.Length) : std::min(stateTime, clip.Length);
  for (const AnimationCurve& curve : clip.Curves) {
    SceneObject* target = curve.Path.empty() ? &GetSceneObject() : GetSceneObject().Find(curve.Path);
    if (!target) {
      ReportOnce("finds no object \"" + curve.Path + "\" for state \"" + state->Name + "\"");
      continue;
    }
    ApplyValue(*target, curve.Property, Sample(curve, time));
  }
}

void Animator::ReportOnce(const std::string& message) {
  // The whole text is the key, so the same problem with another name is still logged. The set is
  // not cleared on disable.
  if (!reported.insert(message).second) return;
  Log::Warning("Animator on \"" + GetSceneObject().Path() + "\" " + message);
}

}  // namespace engine
