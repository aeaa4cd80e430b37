/*
 * Turns the JSON text of an animator file into a checked AnimatorController.
 * ParseAnimatorController reads into a local object through the Fields methods, which give each
 * key its name and limits, then fills in the default state and lets FindBadReference check what no
 * single field can show: duplicate names, transition targets and key order. The caller's object is
 * replaced after the last check has passed.
 */
#include "engine/fx/AnimatorController.h"

#include <utility>

#include "engine/storage/JsonRecord.h"

namespace engine {

namespace {

constexpr double Big = 1e6;

// Numbers that follow the time in one key. The key reader uses this count both to choose the list
// form and to read the values.
int ValueCount(AnimatedProperty property) {
  return property == AnimatedProperty::Alpha || property == AnimatedProperty::Active ? 1 : 3;
}

std::string Quote(const std::string& text) { return "\"" + text + "\""; }

// The first fault of references between the states, "" when there is none.
std::string FindBadReference(const AnimatorController& controller) {
  const std::vector<AnimatorState>& states = controller.States;
  for (size_t i = 0; i < states.size(); ++i) {
    const std::string state = "states[" + std::to_string(i) + "]";
    // Compares with earlier states, so the later duplicate is named: if states[0] and states[2]
    // are both "idle", the fault is at states[2].name.
    for (size_t before = 0; before < i; ++before)
      if (states[before].Name == states[i].Name) return state + ".name: a second state named " + Quote(states[i].Name);
    for (size_t t = 0; t < states[i].Transitions.size(); ++t)
      if (!controller.FindState(states[i].Transitions[t].To))
        return state + ".transitions[" + std::to_string(t) + "].to: no state named " +
               Quote(states[i].Transitions[t].To);
    // A state without a clip is valid and has no keys to check.
    if (!states[i].Clip) continue;
    for (size_t c = 0; c < states[i].Clip->Curves.size(); ++c) {
      const std::vector<AnimationKey>& keys = states[i].Clip->Curves[c].Keys;
      // Equal times are refused too: times 0, 0.5, 0.5 fail at keys[2]. Starting at 1 lets a curve
      // with a single key pass.
      for (size_t k = 1; k < keys.size(); ++k)
        if (keys[k].Time <= keys[k - 1].Time)
          return state + ".clip.curves[" + std::to_string(c) + "].keys[" + std::to_string(k) +
                 "]: times must increase from key to key";
    }
  }
  // An empty name would fail here, so the caller fills in the default before this check.
  if (!controller.FindState(controller.DefaultState))
    return "defaultState: no state named " + Quote(controller.DefaultState);
  return "";
}

}  // namespace

void AnimationCurve::Fields(FieldVisitor& v) {
  v.Field("path", Path);
  // Must be read before the keys, because the property decides how many values each key holds.
  v.Field("property",
          ChoiceOf<AnimatedProperty>("property", Property,
                                     {{"position", AnimatedProperty::Position},
                                      {"rotation", AnimatedProperty::Rotation},
                                      {"scale", AnimatedProperty::Scale},
                                      {"alpha", AnimatedProperty::Alpha},
                                      {"active", AnimatedProperty::Active}}),
          {.Required = true});
  // Each key is [time, value] or [time, x, y, z], as the property has one value or three.
  const int values = ValueCount(Property);
  const auto key = [values](FieldVisitor& list, const char* name, AnimationKey& k) {
    const auto timeAndValues = [&k, values](FieldVisitor& t) {
      static const char* const axes[] = {"x", "y", "z"};
      t.Field("time", k.Time, {.Min = 0, .Max = Big});
      for (int i = 0; i < values; ++i) t.Field(values == 3 ? axes[i] : "value", k.Values[i], {.Min = -Big, .Max = Big});
    };
    list.Field(name, Tuple(values == 3 ? "[time, x, y, z]" : "[time, value]", timeAndValues));
  };
  v.Field("keys", ListOf(Keys, key), {.Required = true, .NotEmpty = true});
}

void AnimationClip::Fields(FieldVisitor& v) {
  // The minimum keeps the length above zero, since normalised time is the state's time divided by
  // it.
  v.Field("length", Length, {.Min = 0.001, .Max = Big});
  v.Field("loop", Loop);
  v.Field("curves", Curves);
}

void AnimatorTransition::Fields(FieldVisitor& v) {
  v.Field("to", To, {.Required = true});
  v.Field("trigger", Trigger, {.NotEmpty = true});
  v.Field("exitTime", ExitTime, {.Min = 0, .Max = Big});
}

std::string AnimatorTransition::Problem() const {
  // Tests whether an exit time is present, not its value, so an exitTime of 0 is enough without a
  // trigger.
  return Trigger.empty() && !ExitTime ? "needs a \"trigger\" or an \"exitTime\"" : "";
}

void AnimatorState::Fields(FieldVisitor& v) {
  v.Field("name", Name, {.Required = true, .NotEmpty = true});
  v.Field("clip", Clip);
  v.Field("speed", Speed, {.Min = 0, .Max = Big});
  v.Field("transitions", Transitions);
}

void AnimatorController::Fields(FieldVisitor& v) {
  v.Field("defaultState", DefaultState);
  v.Field("states", States, {.Required = true, .NotEmpty = true});
}

// The result points into States, so adding or removing states can leave it dangling. Null means no
// state has that name.
const AnimatorState* AnimatorController::FindState(const std::string& name) const {
  for (const AnimatorState& state : States)
    if (state.Name == name) return &state;
  return nullptr;
}

bool AnimatorController::HasTrigger(const std::string& name) const {
  for (const AnimatorState& state : States)
    for (const AnimatorTransition& transition : state.Transitions)
      if (transition.Trigger == name) return true;
  return false;
}

bool ParseAnimatorController(const std::string& text, const std::string& fileName, AnimatorController& controller,
                             std::string& error) {
  AnimatorController parsed;
  JsonReadResult read = JsonRecord::ReadContent(text, fileName, parsed);
  if (!read) {
    error = read.Error;
    return false;
  }
  // Taking the front is valid because the "states" field is required and may not be empty, so a
  // successful read leaves at least one.
  if (parsed.DefaultState.empty()) parsed.DefaultState = parsed.States.front().Name;
  if (std::string fault = FindBadReference(parsed); !fault.empty()) {
    error = fileName + ": " + fault;
    return false;
  }
  controller = std::move(parsed);
  return true;
}

}  // namespace engine
