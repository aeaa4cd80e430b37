/*
 * Plays an ad network from settings: a load waits its configured delay in the callback queue, then
 * either reports the configured failure or hands over a new ad object. Showing a full-screen ad
 * passes a description with click and close hooks to the AdScreen, and the outcome reaches the
 * ad's handlers through the same queue. The network and its ads own one Shared block together, so
 * the event log, the product counter and the lifetime token last as long as one of them holds it.
 */
#include "sdk/local/LocalSecondNetwork.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/render/Texture.h"

namespace sdk {
namespace {

using SharedState = LocalSecondNetwork::Shared;

// An app-open ad or interstitial, shown once.
class LocalFullScreenAd : public FullScreenAd, public std::enable_shared_from_this<LocalFullScreenAd> {
 public:
  LocalFullScreenAd(std::shared_ptr<SharedState> shared, AdFormatSettings settings, std::string format)
      : shared(std::move(shared)), settings(std::move(settings)), format(std::move(format)) {}

  // Queued callbacks look the handlers up when they run, so a set replaced here also serves events
  // posted earlier.
  void SetEvents(Events value) override { events = std::move(value); }
  bool CanShowAd() const override { return !used && !destroyed; }
  void Destroy() override {
    destroyed = true;
    // Events still in the queue then write their log line but find no handler to call.
    events = {};
  }

  void Show() override {
    shared->Record(format + ".show");
    if (!CanShowAd()) return Post("displayfailed", &Events::FailedToPresent, "The ad has already been used.");
    // Set before the outcome is known: a display that fails by setting, or because the screen is
    // occupied, uses up the ad too, and the game has to load another.
    used = true;
    if (settings.FailDisplay) return Post("displayfailed", &Events::FailedToPresent, settings.FailMessage);
    // The screen's hooks hold the ad weakly, so they do not keep it alive; once its last owner
    // lets go, a click or close leaves no log line and calls no handler.
    std::weak_ptr<LocalFullScreenAd> self = weak_from_this();
    FullScreenShow show;
    show.Network = "second";
    show.NetworkName = settings.Network;
    show.Format = format;
    show.ShowSeconds = settings.ShowSeconds;
    // The counter is shared with the native ads: if one of those took 0 at load, this show takes
    // 1. A show the screen turns down has used its number as well.
    show.Product = shared->NextProduct++;
    show.OnClick = [self] {
      if (auto ad = self.lock()) ad->Post("clicked", &Events::Clicked);
    };
    show.OnClosed = [self] {
      if (auto ad = self.lock()) ad->Post("hidden", &Events::Closed);
    };
    if (!shared->Screen.ShowFullScreen(std::move(show)))
      return Post("displayfailed", &Events::FailedToPresent, "Another ad is on screen.");
    Post("displayed", &Events::Opened);
    // The empty name keeps the impression out of the log; just its handler is called.
    Post("", &Events::Impression);
    // The closure owns the ad, so revenue is still recorded if the game drops the ad right after
    // Show.
    auto ad = shared_from_this();
    shared->Queue.Post(
        [ad] {
          ad->shared->Record(ad->format + ".revenue",
                             {{"revenue", ad->settings.Revenue}, {"network", ad->settings.Network}});
          if (ad->events.Paid) ad->events.Paid({ad->settings.Revenue, "USD"});
        },
        shared->Alive);
  }

 private:
  // Posts an event without arguments; `what` names its line (none when empty).
  void Post(const std::string& what, std::function<void()> Events::*event) {
    // Works because LoadFullScreen creates the ad with make_shared; on an ad without a shared
    // owner shared_from_this would throw.
    auto ad = shared_from_this();
    shared->Queue.Post(
        [ad, what, event] {
          if (!what.empty()) ad->shared->Record(ad->format + "." + what);
          if (ad->events.*event) (ad->events.*event)();
        },
        shared->Alive);
  }
  void Post(const std::string& what, std::function<void(const std::string&)> Events::*event, const std::string& error) {
    auto ad = shared_from_this();
    shared->Queue.Post(
        [ad, what, event, error] {
          ad->shared->Record(ad->format + "." + what, {{"error", error}});
          if (ad->events.*event) (ad->events.*event)(error);
        },
        shared->Alive);
  }

  std::shared_ptr<SharedState> shared;
  AdFormatSettings settings;
  std::string format;
  Events events;
  bool used = false;
  bool destroyed = false;
};

class LocalNativeAd : public NativeAd {
 public:
  LocalNativeAd(std::shared_ptr<SharedState> shared, std::string slot,
                std::vector<std::shared_ptr<engine::Texture>> images)
      : shared(std::move(shared)), slot(std::move(slot)), images(std::move(images)) {}

