#pragma once
// The ad networks by role. Each network's controller registers as a single
// instance that implements the roles it serves; the rest of the game (the
// facade, the start-up scene, the stage flow, the screens, and one network
// asking another) finds a role with Registered<I>() (Singleton.h) and never
// names a controller. A game without them (tests, a build without ads) simply
// shows no ads.
//
// Today: MAXAdsController is AdMediation; GoogleAdsController is
// AppOpenAdNetwork, StandbyInterstitial and NativeAds. docs/SERVICES.md says
// how another network takes a role.
#include <functional>
#include <string>

namespace game {

class NativeAdsObject;  // the frame a screen shows one native ad in (game/services)

// The ad mediation network: banner, MREC, interstitial, rewarded and, in
// one region, app-open ads.
class AdMediation {
 public:
  static constexpr const char* InterfaceName = "AdMediation";
  virtual ~AdMediation() = default;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void ShowMREC() = 0;
  virtual void HideMREC() = 0;
  virtual void ShowInter(const std::string& placement, bool switchApp) = 0;
  // `onRewarded` runs when the reward is granted, and only then.
  virtual void ShowRewarded(std::function<void()> onRewarded, const std::string& placement) = 0;
  // True when an app-open ad was put on screen; `onClose` runs when it closes.
  virtual bool ShowAOA(std::function<void()> onClose) = 0;
  // An interstitial or rewarded ad is on screen, or closed moments ago.
  virtual bool IsShowingFullscreenAds() const = 0;
};

// The app-open ad shown from the start-up scene outside the region the
// mediation network serves it in.
class AppOpenAdNetwork {
 public:
  static constexpr const char* InterfaceName = "AppOpenAdNetwork";
  virtual ~AppOpenAdNetwork() = default;
  virtual bool IsShowingAOAAd() const = 0;
  // True when an app-open ad was put on screen; `onClose` runs when it closes.
  virtual bool ShowAOAAdIfAvailable(std::function<void()> onClose) = 0;
};

// The interstitial shown instead when the mediation interstitial fails to display.
class StandbyInterstitial {
 public:
  static constexpr const char* InterfaceName = "StandbyInterstitial";
  virtual ~StandbyInterstitial() = default;
  virtual void ShowInterstitialAd() = 0;
};

enum class NativeAdSlot { Level, LevelSelector, SpecialPopup, SpecialSelector };

// Native ads, fetched and held by slot and drawn into the frames the screens hand over.
class NativeAds {
 public:
  static constexpr const char* InterfaceName = "NativeAds";
  virtual ~NativeAds() = default;
  virtual void RequestNativeAdFor(NativeAdSlot slot) = 0;
  virtual bool HasNativeAd(NativeAdSlot slot) const = 0;
  // Draws the slot's ad into `frame` (none: its no-ad cover). A drawn
  // selector or popup ad leaves its slot, which asks for the next one at once.
  virtual void ParseNativeAdTo(NativeAdSlot slot, NativeAdsObject& frame) = 0;
  // Keeps the level's frame as the target of the in-level ad (unless ads are removed).
  virtual void ParseNativeAdsObject(NativeAdsObject& frame) = 0;

  // The same, by the names the stage flow and the screens use.
  void RequestNativeAd() { RequestNativeAdFor(NativeAdSlot::Level); }
  void RequestNativeAdForLevelSelector() { RequestNativeAdFor(NativeAdSlot::LevelSelector); }
  void RequestNativeAdForSpecialLevelPopup() { RequestNativeAdFor(NativeAdSlot::SpecialPopup); }
  void RequestNativeAdForSpecialLevelSelector() { RequestNativeAdFor(NativeAdSlot::SpecialSelector); }
  void ParseNativeAdToLevelSelector(NativeAdsObject& frame) { ParseNativeAdTo(NativeAdSlot::LevelSelector, frame); }
  void ParseNativeAdToSpecialLevelPopup(NativeAdsObject& frame) { ParseNativeAdTo(NativeAdSlot::SpecialPopup, frame); }
  void ParseNativeAdToSpecialLevelSelector(NativeAdsObject& frame) {
    ParseNativeAdTo(NativeAdSlot::SpecialSelector, frame);
  }
};

}  // namespace game
