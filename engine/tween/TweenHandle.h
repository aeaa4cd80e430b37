#pragma once
// A weak handle to one tween, with chainable settings:
//
//   Tween::Scale(content, Vec3::One(), 0.1f).SetEase(Ease::OutQuad).SetUnscaled();
//
// Every call on a handle whose tween has ended (completed or killed) does
// nothing, so keeping a handle around is always safe.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace engine {

class TweenManager;
struct TweenSlot;

enum class LoopType {
  Restart,  // each cycle starts again from the start value
  Yoyo,     // every second cycle runs backwards
};

class TweenHandle {
 public:
  TweenHandle() = default;

  // The curve of each cycle; a new tween eases OutQuad.
  TweenHandle SetEase(Ease ease) const;
  // Seconds to wait before starting; the start value is read when it ends.
  TweenHandle SetDelay(float seconds) const;
  // Runs on unscaled time, so it keeps going while the time scale is 0.
  TweenHandle SetUnscaled(bool unscaled = true) const;
  // The number of cycles in all (1 plays once, -1 loops forever).
  TweenHandle SetLoops(int count, LoopType type = LoopType::Restart) const;
  // Called after every step that changed the value, the last one included.
  TweenHandle OnUpdate(std::function<void()> callback) const;
  // Called once, after the end value is set; not when the tween is killed.
  TweenHandle OnComplete(std::function<void()> callback) const;
  // An identifier for Tween::Kill(id); many tweens may share one.
  TweenHandle SetId(int id) const;
  TweenHandle SetId(std::string id) const;

  // Stops the tween; with `complete` it first jumps to its end value and runs its completion.
  void Kill(bool complete = false) const;
  // Alive: waiting for its delay or running.
  // Running, and its target is still alive.
  bool IsActive() const;

 private:
  friend class TweenManager;
  TweenHandle(TweenManager& manager, uint32_t index, uint32_t generation);
  TweenSlot* Slot() const;

  Ref<TweenManager> manager;
  uint32_t index = 0;
  uint32_t generation = 0;
};

}  // namespace engine
