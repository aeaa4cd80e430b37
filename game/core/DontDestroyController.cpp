#include "game/core/DontDestroyController.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace game {

void DontDestroyController::Awake() {
  engine::World& world = engine::World::Current();
  world.Scenes().KeepAcrossLoads(GetSceneObject());
  if (instance && instance.Get() != this) {
    world.Destroy(GetSceneObject());
    return;
  }
  instance = this;
}

}  // namespace game
