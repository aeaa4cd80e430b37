/*
 * Gives a script its view of the ads and its hold on them. AddAds reads the two ad controllers,
 * the local mediation and the ad screen afresh at each call and writes them as one JSON object.
 * AdCommand goes the other way and acts on the ad screen alone. Nothing is kept between calls, and
 * a system that is absent gives a placeholder value in the dump or a failed command.
 */
#include "app/AdsScript.h"

#include "app/dump/StateDump.h"
#include "engine/core/World.h"
#include "game/services/GoogleAdsController.h"
#include "game/services/MAXAdsController.h"
#include "sdk/local/AdScreen.h"
#include "sdk/local/LocalMediation.h"

namespace app {
namespace {

using Json = nlohmann::ordered_json;

// Writes the same keys whichever systems exist, so a reader need not test for a key, only for its
// value.
void AddAds(Json& d) {
  engine::World& world = engine::World::Current();
  Json ads = Json::object();
  const game::MAXAdsController* mediation = game::MAXAdsController::Instance();
  // Without a controller the value is null, not zero or false, which keeps "no controller" apart
  // from "not showing".
  auto field = [&](const char* name, auto read) { ads[name] = mediation ? Json(read(*mediation)) : Json(nullptr); };
  field("interShowTime", [](const game::MAXAdsController& m) { return m.interShowTime; });
  field("lastTimeShowAd", [](const game::MAXAdsController& m) { return m.lastTimeShowAd; });
  field("timeShowAds", [](const game::MAXAdsController& m) { return m.TimeShowAds; });
  field("timeShowSwitchAppAds", [](const game::MAXAdsController& m) { return m.TimeShowSwitchAppAds; });
  field("isInterShowing", [](const game::MAXAdsController& m) { return m.isInterShowing; });
  field("isRewardShowing", [](const game::MAXAdsController& m) { return m.isRewardShowing; });
  field("isShowingAOA", [](const game::MAXAdsController& m) { return m.isShowingAOA; });
  const game::GoogleAdsController* second = game::GoogleAdsController::Instance();
  ads["secondShowingAOA"] = second ? Json(second->isShowingAOAAd) : Json(nullptr);

  const sdk::LocalMediation* network = world.FindSystem<sdk::LocalMediation>();
  ads["banner"] = network ? network->BannerState() : "none";
  ads["mrec"] = network ? network->MrecState() : "none";
  const sdk::AdScreen* screen = world.FindSystem<sdk::AdScreen>();
  const sdk::FullScreenShow* shown = screen ? screen->FullScreen() : nullptr;
  ads["fullscreen"] =
      shown ? Json{{"network", shown->Network}, {"format", shown->Format}, {"placement", shown->Placement}}
            : Json(nullptr);
  // `shown` is non-null only when `screen` is, so the && also guards the call through `screen`.
  ads["fullscreenClosable"] = shown && screen->CanClose();
  Json native = Json::object();
  // Here a missing controller gives false for each slot, unlike the null of `secondShowingAOA`.
  for (game::NativeAdSlot slot : {game::NativeAdSlot::Level, game::NativeAdSlot::LevelSelector,
                                  game::NativeAdSlot::SpecialPopup, game::NativeAdSlot::SpecialSelector})
    native[game::GoogleAdsController::SlotName(slot)] = second && second->HasNativeAd(slot);
  ads["native"] = native;
  d["ads"] = ads;
}

}  // namespace

bool AdCommand(engine::World& world, const std::string& what, std::string& error) {
  sdk::AdScreen* screen = world.FindSystem<sdk::AdScreen>();
  // Only "close" is compared; any other word clicks. `error` is written on failure and left alone
  // on success.
  const bool done = screen && (what == "close" ? screen->CloseFullScreen() : screen->ClickFullScreen());
  if (!done) error = "ad " + what + ": no full-screen ad is on screen";
  return done;
}

void AddAdsSection(StateDump& dump) { dump.AddSection(AddAds); }

}  // namespace app