  std::vector<std::shared_ptr<engine::Texture>> GetImageTextures() const override { return images; }
  bool RegisterImageGameObjects(const std::vector<engine::SceneObject*>& views) override {
    // An empty list counts as a failure, and one null or destroyed view is enough to make the
    // result false. The draw is recorded either way.
    bool live = !views.empty();
    for (engine::SceneObject* view : views) live = live && view && !view->IsDestroyed();
    shared->Record("native.draw", {{"slot", slot}, {"view", "image"}});
    return live;
  }
  bool RegisterAdChoicesLogoGameObject(engine::SceneObject& view) override {
    shared->Record("native.draw", {{"slot", slot}, {"view", "adChoices"}});
    return !view.IsDestroyed();
  }

 private:
  std::shared_ptr<SharedState> shared;
  std::string slot;
  std::vector<std::shared_ptr<engine::Texture>> images;
};

}  // namespace

LocalSecondNetwork::LocalSecondNetwork(const ServiceConfig& config, CallbackQueue& queue, AdScreen& screen)
    : shared(std::make_shared<Shared>(Shared{queue, screen})), initSeconds(config.Number("second.initSeconds")) {
  appOpen.Settings = AdFormatSettings::Read(config, "second.appOpen");
  interstitial.Settings = AdFormatSettings::Read(config, "second.interstitial");
  native.Settings = AdFormatSettings::Read(config, "second.native");
  for (FormatSlot* slot : {&appOpen, &interstitial, &native}) slot->Failures = LoadFailures(slot->Settings.FailLoads);
}

void LocalSecondNetwork::Initialize(std::function<void()> onInitialized) {
  shared->Record("init");
  shared->Queue.PostAfter(
      initSeconds,
      [this, onInitialized = std::move(onInitialized)] {
        shared->Record("init", {{"done", true}});
        if (onInitialized) onInitialized();
      },
      shared->Alive);
}

// The common path of both full-screen formats. The slot is captured by reference, so it has to be
// a member of this network. The failure counter moves on when the delay ends rather than at the
// request: of two overlapping loads, the one that finishes first takes the next failure.
void LocalSecondNetwork::LoadFullScreen(FormatSlot& slot, const std::string& format, const std::string& adUnit,
                                        FullScreenLoaded onLoaded) {
  shared->Record(format + ".load", {{"adUnit", adUnit}});
  shared->Queue.PostAfter(
      slot.Settings.LoadSeconds,
      [this, &slot, format, adUnit, onLoaded = std::move(onLoaded)] {
        if (slot.Failures.NextFails()) {
          shared->Record(format + ".loadfailed", {{"adUnit", adUnit}, {"error", slot.Settings.FailMessage}});
          if (onLoaded) onLoaded(nullptr, slot.Settings.FailMessage);
          return;
        }
        shared->Record(format + ".loaded", {{"adUnit", adUnit}, {"network", slot.Settings.Network}});
        if (onLoaded) onLoaded(std::make_shared<LocalFullScreenAd>(shared, slot.Settings, format), "");
      },
      shared->Alive);
}

void LocalSecondNetwork::LoadAppOpenAd(const std::string& adUnit, FullScreenLoaded onLoaded) {
  LoadFullScreen(appOpen, "appopen", adUnit, std::move(onLoaded));
}

void LocalSecondNetwork::LoadInterstitialAd(const std::string& adUnit, FullScreenLoaded onLoaded) {
  LoadFullScreen(interstitial, "interstitial", adUnit, std::move(onLoaded));
}

void LocalSecondNetwork::LoadNativeAd(const std::string& adUnit, const std::string& slot,
                                      std::function<void(std::shared_ptr<NativeAd> ad)> onLoaded,
                                      std::function<void(const std::string& error)> onFailed) {
  shared->Record("native.load", {{"adUnit", adUnit}, {"slot", slot}});
  shared->Queue.PostAfter(
      native.Settings.LoadSeconds,
      [this, adUnit, slot, onLoaded = std::move(onLoaded), onFailed = std::move(onFailed)] {
        if (native.Failures.NextFails()) {
          shared->Record("native.loadfailed",
                         {{"adUnit", adUnit}, {"slot", slot}, {"error", native.Settings.FailMessage}});
          if (onFailed) onFailed(native.Settings.FailMessage);
          return;
        }
        // A number is taken on success alone, and the images of this ad are all requested with it,
        // so its sizes belong to one product.
        const int product = shared->NextProduct++;
        std::vector<std::shared_ptr<engine::Texture>> images;
        // Sizes are rounded, not cut off: a width of 299.6 asks for 300 pixels, where the cast
        // alone would give 299.
        for (const PixelSize& size : native.Settings.Images)
          images.push_back(shared->Screen.Pictures().Scaled(product, static_cast<int>(std::lround(size.Width)),
                                                            static_cast<int>(std::lround(size.Height))));
        shared->Record("native.loaded", {{"adUnit", adUnit}, {"slot", slot}, {"network", native.Settings.Network}});
        if (onLoaded) onLoaded(std::make_shared<LocalNativeAd>(shared, slot, std::move(images)));
      },
      shared->Alive);
}

}  // namespace sdk
