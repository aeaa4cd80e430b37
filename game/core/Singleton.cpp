/*
 * Scans the GameState's list of registrations, by exact type in Find and by a caller's test in
 * FindRegistered. Slot is the one that adds an entry.
 */
#include "game/core/Singleton.h"

namespace game::singleton {

engine::Ref<engine::Component>* Find(engine::World& world, std::type_index type) {
  GameState* state = world.FindSystem<GameState>();
  if (!state) return nullptr;
  for (GameState::Registration& r : state->Singletons)
    if (r.Type == type) return &r.Instance;
  return nullptr;
}

engine::Ref<engine::Component>& Slot(engine::World& world, std::type_index type) {
  if (engine::Ref<engine::Component>* slot = Find(world, type)) return *slot;
  GameState& state = GameState::Of(world);
  state.Singletons.push_back({type, nullptr});
  // Refers to the entry itself, so Singleton's Awake and Instance register by assigning through
  // it.
  return state.Singletons.back().Instance;
}

engine::Component* FindRegistered(engine::World& world, bool (*is)(engine::Component&)) {
  GameState* state = world.FindSystem<GameState>();
  if (!state) return nullptr;
  // Entries whose component is gone read as null and are passed over.
  for (const GameState::Registration& r : state->Singletons)
    if (engine::Component* c = r.Instance.Get(); c && is(*c)) return c;
  return nullptr;
}

}  // namespace game::singleton
