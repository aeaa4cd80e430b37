/*
 * Calls handlers in the order they were added, each known by an id that Remove takes.
 */
#include "game/core/ReachedTargetEvent.h"

#include <cstddef>

namespace game {

int ReachedTargetEvent::Add(Handler handler) {
  handlers.push_back({nextId, std::move(handler)});
  return nextId++;
}

void ReachedTargetEvent::Remove(int id) {
  for (size_t i = 0; i < handlers.size(); ++i)
    if (handlers[i].Id == id) {
      handlers.erase(handlers.begin() + static_cast<std::ptrdiff_t>(i));
      return;
    }
}

void ReachedTargetEvent::Raise() const {
  // Iterating a copy means a handler removed during the round still runs, and one added waits for
  // the next.
  const std::vector<Entry> now = handlers;  // a handler may add or remove handlers
  for (const Entry& e : now) e.Call();
}

}  // namespace game
