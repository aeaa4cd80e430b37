/*
 * Runs a particle effect on the CPU: Update passes the frame time to Simulate, which ages and
 * moves live particles, then emits what has fallen due in the current cycle. EmitBetween works out
 * how many are due by rate and by bursts, and Emit creates them within the particle limit. Drawing
 * goes through AppendItems, which turns each live particle into a quad. The playing and emitting
 * flags are separate, so a run that does not loop stays playing after its emission ends until its
 * last particle dies.
 */
#include "engine/fx/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/fx/WhiteTexture.h"

namespace engine {

namespace {

// Seconds below which a cycle counts as empty, so a zero duration cannot stall a frame.
constexpr double ShortestCycle = 0.001;
// Slack for rate × time landing a hair under a whole count after many float frames.
constexpr double CountSlack = 1e-4;

// Works channel by channel, so white leaves the other colour unchanged.
Color Multiply(Color a, Color b) { return {a.R * b.R, a.G * b.G, a.B * b.B, a.A * b.A}; }

float Pick(Random& random, FloatRange range) { return random.Range(range.Min, range.Max); }

}  // namespace

void ParticleSystem::Fields(FieldVisitor& v) {
  v.Field("effect", file);
  v.Field("sortingOrder", SortingOrder);
}

void ParticleSystem::SetEffect(ParticleEffect effect) {
  Effect = std::move(effect);
  // Without this, a later Awake would copy the file's settings over the new ones.
  file = {};
}

void ParticleSystem::Awake() {
  // Copies the settings, so changes made at run time do not reach the asset the file refers to.
  if (file) Effect = *file.Get();
}

void ParticleSystem::OnEnable() {
  if (Effect.PlayOnAwake) Play();
}

void ParticleSystem::OnDisable() {
  // Stop alone would leave the live particles in place to reappear on the next enable.
  Stop();
  Clear();
}

void ParticleSystem::Update() { Simulate(Time::DeltaTime()); }

void ParticleSystem::Play() {
  // Also returns while a finished run's last particles are still in flight. After Stop the flag is
  // off, so a new run can start among the old particles.
  if (playing) return;
  playing = true;
  emitting = true;
  cycleTime = 0;
  emittedByRate = 0;
}

void ParticleSystem::Stop() {
  playing = false;
  emitting = false;
}

void ParticleSystem::Clear() { particles.clear(); }

Color ParticleSystem::ParticleColor(const Particle& p) const {
  // At age 1 of a lifetime of 4, t is 0.25 and the tint is a quarter of the way to the second
  // colour.
  const float t = Clamp01(p.Age / p.Lifetime);
  return Multiply(p.StartColor, Lerp(Effect.ColorOverLifetimeA, Effect.ColorOverLifetimeB, t));
}

float ParticleSystem::ParticleSize(const Particle& p) const {
  const float t = Clamp01(p.Age / p.Lifetime);
  return p.Size * Lerp(Effect.SizeOverLifetimeA, Effect.SizeOverLifetimeB, t);
}

void ParticleSystem::Simulate(float seconds) {
  // Written as a negated comparison so that NaN is turned away along with zero and negative times.
  if (!(seconds > 0) || !std::isfinite(seconds)) return;
  // Ageing first frees room under the particle limit, and lets new particles start at age 0
  // without being moved in the same step.
  Age(seconds);
  if (emitting) {
    const double duration = std::max(static_cast<double>(Effect.Duration), ShortestCycle);
    double from = cycleTime, to = cycleTime + seconds;
    // Splits a step that crosses the end of a cycle. With a duration of 5, a cycle time of 4.9 and
    // a step of 0.2, it emits for 4.9 to 5, then for 0 to 0.1 of the next cycle. A long step
    // passes through several cycles.
    while (emitting && to >= duration) {
      EmitBetween(from, duration);
      if (!Effect.Loop) {
        emitting = false;
        to = duration;
        break;
      }
      to -= duration;
      from = 0;
      // The rate count is measured from the start of the cycle, so it restarts with it.
      emittedByRate = 0;
    }
    if (emitting) EmitBetween(from, to);
    cycleTime = to;
  }
  // A finished run that does not loop ends with its last particle.
  if (playing && !emitting && particles.empty()) playing = false;
}

void ParticleSystem::Age(float seconds) {
  // Dead particles go before the movement below, so no work is spent on them.
  std::erase_if(particles, [seconds](Particle& p) {
    p.Age += seconds;
    return p.Age >= p.Lifetime;
  });
  Vec3 gravity{0, -Gravity * Effect.GravityModifier, 0};
  // Local particles move in object space, so the world's downward pull has to be turned into that
  // space or it would rotate with the object.
  if (Effect.Space == SimulationSpace::Local && Effect.GravityModifier != 0)
    gravity = GetTransform().WorldToLocal().MultiplyVector(gravity);
  for (Particle& p : particles) {
    // Velocity changes before position, so this step's gravity already affects this step's
    // movement.
    p.Velocity += gravity * seconds;
    p.Position += p.Velocity * seconds;
    p.Rotation += p.AngularSpeed * seconds;
  }
}

void ParticleSystem::EmitBetween(double from, double to) {
  // Takes the total due since the cycle began and subtracts what was counted before, so fractions
  // are not lost between frames. At a rate of 10, time 0.25 gives 2 in total and time 0.3 gives 3,
  // so one more is due.
  const int dueByRate = static_cast<int>(std::floor(Effect.RateOverTime * to + CountSlack)) - emittedByRate;
  if (dueByRate > 0) {
    // Counts the particles as emitted even if Emit drops some at the limit, so they are not made
    // up for later.
    emittedByRate += dueByRate;
    Emit(dueByRate);
  }
  Random& random = GetSceneObject().GetWorld().GetRandom();
  // The start is included and the end left out, so a burst on the border between two steps fires
  // once. The + 1 makes the largest count possible, as the integer range excludes its upper end.
  for (const ParticleBurst& burst : Effect.Bursts)
    if (burst.Time >= from && burst.Time < to) Emit(random.Range(burst.Count.Min, burst.Count.Max + 1));
}

void ParticleSystem::Emit(int count) {
  // The room left can be negative when MaxParticles was lowered below the live count; nothing is
  // emitted then.
  count = std::min(count, Effect.MaxParticles - static_cast<int>(particles.size()));
  if (count <= 0) return;
  // In a seeded world the order of the draws below is part of the result: adding, removing or
  // moving one changes how the effect plays.
  Random& random = GetSceneObject().GetWorld().GetRandom();
  const Transform& transform = GetTransform();
  const bool world = Effect.Space == SimulationSpace::World;
  // Directions are only rotated, so the object's scale does not change a particle's speed, while
  // positions go through the full transform.
  const Quat rotation = world ? transform.Rotation() : Quat{};
  for (int i = 0; i < count; ++i) {
    // Straight up is the default direction, and the box shape keeps it.
    Vec3 position, direction{0, 1, 0};
    switch (Effect.Shape) {
      case EmitterShape::Point: {
        const float angle = random.Range(0.0f, 360.0f) * DegToRad;
        direction = {std::cos(angle), std::sin(angle), 0};
        break;
      }
      case EmitterShape::Circle: {
        const float angle = random.Range(0.0f, 360.0f) * DegToRad;
        // A draw of 0.25 gives half the radius, and the inner half of a disc holds a quarter of
        // its area.
        const float radius = Effect.Radius * std::sqrt(random.Value());  // even over the disc
        direction = {std::cos(angle), std::sin(angle), 0};
        position = direction * radius;
        break;
      }
      case EmitterShape::Cone: {
        // 90 degrees is up, so a cone angle of 25 gives directions from 65 to 115 degrees.
        const float angle = (90.0f + random.Range(-Effect.ConeAngle, Effect.ConeAngle)) * DegToRad;
        direction = {std::cos(angle), std::sin(angle), 0};
        position = {random.Range(-Effect.Radius, Effect.Radius), 0, 0};
        break;
      }
      case EmitterShape::Box: {
        const float halfWidth = Effect.BoxSize.X / 2, halfHeight = Effect.BoxSize.Y / 2;
        position = {random.Range(-halfWidth, halfWidth), random.Range(-halfHeight, halfHeight), 0};
        break;
      }
    }
    Particle p;
    // Settings made from code bypass the file's limits, so the lifetime is kept above zero here
    // for the divisions by it.
    p.Lifetime = std::max(Pick(random, Effect.StartLifetime), 0.001f);
    const float speed = Pick(random, Effect.StartSpeed);
    p.Position = world ? transform.TransformPoint(position) : position;
    p.Velocity = (world ? rotation.Rotate(direction) : direction) * speed;
    p.Size = Pick(random, Effect.StartSize);
    p.Rotation = Pick(random, Effect.StartRotation);
    p.AngularSpeed = Pick(random, Effect.AngularSpeed);
    // A single draw blends all channels together, so the colour lies on the line between the two.
    p.StartColor = Lerp(Effect.StartColorA, Effect.StartColorB, random.Value());
    if (!Effect.Sprites.empty()) p.SpriteIndex = random.Range(0, static_cast<int>(Effect.Sprites.size()));
    particles.push_back(p);
  }
}

void ParticleSystem::AppendDrawItems(std::vector<DrawItem>& out) const {
  if (DrawnByInterface) return;
  if (Effect.Space == SimulationSpace::Local) {
    const Mat4 objectToWorld = GetTransform().LocalToWorld();
    AppendItems(&objectToWorld, out);
  } else {
    AppendItems(nullptr, out);
  }
}

// Does not look at DrawnByInterface, which only keeps particles out of the world's list.
void ParticleSystem::AppendLocalDrawItems(const Mat4& objectToTarget, std::vector<DrawItem>& out) const {
  AppendItems(&objectToTarget, out);
}

// `objectToTarget` null: the particles' positions are already in the target space.
void ParticleSystem::AppendItems(const Mat4* objectToTarget, std::vector<DrawItem>& out) const {
  const Rect plainSquare{-0.5f, -0.5f, 1, 1};
  for (const Particle& p : particles) {
    // SetEffect keeps live particles, so an index may lie past the new sprite list; such a
    // particle is drawn as the plain square.
    const Sprite* sprite = p.SpriteIndex >= 0 && p.SpriteIndex < static_cast<int>(Effect.Sprites.size())
                               ? Effect.Sprites[p.SpriteIndex].get()
                               : nullptr;
    if (sprite && (!sprite->GetTexture() || sprite->TextureRect().Empty())) continue;
    const Rect bounds = sprite ? sprite->LocalBounds() : plainSquare;
    Mat4 quad;  // the unit square onto the sprite's area around its pivot
    // Scales and shifts the unit square: with X at -0.5 and a width of 1, the corners at 0 and 1
    // land on -0.5 and 0.5.
    quad.At(0, 0) = bounds.Width;
    quad.At(1, 1) = bounds.Height;
    quad.At(0, 3) = bounds.X;
    quad.At(1, 3) = bounds.Y;
    const float size = ParticleSize(p);
    // Applied from right to left: the quad is fitted to the sprite, scaled, turned about its pivot
    // and then moved to the particle's position.
    Mat4 toTarget = Mat4::TRS(p.Position, Quat::AngleAxis(p.Rotation, {0, 0, 1}), {size, size, 1}) * quad;
    if (objectToTarget) toTarget = *objectToTarget * toTarget;
    out.push_back({sprite ? sprite->GetTexture() : WhiteTexture(), sprite ? sprite->TextureRect() : IntRect{0, 0, 1, 1},
                   toTarget, ParticleColor(p)});
  }
}

}  // namespace engine
