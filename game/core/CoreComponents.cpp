/*
 * Registers GlobalController, DontDestroyController and DataController with the registry it is
 * given, and keeps no state of its own.
 */
#include "game/core/CoreComponents.h"

#include "game/core/DataController.h"
#include "game/core/DontDestroyController.h"
#include "game/core/GlobalController.h"

namespace game {

void RegisterCoreComponents(engine::ComponentRegistry& registry) {
  registry.Register<GlobalController>();
  registry.Register<DontDestroyController>();
  registry.Register<DataController>();
}

}  // namespace game
