#pragma once
// The ad mediation network as the game uses it: initialisation with the
// user's consent, interstitial, rewarded and app-open ads that load and show
// full screen, a banner and an MREC (a 300 by 250 point box) placed on the
// screen. Every callback arrives on the main loop between frames (CallbackQueue),
// never inside the call that caused it. Found with
// engine::World::Current().FindSystem<sdk::MediationSdk>().
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "sdk/ads/AdData.h"

namespace sdk {

enum class FullScreenFormat { Interstitial, Rewarded, AppOpen };

struct FullScreenCallbacks {
  using AdEvent = std::function<void(const std::string& adUnit, const AdInfo& ad)>;
  AdEvent Loaded;
  std::function<void(const std::string& adUnit, const std::string& error)> LoadFailed;
  AdEvent Displayed;
  std::function<void(const std::string& adUnit, const std::string& error, const AdInfo& ad)> DisplayFailed;
  AdEvent Clicked;
  AdEvent Hidden;
  AdEvent RevenuePaid;
  AdEvent RewardReceived;  // rewarded ads only
};

// The banner's and the MREC's callbacks.
struct ViewCallbacks {
  using AdEvent = std::function<void(const std::string& adUnit, const AdInfo& ad)>;
  AdEvent Loaded;
  std::function<void(const std::string& adUnit, const std::string& error)> LoadFailed;
  AdEvent Clicked;
  AdEvent RevenuePaid;
  AdEvent Expanded;   // put on screen
  AdEvent Collapsed;  // taken off
};

class MediationSdk {
 public:
  virtual ~MediationSdk() = default;

  virtual void SetSdkKey(const std::string& key) = 0;
  virtual void Initialize(std::function<void(const SdkConfiguration&)> onInitialized) = 0;
  virtual bool IsInitialized() const = 0;

  // Full-screen formats. Callbacks are set once per format and replace earlier ones.
  virtual void SetCallbacks(FullScreenFormat format, FullScreenCallbacks callbacks) = 0;
  virtual void Load(FullScreenFormat format, const std::string& adUnit) = 0;
  virtual bool IsReady(FullScreenFormat format, const std::string& adUnit) const = 0;
  virtual void Show(FullScreenFormat format, const std::string& adUnit, const std::string& placement) = 0;

  // The banner: created (and loaded) at the bottom centre of the safe area,
  // shown only when asked.
  virtual void CreateBanner(const std::string& adUnit) = 0;
  virtual void SetBannerWidth(const std::string& adUnit, float points) = 0;
  virtual void SetBannerExtraParameter(const std::string& adUnit, const std::string& key, const std::string& value) = 0;
  virtual void SetBannerBackgroundColor(const std::string& adUnit, engine::Color color) = 0;
  virtual void ShowBanner(const std::string& adUnit) = 0;
  virtual void HideBanner(const std::string& adUnit) = 0;
  virtual void SetBannerCallbacks(ViewCallbacks callbacks) = 0;

  // The MREC: created (and loaded) at (x, y) points from the top-left corner;
  // creating it again moves it there and loads anew.
  virtual void CreateMRec(const std::string& adUnit, float x, float y) = 0;
  virtual void ShowMRec(const std::string& adUnit) = 0;
  virtual void HideMRec(const std::string& adUnit) = 0;
  virtual void SetMRecCallbacks(ViewCallbacks callbacks) = 0;

  // Pixels per point, and whether the device is a tablet.
  virtual float ScreenDensity() const = 0;
  virtual bool IsTablet() const = 0;
};

}  // namespace sdk
