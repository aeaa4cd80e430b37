#pragma once
// The local second ad network: behaves as services.json's "second" section
// says, shows its app-open ads and interstitials through the AdScreen, makes
// native ads out of the made-up product pictures at the sizes the section
// lists, calls back through the CallbackQueue, and writes every call and
// callback as a line of ads.jsonl:
//
//   second.init                          {} / {"done": true}
//   second.<format>.load                 {"adUnit"} (native: and "slot")
//   second.<format>.loaded / loadfailed  ({"error"})
//   second.<format>.show                 {}
//   second.<format>.displayed / displayfailed ({"error"}) / clicked / hidden / revenue
//   second.native.draw                   {"slot", "view": "image" or "adChoices"}
//
// with <format> one of appopen, interstitial, native.
#include <memory>
#include <string>

#include "engine/core/FrameSystem.h"
#include "sdk/CallbackQueue.h"
#include "sdk/EventLog.h"
#include "sdk/ServiceConfig.h"
#include "sdk/ads/SecondNetworkSdk.h"
#include "sdk/local/AdFormatSettings.h"
#include "sdk/local/AdScreen.h"

namespace sdk {

class LocalSecondNetwork : public engine::FrameSystem, public SecondNetworkSdk {
 public:
  LocalSecondNetwork(const ServiceConfig& config, CallbackQueue& queue, AdScreen& screen);

  void Initialize(std::function<void()> onInitialized) override;
  void LoadAppOpenAd(const std::string& adUnit, FullScreenLoaded onLoaded) override;
  void LoadInterstitialAd(const std::string& adUnit, FullScreenLoaded onLoaded) override;
  void LoadNativeAd(const std::string& adUnit, const std::string& slot,
                    std::function<void(std::shared_ptr<NativeAd> ad)> onLoaded,
                    std::function<void(const std::string& error)> onFailed) override;

  // What the ads it hands out share with it.
  struct Shared {
    CallbackQueue& Queue;
    AdScreen& Screen;
    EventLog Log{"ads.jsonl"};
    Lifetime Alive = MakeLifetime();
    int NextProduct = 0;
    void Record(const std::string& event, const Json& params = Json::object()) { Log.Write("second." + event, params); }
  };

 private:
  struct FormatSlot {
    AdFormatSettings Settings;
    LoadFailures Failures{0};
  };
  void LoadFullScreen(FormatSlot& slot, const std::string& format, const std::string& adUnit,
                      FullScreenLoaded onLoaded);

  std::shared_ptr<Shared> shared;
  double initSeconds;
  FormatSlot appOpen, interstitial, native;
};

}  // namespace sdk
