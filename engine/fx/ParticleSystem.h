#pragma once
// Emits, moves and draws particles as its effect describes them (a particle
// file, see docs/EFFECTS.md, or settings set from code):
//
//   {"type": "ParticleSystem", "effect": "effects/win_confetti.json", "sortingOrder": 20}
//
// Play starts a run; Stop ends emission and lets live particles finish; Clear
// removes every live particle. Random values come from the world's Random, so
// a seeded world plays the same effect the same way every time.
#include <memory>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/fx/ParticleEffect.h"
#include "engine/render/DrawItemSource.h"

namespace engine {

struct Particle {
  Vec3 Position;  // in the world or in the system's object space, by the effect's Space
  Vec3 Velocity;
  float Age = 0, Lifetime = 1;
  float Size = 1;
  float Rotation = 0, AngularSpeed = 0;  // degrees about z, degrees per second
  Color StartColor = Color::White();
  int SpriteIndex = -1;  // into the effect's Sprites; -1 for the plain square
};

class ParticleSystem : public Component, public DrawItemSource {
  RUBOUT_COMPONENT(ParticleSystem)

 public:
  static constexpr float Gravity = 9.81f;

  int SortingOrder = 0;
  // Set by a UIParticles on the same object: the interface draws the particles
  // and the world's draw list leaves them out.
  bool DrawnByInterface = false;
  // The settings in use: the effect file's on Awake, free to change afterwards.
  ParticleEffect Effect;

  void Fields(FieldVisitor& v) override;

  // Replaces the settings (and forgets the file's); live particles stay.
  void SetEffect(ParticleEffect effect);

  // Starts a run from its beginning; does nothing while already playing.
  void Play();
  // Ends emission; particles in flight live out their lifetimes.
  void Stop();
  // Removes every live particle; a playing run goes on emitting.
  void Clear();

  // From Play until Stop, or until a run that does not loop has emitted for its
  // duration and its last particle has died.
  bool IsPlaying() const { return playing; }
  bool IsEmitting() const { return emitting; }
  // The main duration: one cycle of emission, in seconds.
  float Duration() const { return Effect.Duration; }
  // Seconds into the current cycle.
  float CycleTime() const { return static_cast<float>(cycleTime); }

  size_t ParticleCount() const { return particles.size(); }
  const std::vector<Particle>& Particles() const { return particles; }
  // A particle's colour and size now, with the over-lifetime blends applied.
  Color ParticleColor(const Particle& p) const;
  float ParticleSize(const Particle& p) const;

  // Advances the effect by `seconds`; Update calls it with the frame's scaled time.
  void Simulate(float seconds);

  int DrawSortingOrder() const override { return SortingOrder; }
  void AppendDrawItems(std::vector<DrawItem>& out) const override;
  // The particles as items mapped by `objectToTarget` from the system's object
  // space, whatever the simulation space (for drawing on an interface).
  void AppendLocalDrawItems(const Mat4& objectToTarget, std::vector<DrawItem>& out) const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Age(float seconds);
  // Emits what falls due between `from` and `to` seconds into the cycle.
  void EmitBetween(double from, double to);
  void AppendItems(const Mat4* objectToTarget, std::vector<DrawItem>& out) const;
  void Emit(int count);

  AssetRef<ParticleEffect> file;
  std::vector<Particle> particles;
  double cycleTime = 0;
  int emittedByRate = 0;  // this cycle
  bool playing = false;
  bool emitting = false;
};

}  // namespace engine
