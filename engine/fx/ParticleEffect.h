#pragma once
// A particle effect's settings, as a particle file under content/effects/
// describes them (the format is in docs/EFFECTS.md). A ParticleSystem keeps a
// copy it may change at run time.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace engine {

// A random value between Min and Max, both ends possible; written as a number
// (both ends) or [min, max].
template <class T>
struct Range {
  T Min{}, Max{};

  static constexpr const char* ListForm = "a number or [min, max] with min <= max";
  static constexpr bool Shorthand = true;
  void Fields(FieldVisitor& v) {
    v.Field("min", Min);
    v.Field("max", Max);
  }
  std::string Problem() const { return Min > Max ? "expected [min, max] with min <= max" : ""; }
};
using FloatRange = Range<float>;

enum class EmitterShape { Point, Circle, Cone, Box };
enum class SimulationSpace { Local, World };

struct ParticleBurst {
  float Time = 0;    // seconds into each cycle of the duration
  Range<int> Count;  // particles

  void Fields(FieldVisitor& v);
};

struct ParticleEffect {
  // One cycle of emission; with Loop the cycles repeat until stopped.
  float Duration = 5;
  bool Loop = true;
  // Plays each time the system's object becomes active.
  bool PlayOnAwake = true;
  // Emission beyond this many live particles is dropped.
  int MaxParticles = 1000;
  SimulationSpace Space = SimulationSpace::Local;

  FloatRange StartLifetime{5, 5};  // seconds
  FloatRange StartSpeed{5, 5};     // units per second
  FloatRange StartSize{1, 1};      // times the sprite's own size
  FloatRange StartRotation{0, 0};  // degrees about z
  FloatRange AngularSpeed{0, 0};   // degrees per second
  // Each particle's start colour is picked between these two.
  Color StartColorA = Color::White(), StartColorB = Color::White();
  // Multiplies world gravity (9.81 units per second squared, downwards).
  float GravityModifier = 0;

  float RateOverTime = 10;  // particles per second
  std::vector<ParticleBurst> Bursts;

  // Where particles start and which way they fly, in the object's space:
  // Point (every direction), Circle (out from the centre, within Radius),
  // Cone (up within ±ConeAngle degrees, from a base Radius wide) and Box (up,
  // from anywhere in a BoxSize rectangle centred on the object).
  EmitterShape Shape = EmitterShape::Cone;
  float Radius = 1;
  float ConeAngle = 25;
  Vec2 BoxSize{1, 1};

  // Over each particle's life the start colour is multiplied by a blend from
  // the first colour to the second, and the start size by a blend of the two sizes.
  Color ColorOverLifetimeA = Color::White(), ColorOverLifetimeB = Color::White();
  float SizeOverLifetimeA = 1, SizeOverLifetimeB = 1;

  // Each particle shows one of these, picked at random; a plain square without any.
  std::vector<std::string> SpritePaths;
  std::vector<std::shared_ptr<Sprite>> Sprites;

  // The file's fields (the sprites are read as paths).
  void Fields(FieldVisitor& v);
};

// Reads a particle file's text into `effect` (sprite paths only, not loaded).
// False with `error` naming `fileName` and the field at fault ("spot.json:
// startSize: expected a number from 0 to 1000000"); `effect` is untouched then.
bool ParseParticleEffect(const std::string& text, const std::string& fileName, ParticleEffect& effect,
                         std::string& error);

}  // namespace engine
