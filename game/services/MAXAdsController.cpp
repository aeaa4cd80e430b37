/*
 * Runs the life of each mediation ad as a cycle of load, show and reload, driven by the network's
 * callbacks. Start initialises the network, OnInitialized settles consent, and LoadAllAds
 * registers the callbacks of each format before its first load. From then on a closed or failed
 * full-screen ad asks for its successor, while the show requests only use what is ready. The flags
 * isInterShowing, isRewardShowing and isShowingAOA are shared between the callbacks and the show
 * methods to keep full-screen ads from covering one another.
 */
#include "game/services/MAXAdsController.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/tasks/TaskScheduler.h"
#include "game/core/GlobalController.h"
#include "game/services/AnalyticsController.h"
#include "game/services/AppsflyerController.h"

namespace game {
namespace {

using sdk::FullScreenFormat;

std::string Text(double value) {
  // A stream's default precision is six significant digits, so 0.0123456789 gives "0.0123457", and
  // very small values turn to exponent form: 0.00001 gives "1e-05".
  std::ostringstream out;
  out << value;
  return out.str();
}

}  // namespace

void MAXAdsController::Attribution(const std::string& event) const {
  if (AppsflyerController* appsflyer = attribution.Get()) appsflyer->LogEvent(event);
}

void MAXAdsController::Analytics(const std::string& event, const std::string& param, const std::string& value) const {
  if (AnalyticsController* events = analytics.Get()) events->LogCustomEvent(event, param, value);
}

bool MAXAdsController::Testing() const {
  const GlobalController* core = global.Get();
  // With no GlobalController the build counts as a normal one, and ads load.
  return core && core->ForTesting;
}

void MAXAdsController::Fields(engine::FieldVisitor& v) {
  v.Field("sdkKey", sdkKey);
  v.Field("adUnitIdBanner", adUnitIdBanner);
  v.Field("adUnitIdInter", adUnitIdInter);
  v.Field("adUnitIdReward", adUnitIdReward);
  v.Field("adUnitIdMREC", adUnitIdMREC);
  v.Field("adUnitIdAOA", adUnitIdAOA);
  v.Field("TimeShowSwitchAppAds", TimeShowSwitchAppAds);
  v.Field("TimeShowAds", TimeShowAds);
  v.Field("noInter", noInter);
  v.Field("adHiddenDelay", adHiddenDelay);
}

sdk::MediationSdk* MAXAdsController::Sdk() {
  return engine::World::HasCurrent() ? engine::World::Current().FindSystem<sdk::MediationSdk>() : nullptr;
}

// The exponent is capped at 6: the third failure in a row waits 8 seconds, the sixth and every
// later one 64.
float MAXAdsController::RetryDelay(int failures) { return std::pow(2.0f, static_cast<float>(std::min(6, failures))); }

void MAXAdsController::ApplyRemote(const RemoteValues& values) {
  // ShowInter reads both gaps at each request, so new values count from the next request on,
  // measured from the last interstitial already shown.
  TimeShowAds = static_cast<float>(values.InterAdsInterval);
  TimeShowSwitchAppAds = static_cast<float>(values.SwitchAppInterCapping);
}

void MAXAdsController::Start() {
  global.Resolve();
  analytics.Resolve();
  attribution.Resolve();
  // Set before Initialize, because LoadAllAds reads it once the network answers.
  UseAOA = GlobalController::IsRu();
  sdk::MediationSdk* network = Sdk();
  if (!network) return;
  // The network may answer after this controller is destroyed; the Ref then tests false and the
  // callback does nothing. The other callbacks here use the same guard.
  engine::Ref<MAXAdsController> self = this;
  network->SetSdkKey(sdkKey);
  network->Initialize([self](const sdk::SdkConfiguration& configuration) {
    if (self) self->OnInitialized(configuration);
  });
}

void MAXAdsController::OnInitialized(const sdk::SdkConfiguration& sdkConfiguration) {
  configuration = sdkConfiguration;
  // Consent matters only in the GDPR region: without it a player there gets no ads, while a player
  // elsewhere does. Until this line runs adsAllowed is false, which holds back every load.
  adsAllowed = configuration.HasUserConsent || !configuration.IsGdprRegion;
  if (MayLoad()) LoadAllAds();
  // Analytics and attribution start with the network, whether or not ads load.
  if (AnalyticsController* events = analytics.Get()) events->Init();
  if (AppsflyerController* appsflyer = attribution.Get()) appsflyer->Init();
  // The app-open ad's hidden callback, in every case.
  engine::Ref<MAXAdsController> self = this;
  sdk::FullScreenCallbacks appOpen;
  appOpen.Hidden = [self](const std::string&, const sdk::AdInfo&) {
    if (!self) return;
    self->LoadAOA();
    // Cleared before the close action runs, so an interstitial that action asks for is not
    // refused.
    self->isShowingAOA = false;
    if (self->onAOADismissed) self->onAOADismissed();
  };
  // An app-open ad that fails to show is over as well; without this the flag
  // would hold back every later interstitial.
  appOpen.DisplayFailed = [self](const std::string&, const std::string&, const sdk::AdInfo&) {
    if (!self) return;
    self->isShowingAOA = false;
    self->LoadAOA();
  };
  if (sdk::MediationSdk* network = Sdk()) network->SetCallbacks(FullScreenFormat::AppOpen, std::move(appOpen));
}

void MAXAdsController::LoadAllAds() {
  sdk::MediationSdk* network = Sdk();
  if (!network) return;
  engine::Ref<MAXAdsController> self = this;
  // One handler reports paid impressions for the interstitial, the rewarded ad and the banner.
  auto revenue = [self](const std::string& adUnit, const sdk::AdInfo& ad) {
    if (self) self->OnAdRevenuePaidEvent(adUnit, ad);
  };

  sdk::FullScreenCallbacks inter;
  inter.Loaded = [self](const std::string&, const sdk::AdInfo& ad) {
    if (!self) return;
    self->Attribution("af_inters_successfullyloaded");
    self->Analytics("ad_inter_load", "placement", ad.Placement);
    // A success ends the run of failures, so the next failure waits 2 seconds again.
    self->retryAttemptInter = 0;
  };
  inter.LoadFailed = [self](const std::string&, const std::string& error) {
    if (!self) return;
    self->Analytics("ad_inter_fail", "placement", error);
    // Passes the counter and the loader as member pointers, so that both full-screen formats share
    // one back-off with separate counts.
    self->LoadAgainLater(&MAXAdsController::retryAttemptInter, &MAXAdsController::LoadInterstitial);
  };
  inter.Displayed = [self](const std::string&, const sdk::AdInfo& ad) {
    if (!self) return;
    self->Attribution("af_inters_displayed");
    self->Analytics("ad_inter_show", "placement", ad.Placement);
    self->isInterShowing = true;
  };
  inter.Clicked = [self](const std::string&, const sdk::AdInfo& ad) {
    if (self) self->Analytics("ad_inter_click", "placement", ad.Placement);
  };
  inter.DisplayFailed = [self](const std::string&, const std::string&, const sdk::AdInfo&) {
    if (!self) return;
    self->LoadInterstitial();
    if (StandbyInterstitial* second = self->standby.Get()) second->ShowInterstitialAd();
    // Cleared at once, without the delay used after closing, since this ad did not cover the
    // screen.
    self->isInterShowing = false;
  };
  inter.Hidden = [self](const std::string&, const sdk::AdInfo&) {
    if (!self) return;
    self->LoadInterstitial();
    // The flag outlives the ad by adHiddenDelay. With the default of 3, an interstitial closed at
    // second 100 still blocks an app-open ad until second 103.
    self->ClearAfterDelay(&MAXAdsController::isInterShowing);
  };
  inter.RevenuePaid = revenue;
  network->SetCallbacks(FullScreenFormat::Interstitial, std::move(inter));
  LoadInterstitial();

  sdk::FullScreenCallbacks rewarded;
  rewarded.Loaded = [self](const std::string&, const sdk::AdInfo&) {
    if (!self) return;
    self->Attribution("af_rewarded_successfullyloaded");
    self->retryAttemptReward = 0;
  };
  rewarded.LoadFailed = [self](const std::string&, const std::string& error) {
    if (!self) return;
    self->Analytics("ad_reward_failed", "errormsg", error);
    self->LoadAgainLater(&MAXAdsController::retryAttemptReward, &MAXAdsController::LoadRewardedAd);
  };
  rewarded.Displayed = [self](const std::string&, const sdk::AdInfo& ad) {
    if (!self) return;
    self->Attribution("af_rewarded_displayed");
    self->Analytics("ad_reward_show", "placement", ad.Placement);
    self->isRewardShowing = true;
  };
  rewarded.Clicked = [self](const std::string&, const sdk::AdInfo& ad) {
    if (self) self->Analytics("ad_reward_click", "placement", ad.Placement);
  };
  rewarded.RewardReceived = [self](const std::string&, const sdk::AdInfo& ad) {
    if (!self) return;
    if (self->onRewarded) self->onRewarded();  // kept: the next request replaces it
    // self is tested again because the reward action just run may have destroyed this controller.
    if (self) self->Analytics("ad_reward_complete", "placement", ad.Placement);
  };
  rewarded.DisplayFailed = [self](const std::string&, const std::string&, const sdk::AdInfo&) {
    if (!self) return;
    // No reward is given for an ad that failed to show; the reward action runs only from
    // RewardReceived.
    self->LoadRewardedAd();
    self->isRewardShowing = false;
  };
  rewarded.Hidden = [self](const std::string&, const sdk::AdInfo&) {
    if (!self) return;
    self->LoadRewardedAd();
    self->ClearAfterDelay(&MAXAdsController::isRewardShowing);
  };
  rewarded.RevenuePaid = revenue;
  network->SetCallbacks(FullScreenFormat::Rewarded, std::move(rewarded));
  LoadRewardedAd();

  sdk::ViewCallbacks banner;
  banner.RevenuePaid = revenue;
  network->SetBannerCallbacks(std::move(banner));
  network->CreateBanner(adUnitIdBanner);
  // 320 points, or the screen's width where that is narrower: a banner never runs off the screen.
  network->SetBannerWidth(adUnitIdBanner,
                          std::min(320.0f, GetAdPixelPosition(static_cast<float>(engine::Screen::SafeWidth()))));
  network->SetBannerExtraParameter(adUnitIdBanner, "adaptive_banner", "false");
  network->SetBannerBackgroundColor(adUnitIdBanner, engine::Color::White());

  // Does nothing when the screens do not exist yet; they call it themselves once laid out.
  InitializeMRecAds();
  if (UseAOA) LoadAOA();
}

bool MAXAdsController::MayLoad() const { return adsAllowed && !Testing(); }

// Every load passes MayLoad: the show requests and the retries ask for loads too,
// and an ad loaded before its callbacks were registered would never report closing.
void MAXAdsController::LoadInterstitial() {
  if (!MayLoad()) return;
  if (sdk::MediationSdk* network = Sdk()) network->Load(FullScreenFormat::Interstitial, adUnitIdInter);
}

void MAXAdsController::LoadRewardedAd() {
  if (!MayLoad()) return;
  if (sdk::MediationSdk* network = Sdk()) network->Load(FullScreenFormat::Rewarded, adUnitIdReward);
}

void MAXAdsController::LoadAOA() {
  if (!MayLoad()) return;
  if (sdk::MediationSdk* network = Sdk()) network->Load(FullScreenFormat::AppOpen, adUnitIdAOA);
}

void MAXAdsController::LoadAgainLater(int MAXAdsController::*failures, void (MAXAdsController::*load)()) {
  // Counts first, so the delay is computed from at least 1. A retry that comes due goes through
  // the loader's own MayLoad test like any other load.
  const int inARow = ++(this->*failures);
  engine::Ref<MAXAdsController> self = this;
  engine::Tasks::Invoke(*this, RetryDelay(inARow), [self, load] {
    if (self) ((*self).*load)();
  });
}

void MAXAdsController::ClearAfterDelay(bool MAXAdsController::*flag) {
  engine::Ref<MAXAdsController> self = this;
  engine::Tasks::Invoke(*this, adHiddenDelay, [self, flag] {
    if (self) (*self).*flag = false;
  });
}

float MAXAdsController::GetAdPixelPosition(float pixelSize) const {
  const sdk::MediationSdk* network = Sdk();
  const float density = network ? network->ScreenDensity() : 1.0f;
  // 1080 pixels at a density of 3 are 360 points. Without a network the density counts as 1 and
  // the pixels come back unchanged.
  return pixelSize / density;
}

void MAXAdsController::InitializeMRecAds() {
  // Not before the screens exist, and never without consent where it is needed.
  if (!screens.Get()) return;
  sdk::MediationSdk* network = Sdk();
  if (!network || !MayLoad()) return;
  // The MREC is 300 by 250 points. Subtracting half its width centres it; its lower edge is kept
  // 60 points above the bottom of the safe area, or 100 on a tablet. On a phone with a safe area
  // of 1080 by 1920 pixels and density 3, x is 180 - 150 = 30 and y is 640 - 50 - 10 - 250 = 330.
  const float x = GetAdPixelPosition(static_cast<float>(engine::Screen::SafeWidth()) * 0.5f) - 150;
  const float y = GetAdPixelPosition(static_cast<float>(engine::Screen::SafeHeight())) -
                  (network->IsTablet() ? 90.0f : 50.0f) - 10 - 250;
  network->CreateMRec(adUnitIdMREC, x, y);
  mrecResizedByUI = true;
  const float density = network->ScreenDensity();
  // The same rectangle in screen pixels, with y now counted from the bottom edge up. In the
  // example above, on a screen 1920 high: x 90, y 1920 - 580 * 3 = 180, size 900 by 750.
  mrecPixels = {x * density, static_cast<float>(engine::Screen::Height()) - (y + 250) * density, 300 * density,
                250 * density};
  // This method runs again whenever ShowMREC finds no ad ready, and the callbacks need registering
  // only once.
  if (mrecCallbacksRegistered) return;
  mrecCallbacksRegistered = true;
  engine::Ref<MAXAdsController> self = this;
  sdk::ViewCallbacks mrec;
  mrec.Loaded = [self](const std::string&, const sdk::AdInfo& ad) {
    if (!self) return;
    self->Attribution("af_mrec_successfullyloaded");
    self->Analytics("ad_mrec_load", "placement", ad.Placement);
    self->isMRECAdReady = true;
  };
  mrec.LoadFailed = [self](const std::string&, const std::string&) {
    // The next ShowMREC then creates the view anew instead of showing it.
    if (self) self->isMRECAdReady = false;
  };
  mrec.Expanded = [self](const std::string&, const sdk::AdInfo& ad) {
    if (!self) return;
    self->Attribution("af_mrec_displayed");
    self->Analytics("ad_mrec_show", "placement", ad.Placement);
  };
  mrec.RevenuePaid = [self](const std::string& adUnit, const sdk::AdInfo& ad) {
    if (self) self->OnAdRevenuePaidEvent(adUnit, ad);
  };
  network->SetMRecCallbacks(std::move(mrec));
}

void MAXAdsController::ShowBanner() {
  if (sdk::MediationSdk* network = Sdk()) network->ShowBanner(adUnitIdBanner);
}

void MAXAdsController::HideBanner() {
  if (sdk::MediationSdk* network = Sdk()) network->HideBanner(adUnitIdBanner);
}

void MAXAdsController::ShowMREC() {
  // Counts requests, so it is sent even when nothing is shown.
  Attribution("af_mrec_logicgame");
  // 300 points wider than the screen would run off its sides over what lies beside it.
  if (mrecResizedByUI && mrecPixels.Width > static_cast<float>(engine::Screen::SafeWidth())) {
    engine::Log::Info("the mrec is wider than the screen: not shown");
    return;
  }
  if (isMRECAdReady) {
    engine::Log::Info("showing mrec");
    if (sdk::MediationSdk* network = Sdk()) network->ShowMRec(adUnitIdMREC);
    return;
  }
  InitializeMRecAds();  // a new load begins; nothing shows for this request
}

void MAXAdsController::HideMREC() {
  if (sdk::MediationSdk* network = Sdk()) network->HideMRec(adUnitIdMREC);
}

void MAXAdsController::ShowInter(const std::string& placement, bool switchApp) {
  // Requests refused here or on the next line are not counted, so they do not use up the exemption
  // of the second request.
  if (noInter || isShowingAOA) return;
  if (const AppOpenAdNetwork* second = appOpen.Get(); second && second->IsShowingAOAAd()) return;
  ++interShowTime;
  const double gap = switchApp ? TimeShowSwitchAppAds : TimeShowAds;
  // The second counted request ignores the gap. With a gap of 20: a request at second 5 counts 1
  // and is refused; one at 9 counts 2 and passes; one at 15 is refused, as only 6 seconds have
  // gone by; one at 29 passes.
  if (engine::Time::TimeSinceStart() - lastTimeShowAd < gap && interShowTime != 2) return;
  // Pinned past 2, so the exemption works at most once. It is spent even if no ad turns out to be
  // ready, or if the first request passed by the gap alone.
  interShowTime = 3;
  Attribution("af_inters_logicgame");
  sdk::MediationSdk* network = Sdk();
  if (!network || !network->IsReady(FullScreenFormat::Interstitial, adUnitIdInter)) {
    LoadInterstitial();  // the gap is not restarted
    return;
  }
  lastTimeShowAd = engine::Time::TimeSinceStart();
  network->Show(FullScreenFormat::Interstitial, adUnitIdInter, placement);
  // Set on the request, without waiting for the Displayed callback, so an app-open ad asked for in
  // between is refused.
  isInterShowing = true;
}

void MAXAdsController::ShowRewarded(std::function<void()> callback, const std::string& placement) {
  Attribution("af_rewarded_logicgame");
  sdk::MediationSdk* network = Sdk();
  // When no ad is ready the callback is dropped without running, and the action of an earlier
  // request stays in place.
  if (!network || !network->IsReady(FullScreenFormat::Rewarded, adUnitIdReward)) return;
  onRewarded = std::move(callback);
  network->Show(FullScreenFormat::Rewarded, adUnitIdReward, placement);
  isRewardShowing = true;
}

bool MAXAdsController::ShowAOA(std::function<void()> onClose) {
  sdk::MediationSdk* network = Sdk();
  // On false the caller's action is not kept and will not run, so the caller must carry on by
  // itself. The two flags at the end also cover the seconds after a full-screen ad closes, which
  // keeps the return from that ad from opening another.
  if (Testing() || !network || !network->IsReady(FullScreenFormat::AppOpen, adUnitIdAOA) || isShowingAOA || !UseAOA ||
      isRewardShowing || isInterShowing)
    return false;
  network->Show(FullScreenFormat::AppOpen, adUnitIdAOA, "");
  onAOADismissed = std::move(onClose);
  isShowingAOA = true;
  return true;
}

void MAXAdsController::OnAdRevenuePaidEvent(const std::string& adUnit, const sdk::AdInfo& ad) {
  // The country comes from the configuration that OnInitialized stores before the first load, so
  // it is set by the time an impression is paid. The nested pairs build a JSON object, and
  // ordered_json keeps them in this order.
  const nlohmann::ordered_json params = {{"ad_platform", "max"},   {"ad_source", ad.NetworkName},
                                         {"ad_unit_name", adUnit}, {"ad_format", ad.Placement},
                                         {"currency", "USD"},      {"country", configuration.CountryCode},
                                         {"value", ad.Revenue}};
  // Each impression goes to analytics under two event names with the same parameters, and once to
  // attribution, where the revenue is also passed as text.
  if (AnalyticsController* events = analytics.Get()) {
    events->LogEvent("ad_impression", params);
    events->LogEvent("ad_impression_abi", params);
  }
  if (AppsflyerController* appsflyer = attribution.Get())
    appsflyer->LogAdRevenue(ad.NetworkName, "applovinmax", ad.Revenue, "USD",
                            {{"ad_platform", "applovin"},
                             {"ad_source", ad.NetworkName},
                             {"ad_unit_name", adUnit},
                             {"ad_format", ad.AdFormat},
                             {"placement", ad.Placement},
                             {"value", Text(ad.Revenue)},
                             {"currency", "USD"}});
}

}  // namespace game
