/*
 * Turns the JSON text of a particle file into a ParticleEffect. ParseParticleEffect hands each
 * root field to ReadField, which picks a reader and the allowed range by the field's name;
 * emission, shape, gradients and sprite lists have readers of their own. Fields can come in any
 * order, and one left out keeps the effect's default. The first bad field ends the parse, and its
 * name is put in front of the message. Sprites are only named here; their paths are stored for the
 * loader callback to load.
 */
#include "engine/fx/ParticleEffect.h"

#include "engine/storage/JsonRead.h"

namespace engine {

namespace {

using jsonread::Json;

constexpr float Big = 1e6f;
// Caps both maxParticles and the count of a single burst.
constexpr int MaxParticleLimit = 100000;

// Both fields are optional, and one left out leaves its part of the effect as it was.
bool ReadEmission(const Json& value, ParticleEffect& effect, std::string& error) {
  if (!value.is_object()) {
    error = "expected an object such as {\"rateOverTime\": 10, \"bursts\": []}";
    return false;
  }
  for (const auto& [key, field] : value.items()) {
    if (key == "rateOverTime") {
      if (!jsonread::ReadNumber(field, 0, Big, effect.RateOverTime, error)) return false;
    } else if (key == "bursts") {
      if (!field.is_array()) {
        error = "\"bursts\": expected a list such as [{\"time\": 0, \"count\": 20}]";
        return false;
      }
      // The list in the file replaces the bursts already in the effect instead of adding to them.
      effect.Bursts.clear();
      for (size_t i = 0; i < field.size(); ++i) {
        const Json& burst = field[i];
        ParticleBurst parsed;
        float minCount = 0, maxCount = 0;
        const std::string where = "\"bursts\"[" + std::to_string(i) + "]: ";
        // With both names present, a size of 2 means there is no other field, so a misspelt extra
        // one is caught here.
        if (!burst.is_object() || !burst.contains("time") || !burst.contains("count") || burst.size() != 2) {
          error = where + "expected {\"time\": seconds, \"count\": number or [min, max]}";
          return false;
        }
        if (!jsonread::ReadNumber(burst["time"], 0, Big, parsed.Time, error) ||
            !jsonread::ReadRange(burst["count"], 0, MaxParticleLimit, minCount, maxCount, error)) {
          error.insert(0, where);
          return false;
        }
        // The cast drops fractions: a count of [2.7, 5.9] becomes 2 to 5.
        parsed.MinCount = static_cast<int>(minCount);
        parsed.MaxCount = static_cast<int>(maxCount);
        effect.Bursts.push_back(parsed);
      }
    } else {
      error = "unknown field \"" + key + "\" (known: rateOverTime, bursts)";
      return false;
    }
  }
  return true;
}

// The type is required and is read before the loop, so an unknown shape is reported ahead of any
// bad size.
bool ReadShape(const Json& value, ParticleEffect& effect, std::string& error) {
  if (!value.is_object() || !value.contains("type") || !value["type"].is_string()) {
    error = "expected an object with a \"type\": point, circle, cone or box";
    return false;
  }
  const std::string type = value["type"].get<std::string>();
  if (type == "point") effect.Shape = EmitterShape::Point;
  else if (type == "circle") effect.Shape = EmitterShape::Circle;
  else if (type == "cone") effect.Shape = EmitterShape::Cone;
  else if (type == "box") effect.Shape = EmitterShape::Box;
  else {
    error = "\"type\": unknown shape \"" + type + "\" (known: point, circle, cone, box)";
    return false;
  }
  // Sizes are not matched to the shape: a radius given for a box is still checked and stored.
  for (const auto& [key, field] : value.items()) {
    bool ok = true;
    if (key == "type") continue;
    if (key == "radius") ok = jsonread::ReadNumber(field, 0, Big, effect.Radius, error);
    else if (key == "angle") ok = jsonread::ReadNumber(field, 0, 180, effect.ConeAngle, error);
    else if (key == "size") ok = jsonread::ReadVec2(field, effect.BoxSize, error) && effect.BoxSize.X >= 0 && effect.BoxSize.Y >= 0;
    else {
      error = "unknown field \"" + key + "\" (known: type, radius, angle, size)";
      return false;
    }
    if (!ok) {
      // A negative box size fails without a message from the reader, so one is filled in. This
      // relies on `error` being empty on entry, which ParseParticleEffect ensures with a new
      // string for each field.
      if (error.empty()) error = "expected sizes of 0 or more";
      error.insert(0, "\"" + key + "\": ");
      return false;
    }
  }
  return true;
}

// [from, to] of two colours.
bool ReadGradient(const Json& value, Color& from, Color& to, std::string& error) {
  // Exactly two entries are needed; a single colour is not accepted here, so startColor handles
  // that case itself.
  if (!value.is_array() || value.size() != 2) {
    error = "expected [from, to], two colours";
    return false;
  }
  return jsonread::ReadColor(value[0], from, error) && jsonread::ReadColor(value[1], to, error);
}

bool ReadSprites(const Json& value, std::vector<std::string>& paths, std::string& error) {
  if (!value.is_array()) {
    error = "expected a list of sprite paths such as [\"sprites/ui/star.png\"]";
    return false;
  }
  // Drops earlier paths, so the file's list stands alone. An empty list is accepted and leaves no
  // sprites.
  paths.clear();
  for (size_t i = 0; i < value.size(); ++i) {
    if (!value[i].is_string() || value[i].get<std::string>().empty()) {
      error = "[" + std::to_string(i) + "]: expected a sprite path";
      return false;
    }
    paths.push_back(value[i].get<std::string>());
  }
  return true;
}

// Writes straight into `e`, which may be left half changed on failure; the caller passes a scratch
// effect for that reason. Messages leave out the field's name, as the caller adds it.
bool ReadField(const std::string& key, const Json& value, ParticleEffect& e, std::string& error) {
  if (key == "duration") return jsonread::ReadNumber(value, 0.001f, Big, e.Duration, error);
  if (key == "loop") return jsonread::ReadBool(value, e.Loop, error);
  if (key == "playOnAwake") return jsonread::ReadBool(value, e.PlayOnAwake, error);
  if (key == "maxParticles") return jsonread::ReadInt(value, 0, MaxParticleLimit, e.MaxParticles, error);
  if (key == "simulationSpace") {
    if (value == "local") e.Space = SimulationSpace::Local;
    else if (value == "world") e.Space = SimulationSpace::World;
    else {
      error = "expected \"local\" or \"world\"";
      return false;
    }
    return true;
  }
  // Lifetimes start at 0.001, so a particle can't be given a lifetime of zero, while speeds,
  // rotations and gravity may be negative.
  if (key == "startLifetime")
    return jsonread::ReadRange(value, 0.001f, Big, e.StartLifetime.Min, e.StartLifetime.Max, error);
  if (key == "startSpeed") return jsonread::ReadRange(value, -Big, Big, e.StartSpeed.Min, e.StartSpeed.Max, error);
  if (key == "startSize") return jsonread::ReadRange(value, 0, Big, e.StartSize.Min, e.StartSize.Max, error);
  if (key == "startRotation") return jsonread::ReadRange(value, -Big, Big, e.StartRotation.Min, e.StartRotation.Max, error);
  if (key == "angularSpeed") return jsonread::ReadRange(value, -Big, Big, e.AngularSpeed.Min, e.AngularSpeed.Max, error);
  if (key == "startColor") {
    // An array is taken as [from, to], anything else as one colour.
    if (value.is_array()) return ReadGradient(value, e.StartColorA, e.StartColorB, error);
    if (!jsonread::ReadColor(value, e.StartColorA, error)) return false;
    // With one colour both ends are set the same, so the pair still describes a valid range.
    e.StartColorB = e.StartColorA;
    return true;
  }
  if (key == "gravityModifier") return jsonread::ReadNumber(value, -Big, Big, e.GravityModifier, error);
  if (key == "emission") return ReadEmission(value, e, error);
  if (key == "shape") return ReadShape(value, e, error);
  if (key == "colorOverLifetime") return ReadGradient(value, e.ColorOverLifetimeA, e.ColorOverLifetimeB, error);
  if (key == "sizeOverLifetime") {
    if (!value.is_array() || value.size() != 2 || !jsonread::ReadNumber(value[0], 0, Big, e.SizeOverLifetimeA, error) ||
        !jsonread::ReadNumber(value[1], 0, Big, e.SizeOverLifetimeB, error)) {
      // Replaces the number reader's own message, so the same text covers a wrong list and a wrong
      // number.
      error = "expected [from, to], two sizes of 0 or more";
      return false;
    }
    return true;
  }
  if (key == "sprites") return ReadSprites(value, e.SpritePaths, error);
  // Reached only when no name above matched. A field added to the chain must be added to this list
  // too, or the message will leave it out.
  error =
      "unknown field (known: duration, loop, playOnAwake, maxParticles, simulationSpace, startLifetime, startSpeed, "
      "startSize, startRotation, angularSpeed, startColor, gravityModifier, emission, shape, colorOverLifetime, "
      "sizeOverLifetime, sprites)";
  return false;
}

}  // namespace

bool ParseParticleEffect(const std::string& text, ParticleEffect& effect, std::string& error) {
  Json root;
  if (!jsonread::ParseObject(text, root, error)) return false;
  // A fresh effect takes the fields, so `effect` keeps its old content on failure and nothing of
  // it mixes in on success.
  ParticleEffect parsed;
  for (const auto& [key, value] : root.items()) {
    // New for each field, as ReadShape tests whether its message is still empty.
    std::string fieldError;
    if (!ReadField(key, value, parsed, fieldError)) {
      error = "field \"" + key + "\": ";
      error += fieldError;
      return false;
    }
  }
  effect = std::move(parsed);
  return true;
}

}  // namespace engine
