#include "game/services/ServicesComponents.h"

#include "game/services/AnalyticsController.h"
#include "game/services/AppsflyerController.h"

namespace game {

void RegisterServicesComponents(engine::ComponentRegistry& registry) {
  registry.Register<AnalyticsController>();
  registry.Register<AppsflyerController>();
}

}  // namespace game
