/*
 * Runs tweens out of a pool of reusable slots. Make takes a free slot and appends its index to
 * order; Step goes through that list, and Advance reads the start value, applies eased values and
 * passes to Finish at the end. Release only marks a slot as dead and notes it in released. While a
 * CallbackScope is open, nothing is removed from order; when the outermost one closes, Reclaim
 * empties the dead slots and frees them. This lets callbacks make and kill tweens in the middle of
 * a loop.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// Keeps a float clock summed over many frames from ending a tween a frame late.
constexpr double EndTolerance = 1e-5;

Vec3 ToVec3(const TweenValue& v) { return {v.V[0], v.V[1], v.V[2]}; }

// `current` with the axes in `axes` replaced from `value`.
Vec3 Masked(Vec3 current, Vec3 value, uint8_t axes) {
  if (axes & 1) current.X = value.X;
  if (axes & 2) current.Y = value.Y;
  if (axes & 4) current.Z = value.Z;
  return current;
}

void SetFrom(TweenValue& from, Vec3 v) { from = {{v.X, v.Y, v.Z, 0}}; }

// Moves each start angle by whole turns so that every axis takes the short way round.
void TakeShortestTurn(TweenSlot& s) {
  for (int i = 0; i < 3; ++i) {
    // From 350 to 10, fmod gives -340, which becomes 20, so the start turns into -10 and the tween
    // runs from -10 to 10. The end angle stays as asked for.
    float delta = std::fmod(s.To.V[i] - s.From.V[i], 360.0f);
    if (delta > 180) delta -= 360;
    if (delta < -180) delta += 360;
    s.From.V[i] = s.To.V[i] - delta;
  }
}

}  // namespace

TweenManager::TweenManager(World& w) : world(&w) { Grow(DefaultCapacity); }

TweenManager::~TweenManager() = default;

TweenManager& TweenManager::Of(World& world) {
  if (auto* manager = world.FindSystem<TweenManager>()) return *manager;
  return world.AddSystem<TweenManager>(world);
}

TweenManager::CallbackScope::~CallbackScope() {
  if (--manager->callbackDepth == 0) manager->Reclaim();
}

// Never shrinks the pool: going from 200 to 2000 adds 1800 slots, and asking for less does
// nothing.
void TweenManager::SetCapacity(int capacity) {
  if (capacity > Capacity()) Grow(capacity - Capacity());
}

// Adds a separate block instead of resizing one. Loops hold TweenSlot references while callbacks
// make new tweens, so a slot must never move.
void TweenManager::Grow(int count) {
  auto chunk = std::make_unique<TweenSlot[]>(static_cast<size_t>(count));
  uint32_t first = static_cast<uint32_t>(slots.size());
  for (int i = 0; i < count; ++i) {
    chunk[i].Index = first + static_cast<uint32_t>(i);
    slots.push_back(&chunk[i]);
  }
  // Handed out lowest index first.
  for (int i = count - 1; i >= 0; --i) freeSlots.push_back(first + static_cast<uint32_t>(i));
  chunks.push_back(std::move(chunk));
}

int TweenManager::ActiveCount() const {
  return static_cast<int>(std::count_if(order.begin(), order.end(), [&](uint32_t i) { return slots[i]->Alive; }));
}

TweenSlot& TweenManager::Make(TweenKind kind, SceneObject* target, float duration) {
  if (freeSlots.empty()) {
    int old = Capacity();
    Log::Warning("tween capacity " + std::to_string(old) + " exceeded, growing to " + std::to_string(old * 2));
    Grow(old);
  }
  uint32_t index = freeSlots.back();
  freeSlots.pop_back();
  TweenSlot& s = *slots[index];
  // The generation survives the reset, and raising it makes handles to the slot's previous tween
  // fail in Find.
  uint32_t generation = s.Generation + 1;
  s = TweenSlot{};
  s.Index = index;
  s.Generation = generation;
  s.Alive = true;
  s.Kind = kind;
  // Remembers that a target was given, so that a lost target can be told from none at all.
  s.HasTarget = target != nullptr;
  s.Target = target;
  s.Duration = std::max(0.0f, duration);
  s.MadeInFrame = world->GetClock().FrameCount;
  order.push_back(index);
  return s;
}

TweenSlot* TweenManager::Find(uint32_t index, uint32_t generation) const {
  if (index >= slots.size()) return nullptr;
  TweenSlot* s = slots[index];
  return s->Alive && s->Generation == generation ? s : nullptr;
}

bool TweenManager::TargetAlive(const TweenSlot& s) const {
  if (s.HasTarget) {
    const SceneObject* target = s.Target.Get();
    if (!target || target->IsDestroyed()) return false;
  }
  if (s.Tint) {
    const Component* c = s.TintComponent.Get();
    if (!c || c->IsDestroyed()) return false;
  }
  return true;
}

void TweenManager::Step(FramePhase phase) {
  if (phase != FramePhase::Tweens) return;
  CallbackScope scope(*this);
  const long long frame = world->GetClock().FrameCount;
  const size_t count = order.size();  // tweens made from here on wait for the next frame
  for (size_t i = 0; i < count; ++i) {
    TweenSlot& s = *slots[order[i]];
    // A tween made earlier in this frame waits too, since the frame's delta covers time before it
    // existed.
    if (!s.Alive || s.MadeInFrame >= frame) continue;
    if (!TargetAlive(s)) {
      Release(s);
      continue;
    }
    Advance(s);
  }
}

void TweenManager::Advance(TweenSlot& s) {
  const Clock& clock = world->GetClock();
  s.Elapsed += s.Unscaled ? clock.UnscaledDeltaTime : clock.DeltaTime;
  if (s.Elapsed < s.Delay - EndTolerance) return;
  if (!s.Started) {
    s.Started = true;
    ReadStart(s);
  }
  // Time beyond the delay is not lost: with a delay of 0.5 and 0.52 elapsed, the first step
  // already plays 0.02 seconds.
  double played = std::max(0.0, s.Elapsed - s.Delay);
  // A zero duration ends here whatever the loop count, before the division below.
  if (s.Duration <= 0 || (s.Loops > 0 && played >= static_cast<double>(s.Duration) * s.Loops - EndTolerance)) {
    Finish(s);
    return;
  }
  // A duration of 0.5 with 0.7 played gives 1.4 cycles: whole is 1 and progress 0.4, or 0.6 on the
  // backward run of a Yoyo.
  double cycles = played / s.Duration;
  double whole = std::floor(cycles);
  float progress = static_cast<float>(cycles - whole);
  if (s.Loop == LoopType::Yoyo && static_cast<long long>(whole) % 2 == 1) progress = 1 - progress;
  Apply(s, progress);
  if (s.Updated) s.Updated();
}

// Needs a live target and tint; Step and Kill check TargetAlive before they get here.
void TweenManager::ReadStart(TweenSlot& s) {
  switch (s.Kind) {
    case TweenKind::Position: SetFrom(s.From, s.Target->GetTransform().Position()); break;
    case TweenKind::LocalPosition: SetFrom(s.From, s.Target->GetTransform().LocalPosition); break;
    case TweenKind::Scale: SetFrom(s.From, s.Target->GetTransform().LocalScale); break;
    case TweenKind::Rotation:
      SetFrom(s.From, s.Target->GetTransform().EulerAngles());
      TakeShortestTurn(s);
      break;
    case TweenKind::LocalRotation:
      SetFrom(s.From, s.Target->GetTransform().LocalEulerAngles);
      TakeShortestTurn(s);
      break;
    case TweenKind::Color: {
      Color c = s.Tint->GetColor();
      s.From = {{c.R, c.G, c.B, c.A}};
      break;
    }
    case TweenKind::Alpha: s.From.V[0] = s.Tint->GetColor().A; break;
    case TweenKind::Value:
    case TweenKind::Call: break;  // the start value was given
  }
}

void TweenManager::Apply(TweenSlot& s, float progress) {
  float eased = Evaluate(s.Curve, progress);
  TweenValue v;
  // Weighted so that the ends land exactly on the start and end values.
  for (int i = 0; i < 4; ++i) v.V[i] = s.From.V[i] * (1 - eased) + s.To.V[i] * eased;
  switch (s.Kind) {
    case TweenKind::Position: {
      Transform& t = s.Target->GetTransform();
      t.SetPosition(s.Axes == 0b111 ? ToVec3(v) : Masked(t.Position(), ToVec3(v), s.Axes));
      break;
    }
    case TweenKind::LocalPosition: {
      Transform& t = s.Target->GetTransform();
      t.LocalPosition = Masked(t.LocalPosition, ToVec3(v), s.Axes);
      break;
    }
    case TweenKind::Scale: s.Target->GetTransform().LocalScale = ToVec3(v); break;
    case TweenKind::Rotation: s.Target->GetTransform().SetEulerAngles(ToVec3(v)); break;
    case TweenKind::LocalRotation: s.Target->GetTransform().LocalEulerAngles = ToVec3(v); break;
    case TweenKind::Color: s.Tint->SetColor({v.V[0], v.V[1], v.V[2], v.V[3]}); break;
    case TweenKind::Alpha: {
      // Read afresh, so that changes made elsewhere to the other channels during the fade are
      // kept.
      Color c = s.Tint->GetColor();
      c.A = v.V[0];
      s.Tint->SetColor(c);
      break;
    }
    case TweenKind::Value:
      if (s.Setter) s.Setter(v);
      break;
    case TweenKind::Call: break;
  }
}

// Two Yoyo cycles end back at the start value, three at the end value. An endless Yoyo completed
// by Kill lands on the end value.
float TweenManager::EndProgress(const TweenSlot& s) {
  bool endsBackwards = s.Loop == LoopType::Yoyo && s.Loops > 0 && s.Loops % 2 == 0;
  return endsBackwards ? 0.0f : 1.0f;
}

// Runs inside a scope opened by Step or Kill, so the slot keeps its contents through the
// callbacks.
void TweenManager::Finish(TweenSlot& s) {
  // True when Kill completes a tween that is still in its delay. The start value is needed even
  // then, as an even number of Yoyo cycles ends on it.
  if (!s.Started) {
    s.Started = true;
    ReadStart(s);
  }
  Apply(s, EndProgress(s));
  if (s.Updated) s.Updated();
  // A second Release would list the index twice and let two later tweens share the slot.
  if (!s.Alive) return;  // killed by its own update
  // Moved out so that the callback can run after Release: by then the tween's handle is inactive,
  // and killing it again does nothing.
  std::function<void()> completed = std::move(s.Completed);
  Release(s);
  if (completed) completed();
}

void TweenManager::Kill(TweenSlot& s, bool complete) {
  if (!s.Alive) return;
  CallbackScope scope(*this);
  // With its target gone a tween has nothing to write to, so it is dropped without running its
  // completion.
  if (complete && TargetAlive(s)) Finish(s);
  else Release(s);
}

template <class Match>
int TweenManager::KillMatching(Match match, bool complete) {
  CallbackScope scope(*this);
  int killed = 0;
  // Tweens started by the completions lie past count and are spared, so KillAll ends even if each
  // completion starts another. Those already killed by another's completion are skipped and not
  // counted.
  const size_t count = order.size();
  for (size_t i = 0; i < count; ++i) {
    TweenSlot& s = *slots[order[i]];
    if (!s.Alive || !match(s)) continue;
    Kill(s, complete);
    ++killed;
  }
  return killed;
}

int TweenManager::KillTarget(const SceneObject& target, bool complete) {
  return KillMatching([&](const TweenSlot& s) { return s.HasTarget && s.Target.Get() == &target; }, complete);
}

int TweenManager::KillId(int id, bool complete) {
  return KillMatching([&](const TweenSlot& s) { return s.HasIntId && s.IntId == id; }, complete);
}

int TweenManager::KillId(const std::string& id, bool complete) {
  return KillMatching([&](const TweenSlot& s) { return !s.StringId.empty() && s.StringId == id; }, complete);
}

int TweenManager::KillAll(bool complete) {
  return KillMatching([](const TweenSlot&) { return true; }, complete);
}

// Tweens still waiting for their delay count as well.
bool TweenManager::IsTweening(const SceneObject& target) const {
  return std::any_of(order.begin(), order.end(), [&](uint32_t i) {
    const TweenSlot& s = *slots[i];
    return s.Alive && s.HasTarget && s.Target.Get() == &target;
  });
}

void TweenManager::Release(TweenSlot& s) {
  // Handles stop finding the slot from here on, even while its index still waits in released.
  s.Alive = false;
  released.push_back(s.Index);
  if (callbackDepth == 0) Reclaim();
}

void TweenManager::Reclaim() {
  while (!released.empty()) {
    // Dead entries must leave order before their indexes are free again; a reused slot listed
    // twice would be stepped twice a frame.
    order.erase(std::remove_if(order.begin(), order.end(), [&](uint32_t i) { return !slots[i]->Alive; }), order.end());
    std::vector<uint32_t> done;
    // Kills during the loop below then collect in a fresh list, which the next round of the while
    // handles.
    done.swap(released);
    // Dropping callbacks runs their captures' destructors, which may kill more tweens.
    ++callbackDepth;
    for (uint32_t index : done) {
      TweenSlot& s = *slots[index];
      s.Setter = nullptr;
      s.Updated = nullptr;
      s.Completed = nullptr;
      s.Target.Reset();
      s.TintComponent.Reset();
      s.Tint = nullptr;
      // Freed last, so that a tween made by one of those destructors cannot be given a slot that
      // is still being cleared.
      freeSlots.push_back(index);
    }
    --callbackDepth;
  }
}

}  // namespace engine
