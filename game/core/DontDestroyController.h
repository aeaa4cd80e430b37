#pragma once
// Marks the application core object (GlobalController, AssetController,
// DataController) to survive scene loads, and removes a second core object.
// Put it first on the object: the core components after it see a duplicate
// already marked for destruction and leave the live ones alone.
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/Singleton.h"

namespace game {

class DontDestroyController : public Singleton<DontDestroyController> {
  RUBOUT_COMPONENT(DontDestroyController)

 protected:
  void Awake() override;
};

}  // namespace game
