#pragma once
// Runs every tween of a world in the Tweens phase of the frame, after the
// timed sequences. Tweens live in a pool sized once (SetCapacity); when more
// are alive than it holds, it doubles and logs a warning, and never drops one.
//
// Timing, on a fixed 1/60 s clock: a tween made during frame F (or between
// frames F and F + 1) takes its first step in frame F + 1, so a 1-second tween
// made in frame F sets its end value and completes in frame F + 60, the same
// frame a Wait(1) begun in F resumes. The frame's delta, scaled or unscaled,
// is added to the tween's clock each step; its delay runs first, and its start
// value is read in the step in which the delay is over. A zero-length tween
// ends in its first step.
//
// Tweens are stepped in the order they were made. A tween made by a callback
// during the phase waits for the next frame; a tween killed by one is not
// stepped again. A tween bound to a scene object stops, without completing,
// once that object (or the colour's component) is destroyed.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/FrameSystem.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Tintable.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class Component;
class SceneObject;
class World;

// What a tween drives.
enum class TweenKind : uint8_t {
  Position,  // world position
  LocalPosition,
  Scale,          // local scale
  Rotation,       // world Euler angles
  LocalRotation,  // local Euler angles
  Color,          // a Tintable's colour
  Alpha,          // a Tintable's alpha, keeping its red, green and blue
  Value,          // a plain value written through a setter
  Call,           // nothing: a delayed call, its action is the completion
};

// Up to four animated numbers: a float, a vector or a colour.
struct TweenValue {
  float V[4] = {0, 0, 0, 0};
};

struct TweenSlot {
  uint32_t Index = 0;  // place in the pool
  uint32_t Generation = 0;
  bool Alive = false;
  bool Started = false;  // delay over, start value read
  bool Unscaled = false;
  bool HasTarget = false;
  TweenKind Kind = TweenKind::Call;
  uint8_t Axes = 0b111;  // for moves: which of x, y, z are driven
  Ease Curve = Ease::OutQuad;
  LoopType Loop = LoopType::Restart;
  int Loops = 1;  // cycles in all; negative for ever
  long long MadeInFrame = 0;
  double Elapsed = 0;  // delay included
  float Delay = 0;
  float Duration = 0;
  TweenValue From, To;
  Ref<SceneObject> Target;
  Ref<Component> TintComponent;  // the component behind Tint
  Tintable* Tint = nullptr;
  std::function<void(const TweenValue&)> Setter;
  std::function<void()> Updated, Completed;
  bool HasIntId = false;
  int IntId = 0;
  std::string StringId;
};

class TweenManager : public FrameSystem, public Object {
 public:
  static constexpr int DefaultCapacity = 200;

  explicit TweenManager(World& world);
  ~TweenManager() override;

  // The world's tween manager, added on first use.
  static TweenManager& Of(World& world);

  // Grows the pool to hold `capacity` tweens without warning; it never shrinks.
  void SetCapacity(int capacity);
  int Capacity() const { return static_cast<int>(slots.size()); }
  int ActiveCount() const;

  // A new tween of the given kind bound to `target` (null for none), to be
  // filled in by the Tween:: functions.
  TweenSlot& Make(TweenKind kind, SceneObject* target, float duration);
  TweenHandle HandleOf(const TweenSlot& slot) { return TweenHandle(*this, slot.Index, slot.Generation); }
  // The live tween behind a handle, or null.
  TweenSlot* Find(uint32_t index, uint32_t generation) const;

  void Kill(TweenSlot& slot, bool complete);
  // Each returns how many tweens it stopped; tweens made by completions run
  // meanwhile are left alone.
  int KillTarget(const SceneObject& target, bool complete);
  int KillId(int id, bool complete);
  int KillId(const std::string& id, bool complete);
  int KillAll(bool complete);
  bool IsTweening(const SceneObject& target) const;
  // False once the tween's target object (or tinted component) is gone.
  bool TargetAlive(const TweenSlot& s) const;

  void Step(FramePhase phase) override;

 private:
  // While callbacks run, freed slots wait so that no callback's own storage
  // is reused under it; they are reclaimed when the outermost scope ends.
  class CallbackScope {
   public:
    explicit CallbackScope(TweenManager& m) : manager(&m) { ++manager->callbackDepth; }
    ~CallbackScope();
    CallbackScope(const CallbackScope&) = delete;
    CallbackScope& operator=(const CallbackScope&) = delete;

   private:
    TweenManager* manager;
  };

  template <class Match>
  int KillMatching(Match match, bool complete);
  void Grow(int count);
  void Advance(TweenSlot& s);
  void ReadStart(TweenSlot& s);
  void Apply(TweenSlot& s, float progress);
  // Linear progress of the last step: 1 at the end, or 0 for a yoyo with an even number of cycles.
  static float EndProgress(const TweenSlot& s);
  void Finish(TweenSlot& s);
  void Release(TweenSlot& s);
  void Reclaim();

  World* world;
  std::vector<std::unique_ptr<TweenSlot[]>> chunks;  // stable storage
  std::vector<TweenSlot*> slots;                     // by index
  std::vector<uint32_t> freeSlots;
  std::vector<uint32_t> order;     // live tweens in the order they were made
  std::vector<uint32_t> released;  // waiting for the callbacks to finish
  int callbackDepth = 0;
};

}  // namespace engine
