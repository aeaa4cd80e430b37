/*
 * Finds a world's GameState or adds it on first request, so callers need no set-up step.
 */
#include "game/core/GameState.h"

#include "engine/core/World.h"

namespace game {

GameState& GameState::Of(engine::World& world) {
  if (GameState* state = world.FindSystem<GameState>()) return *state;
  return world.AddSystem<GameState>();
}

GameState& GameState::Current() { return Of(engine::World::Current()); }

}  // namespace game
