/*
 * Reads animator JSON into states, clips, curves and transitions, and answers lookups by state or
 * trigger name. ParseAnimatorController calls ReadState for each entry, which calls ReadClip and
 * ReadTransition, and ReadClip calls ReadCurve. The first problem ends the parse, and the callers
 * put their own place in front of the message on the way out. Checks that need the whole file,
 * such as where transitions lead, run after all states are read. Playback relies on the limits set
 * here: a clip length above zero, curves with keys, and rising key times.
 */
#include "engine/fx/AnimatorController.h"

#include <utility>

#include "engine/storage/JsonRead.h"

namespace engine {

namespace {

using jsonread::Json;

// Upper limit for the numbers read here; key values may also go down to its negative.
constexpr float Big = 1e6f;

// Besides the property, gives the count of numbers a key must hold after its time. JSON that is
// not a string equals none of the names and so fails as an unknown property.
bool ReadProperty(const Json& value, AnimatedProperty& out, int& valueCount) {
  struct Known {
    const char* Name;
    AnimatedProperty Property;
    int Values;
  };
  static constexpr Known known[] = {{"position", AnimatedProperty::Position, 3},
                                    {"rotation", AnimatedProperty::Rotation, 3},
                                    {"scale", AnimatedProperty::Scale, 3},
                                    {"alpha", AnimatedProperty::Alpha, 1},
                                    {"active", AnimatedProperty::Active, 1}};
  for (const Known& k : known)
    if (value == k.Name) {
      out = k.Property;
      valueCount = k.Values;
      return true;
    }
  return false;
}

// Works in two steps, because the shape of a key depends on the property and JSON fields can come
// in any order. The loop reads path and property and only lets "keys" through; the keys are parsed
// once valueCount is known.
bool ReadCurve(const Json& value, AnimationCurve& curve, std::string& error) {
  if (!value.is_object()) {
    error = "expected {\"path\", \"property\", \"keys\"}";
    return false;
  }
  int valueCount = 0;
  bool hasProperty = false;
  for (const auto& [key, field] : value.items()) {
    if (key == "path") {
      if (!field.is_string()) {
        error = "\"path\": expected a path of object names such as \"Main Camera\"";
        return false;
      }
      curve.Path = field.get<std::string>();
    } else if (key == "property") {
      if (!ReadProperty(field, curve.Property, valueCount)) {
        error = "\"property\": expected position, rotation, scale, alpha or active";
        return false;
      }
      hasProperty = true;
    } else if (key != "keys") {
      error = "unknown field \"" + key + "\" (known: path, property, keys)";
      return false;
    }
  }
  // Without this check the curve would silently count as Position, its default, with keys of zero
  // values.
  if (!hasProperty) {
    error = "\"property\": missing";
    return false;
  }
  // The `contains` test must come first, since looking up an absent key in a const JSON object is
  // not allowed.
  const Json* keys = value.contains("keys") ? &value["keys"] : nullptr;
  if (!keys || !keys->is_array() || keys->empty()) {
    error = "\"keys\": expected a list of [time, value...] with " + std::to_string(valueCount) + " value(s) each";
    return false;
  }
  for (size_t i = 0; i < keys->size(); ++i) {
    const Json& k = (*keys)[i];
    const std::string where = "\"keys\"[" + std::to_string(i) + "]: ";
    AnimationKey parsed;
    // One more than valueCount for the time: a position key has four numbers, an alpha key two.
    if (!k.is_array() || k.size() != static_cast<size_t>(valueCount) + 1) {
      error = where + "expected [time, " + (valueCount == 3 ? "x, y, z]" : "value]");
      return false;
    }
    if (!jsonread::ReadNumber(k[0], 0, Big, parsed.Time, error)) {
      error.insert(0, where + "time: ");
      return false;
    }
    for (int v = 0; v < valueCount; ++v)
      if (!jsonread::ReadNumber(k[v + 1], -Big, Big, parsed.Values[v], error)) {
        error.insert(0, where);
        return false;
      }
    // Equal times are refused too. Two keys at 1 s would leave an interval of 0, which Sample
    // divides by when it blends.
    if (!curve.Keys.empty() && parsed.Time <= curve.Keys.back().Time) {
      error = where + "times must increase from key to key";
      return false;
    }
    curve.Keys.push_back(parsed);
  }
  return true;
}

// Fields left out keep the struct's defaults: one second long, not looping, no curves.
bool ReadClip(const Json& value, AnimationClip& clip, std::string& error) {
  if (!value.is_object()) {
    error = "expected {\"length\", \"loop\", \"curves\"}";
    return false;
  }
  for (const auto& [key, field] : value.items()) {
    if (key == "length") {
      // The length is a divisor for normalised time and for the loop's fmod, so it must stay above
      // zero.
      if (!jsonread::ReadNumber(field, 0.001f, Big, clip.Length, error)) {
        error.insert(0, "\"length\": ");
        return false;
      }
    } else if (key == "loop") {
      if (!jsonread::ReadBool(field, clip.Loop, error)) {
        error.insert(0, "\"loop\": ");
        return false;
      }
    } else if (key == "curves") {
      if (!field.is_array()) {
        error = "\"curves\": expected a list";
        return false;
      }
      for (size_t i = 0; i < field.size(); ++i) {
        AnimationCurve curve;
        if (!ReadCurve(field[i], curve, error)) {
          // Each level adds its part in front, so a bad key time ends up as "states"[0]: "clip":
          // "curves"[1]: "keys"[2]: time: and the reason.
          error.insert(0, "\"curves\"[" + std::to_string(i) + "]: ");
          return false;
        }
        clip.Curves.push_back(std::move(curve));
      }
    } else {
      error = "unknown field \"" + key + "\" (known: length, loop, curves)";
      return false;
    }
  }
  return true;
}

// Checks only that "to" is a string. Whether that state exists can't be told yet, as it may come
// later in the file.
bool ReadTransition(const Json& value, AnimatorTransition& transition, std::string& error) {
  if (!value.is_object() || !value.contains("to") || !value["to"].is_string()) {
    error = "expected {\"to\": state, \"trigger\": name and/or \"exitTime\": normalised time}";
    return false;
  }
  for (const auto& [key, field] : value.items()) {
    if (key == "to") {
      transition.To = field.get<std::string>();
    } else if (key == "trigger") {
      // An empty name is refused because an empty Trigger means that none is needed.
      if (!field.is_string() || field.get<std::string>().empty()) {
        error = "\"trigger\": expected a trigger name";
        return false;
      }
      transition.Trigger = field.get<std::string>();
    } else if (key == "exitTime") {
      float exitTime = 0;
      if (!jsonread::ReadNumber(field, 0, Big, exitTime, error)) {
        error.insert(0, "\"exitTime\": ");
        return false;
      }
      transition.ExitTime = exitTime;
    } else {
      error = "unknown field \"" + key + "\" (known: to, trigger, exitTime)";
      return false;
    }
  }
  // With neither condition the transition would fire on the state's first Advance, right after its
  // first pose.
  if (transition.Trigger.empty() && !transition.ExitTime) {
    error = "needs a \"trigger\" or an \"exitTime\"";
    return false;
  }
  return true;
}

bool ReadState(const Json& value, AnimatorState& state, std::string& error) {
  if (!value.is_object() || !value.contains("name") || !value["name"].is_string() ||
      value["name"].get<std::string>().empty()) {
    error = "expected an object with a \"name\"";
    return false;
  }
  for (const auto& [key, field] : value.items()) {
    if (key == "name") {
      state.Name = field.get<std::string>();
    } else if (key == "clip") {
      // The clip is optional. A state without one moves nothing and counts as one second long,
      // which still lets exit times work.
      AnimationClip clip;
      if (!ReadClip(field, clip, error)) {
        error.insert(0, "\"clip\": ");
        return false;
      }
      state.Clip = std::move(clip);
    } else if (key == "speed") {
      // Zero is allowed and stops the state's clock, so an exit time above 0 is then not reached
      // by advancing; a trigger without an exit time still works.
      if (!jsonread::ReadNumber(field, 0, Big, state.Speed, error)) {
        error.insert(0, "\"speed\": ");
        return false;
      }
    } else if (key == "transitions") {
      if (!field.is_array()) {
        error = "\"transitions\": expected a list";
        return false;
      }
      // File order is kept, because Advance takes the first transition that can fire.
      for (size_t i = 0; i < field.size(); ++i) {
        AnimatorTransition transition;
        if (!ReadTransition(field[i], transition, error)) {
          error.insert(0, "\"transitions\"[" + std::to_string(i) + "]: ");
          return false;
        }
        state.Transitions.push_back(std::move(transition));
      }
    } else {
      error = "unknown field \"" + key + "\" (known: name, clip, speed, transitions)";
      return false;
    }
  }
  return true;
}

}  // namespace

// The pointer leads into States, so it holds only while that vector is unchanged and the
// controller exists. Animator keeps it as its current state.
const AnimatorState* AnimatorController::FindState(const std::string& name) const {
  for (const AnimatorState& state : States)
    if (state.Name == name) return &state;
  return nullptr;
}

// Triggers are not declared in the file; a name counts as known when a transition of any state
// uses it, not just of the current one.
bool AnimatorController::HasTrigger(const std::string& name) const {
  for (const AnimatorState& state : States)
    for (const AnimatorTransition& transition : state.Transitions)
      if (transition.Trigger == name) return true;
  return false;
}

bool ParseAnimatorController(const std::string& text, AnimatorController& controller, std::string& error) {
  Json root;
  if (!jsonread::ParseObject(text, root, error)) return false;
  // Filled apart from the output, so `controller` is left as it was when parsing fails.
  AnimatorController parsed;
  for (const auto& [key, value] : root.items()) {
    if (key == "defaultState") {
      if (!value.is_string()) {
        error = "field \"defaultState\": expected a state name";
        return false;
      }
      parsed.DefaultState = value.get<std::string>();
    } else if (key == "states") {
      if (!value.is_array() || value.empty()) {
        error = "field \"states\": expected a list of one state or more";
        return false;
      }
      for (size_t i = 0; i < value.size(); ++i) {
        AnimatorState state;
        std::string stateError;
        if (!ReadState(value[i], state, stateError)) {
          error = "field \"states\"[" + std::to_string(i) + "]: " + stateError;
          return false;
        }
        // FindState returns the first match, so a second state of the same name could not be
        // reached.
        if (parsed.FindState(state.Name)) {
          error = "field \"states\"[" + std::to_string(i) + "]: a second state named \"" + state.Name + "\"";
          return false;
        }
        parsed.States.push_back(std::move(state));
      }
    } else {
      error = "unknown field \"" + key + "\" (known: defaultState, states)";
      return false;
    }
  }
  // Catches a file without the "states" field; an empty list has already been refused above.
  if (parsed.States.empty()) {
    error = "field \"states\": missing";
    return false;
  }
  // Has to wait until the loop is done, since "defaultState" may come before or after "states". An
  // empty string also picks the first state.
  if (parsed.DefaultState.empty()) parsed.DefaultState = parsed.States.front().Name;
  if (!parsed.FindState(parsed.DefaultState)) {
    error = "field \"defaultState\": no state named \"" + parsed.DefaultState + "\"";
    return false;
  }
  // Transitions may lead forward to states further down the list, so targets are looked up only
  // now.
  for (size_t i = 0; i < parsed.States.size(); ++i)
    for (size_t t = 0; t < parsed.States[i].Transitions.size(); ++t)
      if (!parsed.FindState(parsed.States[i].Transitions[t].To)) {
        error = "field \"states\"[" + std::to_string(i) + "]: \"transitions\"[" + std::to_string(t) +
                "]: no state named \"" + parsed.States[i].Transitions[t].To + "\"";
        return false;
      }
  controller = std::move(parsed);
  return true;
}

}  // namespace engine
