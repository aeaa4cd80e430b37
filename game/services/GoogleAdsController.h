#pragma once
// Drives the second ad network: the app-open ad shown from the start-up scene
// outside the one region the mediation network serves, every native ad (one
// slot for the level being played, one each for the level selector, the
// special-level offer and the special-level selector) and a stand-by
// interstitial the mediation controller shows when its own fails to display.
//
// It serves three roles of AdNetworks.h (AppOpenAdNetwork, StandbyInterstitial,
// NativeAds); the rest of the game reaches it only through them. Native ads are
// fetched and held here and drawn by NativeAdsObject frames that their screens
// hand over. A screen that shows native ads only asks:
//
//   NativeAds* ads = Registered<NativeAds>();
//   ads->RequestNativeAdFor(NativeAdSlot::LevelSelector);       // when it is built
//   if (ads->HasNativeAd(NativeAdSlot::LevelSelector))          // a frame waiting for an ad
//     ads->ParseNativeAdTo(NativeAdSlot::LevelSelector, frame); // draws it; the slot refills
#include <functional>
#include <memory>
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "game/core/AdNetworks.h"
#include "game/core/Collaborator.h"
#include "game/core/Singleton.h"
#include "game/services/AnalyticsController.h"
#include "game/services/NativeAdsObject.h"

namespace sdk {
class FullScreenAd;
class NativeAd;
class SecondNetworkSdk;
}  // namespace sdk

namespace game {

class DataController;
class GlobalController;

class GoogleAdsController : public Singleton<GoogleAdsController>,
                            public AppOpenAdNetwork,
                            public StandbyInterstitial,
                            public NativeAds,
                            public RemoteTunable {
  RUBOUT_COMPONENT(GoogleAdsController)

 public:
  // Configuration strings of the network, authored per platform.
  std::string app_id;
  std::string aoa_unit_id;
  std::string inter_unit_id;
  std::string native_unit_id;
  // This network serves app-open ads: set at start to "not in the RU region".
  bool AOAEnable = true;
  bool IsInitialized = false;
  bool isShowingAOAAd = false;
  // When the held app-open ad finished loading, in seconds since 1970 (UTC).
  double loadTime = 0;
  // Levels between collapsible banners; set by remote configuration.
  int CollapAdsLevels = 3;

  void Fields(engine::FieldVisitor& v) override;
  // Remote configuration: the collapsible-banner level count (nothing reads it).
  void ApplyRemote(const RemoteValues& values) override { CollapAdsLevels = values.CollapAdsLevels; }

  // AppOpenAdNetwork: the facade and the start-up scene.
  bool IsShowingAOAAd() const override { return isShowingAOAAd; }
  bool ShowAOAAdIfAvailable(std::function<void()> onClose) override;
  // StandbyInterstitial: shown by the mediation controller.
  void ShowInterstitialAd() override;

  // NativeAds: by slot, for the stage flow and the screens.
  void RequestNativeAdFor(NativeAdSlot slot) override;
  bool HasNativeAd(NativeAdSlot slot) const override { return static_cast<bool>(Slot(slot)); }
  void ParseNativeAdTo(NativeAdSlot slot, NativeAdsObject& frame) override;
  void ParseNativeAdsObject(NativeAdsObject& frame) override;
  static const char* SlotName(NativeAdSlot slot);

  bool IsAOAAdAvailable() const { return static_cast<bool>(aoaAd); }

 protected:
  void Start() override;
  void Update() override;

 private:
  std::shared_ptr<sdk::NativeAd>& Slot(NativeAdSlot slot);
  const std::shared_ptr<sdk::NativeAd>& Slot(NativeAdSlot slot) const;
  void LoadAOA();
  void LoadInterstitial();
  void OnAOAClosed();
  static sdk::SecondNetworkSdk* Sdk();
  // The persisted no-ads flag; false before the save data exists.
  bool AdsRemoved() const;
  // A test build: no app-open ad or interstitial is loaded or shown.
  bool Testing() const;

  Collaborator<DataController> data{*this, "ads are never known removed", Need::Required};
  Collaborator<GlobalController> global{*this, "it cannot tell a test build"};
  Collaborator<AdMediation> mediation{*this, "an app-open ad may cover a full-screen ad of the mediation"};

  std::shared_ptr<sdk::FullScreenAd> aoaAd;
  std::shared_ptr<sdk::NativeAd> nativeAd;
  std::shared_ptr<sdk::NativeAd> nativeAdForLevelSelector;
  std::shared_ptr<sdk::NativeAd> nativeAdForSpecialLevelPopup;
  std::shared_ptr<sdk::NativeAd> nativeAdForSpecialLevelSelector;
  bool nativeAdLoaded = false;  // nativeAd holds an ad not yet drawn
  engine::Ref<NativeAdsObject> nao;
  std::shared_ptr<sdk::FullScreenAd> _interstitialAd;
  std::function<void()> onAOADismissed;
};

}  // namespace game
