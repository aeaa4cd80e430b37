#pragma once
// Where platform services deliver their callbacks: on the main loop, between
// two frames (after one frame's end, before the next frame's input), never from
// inside the call that caused them. A service posts a callback, at once or
// after a delay of unscaled time; the queue runs what is due in the order it
// was posted (earlier due times first). A callback posted while the queue
// delivers waits for the next delivery, so a callback never runs inside
// another.
//
//   queue.Post([this] { listener.OnInitialized(); });
//   queue.PostAfter(config.LoadSeconds, [this] { Loaded(); }, lifetime);
//
// A callback posted with a lifetime token is dropped when the token's owner
// has gone (the object that asked for it was destroyed meanwhile).
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/FrameSystem.h"

namespace engine {
class World;
}

namespace sdk {

// Held by whatever may go away before its callbacks arrive; callbacks posted
// with it are dropped once it is destroyed.
using Lifetime = std::shared_ptr<const bool>;
inline Lifetime MakeLifetime() { return std::make_shared<const bool>(true); }

class CallbackQueue : public engine::FrameSystem {
 public:
  explicit CallbackQueue(engine::World& world) : world(&world) {}

  void Post(std::function<void()> callback, const Lifetime& lifetime = nullptr);
  void PostAfter(double seconds, std::function<void()> callback, const Lifetime& lifetime = nullptr);

  // Callbacks not yet delivered (dropped ones included until their turn).
  size_t Pending() const { return queued.size(); }
  // Runs every callback due now; the world calls it at the end of each frame.
  void Deliver();
  void Step(engine::FramePhase phase) override;

  // The queue of World::Current(); null when it has none.
  static CallbackQueue* Find();

 private:
  struct Queued {
    double Due;
    uint64_t Order;
    std::function<void()> Callback;
    std::weak_ptr<const bool> Lifetime;
    bool Guarded;
  };
  double Now() const;

  engine::World* world;
  std::vector<Queued> queued;
  uint64_t nextOrder = 0;
  bool delivering = false;
};

}  // namespace sdk
