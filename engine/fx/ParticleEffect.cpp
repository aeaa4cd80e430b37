/*
 * Describes the JSON form of a particle effect and reads it into a ParticleEffect.
 * ParseParticleEffect hands the text to JsonRecord, which visits the fields listed in Fields, with
 * small lambdas describing the nested objects and pairs. Keys are checked against the limits given
 * beside them, and sprites stay as paths for the asset loader to resolve.
 */
#include "engine/fx/ParticleEffect.h"

#include "engine/storage/JsonRecord.h"

namespace engine {

namespace {

constexpr double Big = 1e6;
// Bounds both the live particles of an effect and the particles of one burst.
constexpr int MaxParticleLimit = 100000;

}  // namespace

void ParticleBurst::Fields(FieldVisitor& v) {
  v.Field("time", Time, {.Required = true, .Min = 0, .Max = Big});
  v.Field("count", Count, {.Required = true, .Min = 0, .Max = MaxParticleLimit});
}

void ParticleEffect::Fields(FieldVisitor& v) {
  // The lambdas capture this and write straight into the members, so they are valid only during
  // this call.
  const auto startColors = [this](FieldVisitor& pair) {
    pair.Field("from", StartColorA);
    pair.Field("to", StartColorB);
  };
  const auto emission = [this](FieldVisitor& e) {
    e.Field("rateOverTime", RateOverTime, {.Min = 0, .Max = Big});
    e.Field("bursts", Bursts);
  };
  const auto shape = [this](FieldVisitor& s) {
    s.Field("type",
            ChoiceOf<EmitterShape>("shape", Shape,
                                   {{"point", EmitterShape::Point},
                                    {"circle", EmitterShape::Circle},
                                    {"cone", EmitterShape::Cone},
                                    {"box", EmitterShape::Box}}),
            {.Required = true});
    s.Field("radius", Radius, {.Min = 0, .Max = Big});
    s.Field("angle", ConeAngle, {.Min = 0, .Max = 180});
    // Width and height share the limits given once on the "size" tuple below.
    const auto size = [this](FieldVisitor& wh) {
      wh.Field("width", BoxSize.X);
      wh.Field("height", BoxSize.Y);
    };
    s.Field("size", Tuple("[width, height], two sizes", size), {.Min = 0, .Max = Big});
  };
  const auto colorsOverLifetime = [this](FieldVisitor& pair) {
    pair.Field("from", ColorOverLifetimeA);
    pair.Field("to", ColorOverLifetimeB);
  };
  const auto sizesOverLifetime = [this](FieldVisitor& pair) {
    pair.Field("from", SizeOverLifetimeA);
    pair.Field("to", SizeOverLifetimeB);
  };
  const auto spritePath = [](FieldVisitor& list, const char* name, std::string& path) {
    list.Field(name, path, {.NotEmpty = true});
  };

  v.Field("duration", Duration, {.Min = 0.001, .Max = Big});
  v.Field("loop", Loop);
  v.Field("playOnAwake", PlayOnAwake);
  v.Field("maxParticles", MaxParticles, {.Min = 0, .Max = MaxParticleLimit});
  v.Field("simulationSpace",
          ChoiceOf<SimulationSpace>("simulation space", Space,
                                    {{"local", SimulationSpace::Local}, {"world", SimulationSpace::World}}));
  // The lower limit keeps lifetimes above zero, as a particle's age is divided by its lifetime to
  // find its colour and size.
  v.Field("startLifetime", StartLifetime, {.Min = 0.001, .Max = Big});
  // Negative speeds are allowed and send particles against their shape's direction: at -2 a box's
  // particles move down instead of up.
  v.Field("startSpeed", StartSpeed, {.Min = -Big, .Max = Big});
  v.Field("startSize", StartSize, {.Min = 0, .Max = Big});
  v.Field("startRotation", StartRotation, {.Min = -Big, .Max = Big});
  v.Field("angularSpeed", AngularSpeed, {.Min = -Big, .Max = Big});
  // One colour for both ends, or the two to pick between.
  v.Field("startColor", Tuple("a colour or [colour, colour]", startColors, true), {.Min = 0, .Max = 1});
  v.Field("gravityModifier", GravityModifier, {.Min = -Big, .Max = Big});
  v.Field("emission", Nested(emission));
  v.Field("shape", Nested(shape));
  v.Field("colorOverLifetime", Tuple("[from, to], two colours", colorsOverLifetime), {.Min = 0, .Max = 1});
  v.Field("sizeOverLifetime", Tuple("[from, to], two sizes", sizesOverLifetime), {.Min = 0, .Max = Big});
  // Fills SpritePaths only; Sprites stays empty until the paths are loaded.
  v.Field("sprites", ListOf(SpritePaths, spritePath));
}

bool ParseParticleEffect(const std::string& text, const std::string& fileName, ParticleEffect& effect,
                         std::string& error) {
  // Reading into a local keeps a half-read effect out of the caller's object when a later field
  // fails.
  ParticleEffect parsed;
  JsonReadResult read = JsonRecord::ReadContent(text, fileName, parsed);
  if (!read) {
    error = read.Error;
    return false;
  }
  effect = std::move(parsed);
  return true;
}

}  // namespace engine
