#pragma once
// The local ad mediation network: behaves as services.json's "mediation"
// section says (how long it takes to initialise and to load each format,
// which loads fail, how long full-screen ads stay, what they pay), shows its
// ads through the AdScreen, calls back through the CallbackQueue, and writes
// every call and every callback as a line of ads.jsonl:
//
//   mediation.init                      {} / {"consent", "gdpr", "country"} when done
//   mediation.<format>.load             {"adUnit"}
//   mediation.<format>.loaded           {"adUnit", "network"}
//   mediation.<format>.loadfailed       {"adUnit", "error"}
//   mediation.<format>.show             {"placement"}
//   mediation.<format>.displayed / displayfailed ({"error"}) / clicked / hidden / reward / revenue
//   mediation.banner.create / mediation.mrec.create ({"x", "y"} in points)
//   mediation.banner.hide / mediation.mrec.hide
//
// with <format> one of interstitial, rewarded, appopen, banner, mrec.
#include <array>
#include <string>

#include "engine/core/FrameSystem.h"
#include "sdk/CallbackQueue.h"
#include "sdk/EventLog.h"
#include "sdk/ServiceConfig.h"
#include "sdk/ads/MediationSdk.h"
#include "sdk/local/AdFormatSettings.h"
#include "sdk/local/AdScreen.h"

namespace sdk {

class LocalMediation : public engine::FrameSystem, public MediationSdk {
 public:
  LocalMediation(const ServiceConfig& config, CallbackQueue& queue, AdScreen& screen);

  void SetSdkKey(const std::string& key) override { sdkKey = key; }
  void Initialize(std::function<void(const SdkConfiguration&)> onInitialized) override;
  bool IsInitialized() const override { return initialized; }

  void SetCallbacks(FullScreenFormat format, FullScreenCallbacks callbacks) override;
  void Load(FullScreenFormat format, const std::string& adUnit) override;
  bool IsReady(FullScreenFormat format, const std::string& adUnit) const override;
  void Show(FullScreenFormat format, const std::string& adUnit, const std::string& placement) override;

  void CreateBanner(const std::string& adUnit) override;
  void SetBannerWidth(const std::string& adUnit, float points) override;
  void SetBannerExtraParameter(const std::string& adUnit, const std::string& key, const std::string& value) override;
  void SetBannerBackgroundColor(const std::string& adUnit, engine::Color color) override;
  void ShowBanner(const std::string& adUnit) override;
  void HideBanner(const std::string& adUnit) override;
  void SetBannerCallbacks(ViewCallbacks callbacks) override { views[Banner].Callbacks = std::move(callbacks); }

  void CreateMRec(const std::string& adUnit, float x, float y) override;
  void ShowMRec(const std::string& adUnit) override;
  void HideMRec(const std::string& adUnit) override;
  void SetMRecCallbacks(ViewCallbacks callbacks) override { views[Mrec].Callbacks = std::move(callbacks); }

  float ScreenDensity() const override { return density; }
  bool IsTablet() const override { return tablet; }

  // For the state dump: "none" (not created), "hidden" or "shown" (on screen).
  std::string BannerState() const { return ViewState(views[Banner]); }
  std::string MrecState() const { return ViewState(views[Mrec]); }
  // The MREC's rectangle in points from the top-left corner, as created.
  engine::Vec2 MrecPosition() const { return views[Mrec].Position; }

  // Banner height in points: the standard banner, taller on tablets.
  float BannerHeightPoints() const { return tablet ? 90.0f : 50.0f; }

 private:
  struct FullScreenSlot {
    AdFormatSettings Settings;
    LoadFailures Failures{0};
    FullScreenCallbacks Callbacks;
    std::string AdUnit;
    bool Loading = false;
    bool Ready = false;
  };
  enum ViewKind { Banner, Mrec };
  struct ViewSlot {
    AdFormatSettings Settings;
    LoadFailures Failures{0};
    ViewCallbacks Callbacks;
    std::string AdUnit;
    bool Created = false;
    bool Loaded = false;
    bool Visible = false;
    bool OnScreen = false;  // drawn; its impression was paid
    int Generation = 0;     // a re-creation drops the loads of the earlier view
    engine::Vec2 Position;  // points, top left (MREC)
    float WidthPoints = 320;
    engine::Color Background = engine::Color::White();
    int Product = 0;
  };

  static std::string ViewState(const ViewSlot& view);
  static const char* FormatName(FullScreenFormat format);
  static const char* AdFormat(FullScreenFormat format);
  FullScreenSlot& Slot(FullScreenFormat format) { return fullScreen[static_cast<size_t>(format)]; }
  const FullScreenSlot& Slot(FullScreenFormat format) const { return fullScreen[static_cast<size_t>(format)]; }
  AdInfo Info(const AdFormatSettings& settings, const std::string& adUnit, const char* adFormat,
              const std::string& placement) const;
  void Record(const std::string& event, const Json& params = Json::object()) {
    log.Write("mediation." + event, params);
  }
  void LoadView(ViewKind kind);
  void UpdateView(ViewKind kind);
  engine::Rect ViewPixels(const ViewSlot& view, ViewKind kind) const;
  int NextProduct() { return nextProduct++; }

  CallbackQueue& queue;
  AdScreen& screen;
  EventLog log{"ads.jsonl"};
  std::string sdkKey;
  double initSeconds;
  SdkConfiguration configuration;
  float density;
  bool tablet;
  bool initializing = false;
  bool initialized = false;
  std::array<FullScreenSlot, 3> fullScreen;
  std::array<ViewSlot, 2> views;
  int nextProduct = 0;
  Lifetime alive = MakeLifetime();
};

}  // namespace sdk
