#pragma once
// The second ad network as the game uses it: app-open and interstitial ads
// loaded as objects that show themselves, and native ads whose pictures the
// game draws in frames of its own. Callbacks arrive on the main loop between
// frames (CallbackQueue). Found with
// engine::World::Current().FindSystem<sdk::SecondNetworkSdk>().
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sdk/ads/AdData.h"

namespace engine {
class SceneObject;
class Texture;
}  // namespace engine

namespace sdk {

// A loaded app-open ad or interstitial. Each event fires on the main loop.
class FullScreenAd {
 public:
  struct Events {
    std::function<void()> Opened;  // full-screen content opened
    std::function<void()> Closed;  // full-screen content closed
    std::function<void(const std::string& error)> FailedToPresent;
    std::function<void()> Impression;
    std::function<void()> Clicked;
    std::function<void(const AdValue& value)> Paid;
  };
  virtual ~FullScreenAd() = default;
  virtual void SetEvents(Events events) = 0;
  virtual bool CanShowAd() const = 0;
  virtual void Show() = 0;
  // Drops the ad; it can no longer be shown and calls back nothing more.
  virtual void Destroy() = 0;
};

// A loaded native ad: its pictures, and the views the game registers so the
// network counts impressions and clicks on them.
class NativeAd {
 public:
  virtual ~NativeAd() = default;
  virtual std::vector<std::shared_ptr<engine::Texture>> GetImageTextures() const = 0;
  // True when the registration took.
  virtual bool RegisterImageGameObjects(const std::vector<engine::SceneObject*>& views) = 0;
  virtual bool RegisterAdChoicesLogoGameObject(engine::SceneObject& view) = 0;
};

class SecondNetworkSdk {
 public:
  virtual ~SecondNetworkSdk() = default;

  virtual void Initialize(std::function<void()> onInitialized) = 0;

  // The ad, or null with the load error's message.
  using FullScreenLoaded = std::function<void(std::shared_ptr<FullScreenAd> ad, const std::string& error)>;
  virtual void LoadAppOpenAd(const std::string& adUnit, FullScreenLoaded onLoaded) = 0;
  virtual void LoadInterstitialAd(const std::string& adUnit, FullScreenLoaded onLoaded) = 0;

  // One native ad for `adUnit`; `slot` names where the game means to show it
  // (for the record of what was asked).
  virtual void LoadNativeAd(const std::string& adUnit, const std::string& slot,
                            std::function<void(std::shared_ptr<NativeAd> ad)> onLoaded,
                            std::function<void(const std::string& error)> onFailed) = 0;
};

}  // namespace sdk
