#pragma once
#include "engine/assets/ComponentRegistry.h"

namespace game {

// Registers the application core's component types: GlobalController,
// DontDestroyController, DataController, SplashController, UIProgress.
void RegisterCoreComponents(engine::ComponentRegistry& registry);

}  // namespace game
