/*
 * Adds the store, the remote values and the leaderboard to the state dump through a single section
 * that writes three keys. The systems and controllers are looked up each time a dump is built, so
 * it shows their state at that moment.
 */
#include "app/dump/ServicesDump.h"

#include "app/dump/StateDump.h"
#include "engine/core/World.h"
#include "game/services/AnalyticsController.h"
#include "game/services/IAPController.h"
#include "sdk/platform/LeaderboardSdk.h"
#include "sdk/store/StoreSdk.h"

namespace app {
namespace {

using Json = nlohmann::ordered_json;

Json Store(engine::World& world) {
  const sdk::StoreSdk* store = world.FindSystem<sdk::StoreSdk>();
  Json products = Json::array();
  if (const game::IAPController* iap = game::IAPController::Instance())
    for (const auto& [id, product] : iap->ProductInfo)
      products.push_back({{"id", id}, {"priceText", product.LocalizedPriceString}});
  // A missing store reads as not initialized and a missing purchase controller as an empty product
  // list, so both keys are present either way.
  return {{"initialized", store && store->IsInitialized()}, {"products", products}};
}

Json Remote() {
  const game::AnalyticsController* analytics = game::AnalyticsController::Instance();
  const game::RemoteValues* applied = analytics && analytics->Applied() ? &*analytics->Applied() : nullptr;
  // Takes a pointer to an int member so that the null test is written once: without applied values
  // each field is null, not 0.
  auto value = [&](int game::RemoteValues::*field) { return applied ? Json(applied->*field) : Json(nullptr); };
  // Applied values count as a finished fetch even while fetchDone is still false.
  return {{"fetchDone", analytics && (analytics->fetchDone || applied)},
          {"inter_ads_interval", value(&game::RemoteValues::InterAdsInterval)},
          {"switch_app_inter_capping", value(&game::RemoteValues::SwitchAppInterCapping)},
          {"collap_ads_levels", value(&game::RemoteValues::CollapAdsLevels)}};
}

}  // namespace

void AddServicesSections(StateDump& dump) {
  dump.AddSection([](Json& out) {
    engine::World& world = engine::World::Current();
    out["store"] = Store(world);
    out["remote"] = Remote();
    const sdk::LeaderboardSdk* leaderboard = world.FindSystem<sdk::LeaderboardSdk>();
    out["leaderboard"] = {{"signedIn", leaderboard && leaderboard->IsAuthenticated()}};
  });
}

}  // namespace app
