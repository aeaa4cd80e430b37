#pragma once
// Drives the ad mediation network: initialises it, loads ads only with the
// user's consent in the GDPR region, keeps one interstitial, one rewarded ad,
// one banner, one MREC and, in the RU region, one app-open ad loaded, decides
// when an interstitial may show, hands out rewards, and reports ad events and
// paid impressions to analytics and attribution. The rest of the game asks
// for ads through GlobalController's facade, which adds the no-ads flag and
// the test build.
#include <functional>
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "game/core/AdNetworks.h"
#include "game/core/Collaborator.h"
#include "game/core/Singleton.h"
#include "game/services/AnalyticsController.h"
#include "game/services/MrecPlacement.h"
#include "sdk/ads/MediationSdk.h"

namespace game {

class AppsflyerController;
class GlobalController;

class MAXAdsController : public Singleton<MAXAdsController>,
                         public AdMediation,
                         public MrecPlacement,
                         public RemoteTunable {
  RUBOUT_COMPONENT(MAXAdsController)

 public:
  // Configuration strings of the network, authored per platform.
  std::string sdkKey;
  std::string adUnitIdBanner;
  std::string adUnitIdInter;
  std::string adUnitIdReward;
  std::string adUnitIdMREC;
  // This network serves app-open ads: set at start to "in the RU region".
  bool UseAOA = false;
  std::string adUnitIdAOA;
  // Least gap, in seconds of game time, before the return-to-app interstitial
  // and before any other; remote configuration replaces both.
  float TimeShowSwitchAppAds = 20;
  float TimeShowAds = 20;
  // Interstitial requests that reached the cadence test (pinned at 3 once one passed).
  int interShowTime = 0;
  int retryAttemptInter = 0;
  int retryAttemptReward = 0;
  // Game clock when the last interstitial was shown.
  double lastTimeShowAd = 0;
  bool isShowingAOA = false;
  // Never set by the game: no interstitial at all when true.
  bool noInter = false;
  bool isMRECAdReady = false;
  // How long the full-screen flags stay set after a full-screen ad closes.
  float adHiddenDelay = 3;
  bool isInterShowing = false;
  bool isRewardShowing = false;

  void Fields(engine::FieldVisitor& v) override;

  // Remote configuration: the two least gaps.
  void ApplyRemote(const RemoteValues& values) override;

  // AdMediation: the facade's requests.
  void ShowBanner() override;
  void HideBanner() override;
  void ShowMREC() override;
  void HideMREC() override;
  void ShowInter(const std::string& placement, bool switchApp) override;
  void ShowRewarded(std::function<void()> callback, const std::string& placement) override;
  bool ShowAOA(std::function<void()> onClose) override;
  bool IsShowingFullscreenAds() const override { return isRewardShowing || isInterShowing; }

  // MrecPlacement: the screens place the MREC once they are laid out.
  bool IsMRECAdsResizedByUI() const override { return mrecResizedByUI; }
  void InitializeMRecAds() override;
  engine::Rect MrecPixels() const override { return mrecPixels; }

  // Screen pixels in the network's points.
  float GetAdPixelPosition(float pixelSize) const;
  void LoadInterstitial();
  void LoadRewardedAd();

  // Back-off before the next load after `failures` consecutive failures: 2, 4, ... 64 seconds.
  static float RetryDelay(int failures);

 protected:
  void Start() override;

 private:
  static sdk::MediationSdk* Sdk();
  void OnInitialized(const sdk::SdkConfiguration& configuration);
  // Initialised, consent allows loading, and not a test build.
  bool MayLoad() const;
  void LoadAllAds();
  void LoadAOA();
  void OnAdRevenuePaidEvent(const std::string& adUnit, const sdk::AdInfo& ad);
  // Counts a failed load in `failures` and loads again after RetryDelay of
  // the failures in a row.
  void LoadAgainLater(int MAXAdsController::*failures, void (MAXAdsController::*load)());
  // Clears a full-screen flag `adHiddenDelay` seconds after its ad closed.
  void ClearAfterDelay(bool MAXAdsController::*flag);
  void Attribution(const std::string& event) const;
  void Analytics(const std::string& event, const std::string& param, const std::string& value) const;
  // A test build: no ad loads.
  bool Testing() const;

  Collaborator<GlobalController> global{*this, "it cannot tell a test build"};
  Collaborator<AnalyticsController> analytics{*this, "its ad events are not sent to analytics"};
  Collaborator<AppsflyerController> attribution{*this, "its ad events are not sent to attribution"};
  // The second network and the screens may come after the mediation starts.
  Collaborator<AppOpenAdNetwork> appOpen{*this,
                                         "an app-open ad of the second network does not hold interstitials back"};
  Collaborator<StandbyInterstitial> standby{*this, "a failed interstitial has no stand-in"};
  Collaborator<GameScreens> screens{*this, "the MREC is placed when the screens ask for it"};

  std::function<void()> onRewarded;
  std::function<void()> onAOADismissed;
  sdk::SdkConfiguration configuration;
  bool adsAllowed = false;  // initialised, and consent allows loading
  bool mrecResizedByUI = false;
  engine::Rect mrecPixels;
  bool mrecCallbacksRegistered = false;
};

}  // namespace game
