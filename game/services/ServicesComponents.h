#pragma once
#include "engine/assets/ComponentRegistry.h"

namespace game {

// Registers the service controllers: AnalyticsController, AppsflyerController.
void RegisterServicesComponents(engine::ComponentRegistry& registry);

}  // namespace game
