#include "game/core/DontDestroyController.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace game {

void DontDestroyController::Awake() {
  GetSceneObject().GetWorld().Scenes().KeepAcrossLoads(GetSceneObject());
  Singleton::Awake();  // a second core object destroys itself
}

}  // namespace game
