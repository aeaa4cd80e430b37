/*
 * Hands the service component classes to the registry passed in, one Register call per class; a
 * new service component needs its header included and a line in the function below to be
 * registered with them.
 */
#include "game/services/ServicesComponents.h"

#include "game/services/AnalyticsController.h"
#include "game/services/AppsflyerController.h"
#include "game/services/GoogleAdsController.h"
#include "game/services/IAPController.h"
#include "game/services/LeaderboardController.h"
#include "game/services/MAXAdsController.h"
#include "game/services/NativeAdsObject.h"

namespace game {

void RegisterServicesComponents(engine::ComponentRegistry& registry) {
  registry.Register<AnalyticsController>();
  registry.Register<AppsflyerController>();
  registry.Register<IAPController>();
  registry.Register<LeaderboardController>();
  registry.Register<MAXAdsController>();
  registry.Register<GoogleAdsController>();
  registry.Register<NativeAdsObject>();
}

}  // namespace game
