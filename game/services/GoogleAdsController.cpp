/*
 * Loads, holds and shows app-open, interstitial and native ads from one ad network. Start
 * initializes the network, and its callback requests the first ads; each load callback then puts
 * its ad into a member, where the show and parse methods look for it. A full-screen ad that closes
 * or fails to present leads to the next load. The Level native ad is drawn by Update once both ad
 * and frame are there, while the other native slots are drawn on demand by ParseNativeAdTo and
 * then refilled.
 */
#include "game/services/GoogleAdsController.h"

#include <chrono>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/core/DataController.h"
#include "game/core/GlobalController.h"
#include "sdk/ads/SecondNetworkSdk.h"

namespace game {
namespace {

double UtcSeconds() {
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

bool GoogleAdsController::AdsRemoved() const {
  const DataController* saved = data.Get();
  // Without save data the answer is false, so ads count as not removed.
  return saved && saved->Stats.NoAds;
}

bool GoogleAdsController::Testing() const {
  const GlobalController* core = global.Get();
  return core && core->ForTesting;
}

void GoogleAdsController::Fields(engine::FieldVisitor& v) {
  v.Field("app_id", app_id);
  v.Field("aoa_unit_id", aoa_unit_id);
  v.Field("inter_unit_id", inter_unit_id);
  v.Field("native_unit_id", native_unit_id);
}

sdk::SecondNetworkSdk* GoogleAdsController::Sdk() {
  return engine::World::HasCurrent() ? engine::World::Current().FindSystem<sdk::SecondNetworkSdk>() : nullptr;
}

const char* GoogleAdsController::SlotName(NativeAdSlot slot) {
  switch (slot) {
    case NativeAdSlot::Level: return "level";
    case NativeAdSlot::LevelSelector: return "levelSelector";
    case NativeAdSlot::SpecialPopup: return "specialPopup";
    case NativeAdSlot::SpecialSelector: return "specialSelector";
  }
  return "level";
}

// Returns the member itself, not a copy, so callers can fill or empty the slot through it.
std::shared_ptr<sdk::NativeAd>& GoogleAdsController::Slot(NativeAdSlot slot) {
  switch (slot) {
    case NativeAdSlot::Level: return nativeAd;
    case NativeAdSlot::LevelSelector: return nativeAdForLevelSelector;
    case NativeAdSlot::SpecialPopup: return nativeAdForSpecialLevelPopup;
    case NativeAdSlot::SpecialSelector: return nativeAdForSpecialLevelSelector;
  }
  return nativeAd;
}

const std::shared_ptr<sdk::NativeAd>& GoogleAdsController::Slot(NativeAdSlot slot) const {
  // Reuses the mapping above; the result is const again, so a const caller cannot change the slot.
  return const_cast<GoogleAdsController*>(this)->Slot(slot);
}

void GoogleAdsController::Start() {
  data.Resolve();
  global.Resolve();
  // Set before Initialize, whose callback reads it to decide whether to load an app-open ad.
  AOAEnable = !GlobalController::IsRu();
  sdk::SecondNetworkSdk* network = Sdk();
  if (!network) return;
  // The network may call back after this component is gone. The callbacks therefore hold a Ref and
  // test it before they touch a member; the loads below do the same.
  engine::Ref<GoogleAdsController> self = this;
  network->Initialize([self] {
    if (!self) return;
    self->IsInitialized = true;
    if (self->AOAEnable) self->LoadAOA();
    self->LoadInterstitial();
    for (NativeAdSlot slot :
         {NativeAdSlot::Level, NativeAdSlot::LevelSelector, NativeAdSlot::SpecialPopup, NativeAdSlot::SpecialSelector})
      self->RequestNativeAdFor(slot);
  });
}

void GoogleAdsController::Update() {
  // Ads removed during the level: its frame stays as it is (the level root hides it).
  if (nativeAdLoaded && nao && !AdsRemoved()) {
    // Ad and frame may arrive in either order; drawing waits for both. Lowering the flag makes
    // each loaded ad parse once here, not on every frame.
    nativeAdLoaded = false;
    nao->Parse(nativeAd);  // nativeAd stays referenced
  }
}

void GoogleAdsController::LoadAOA() {
  sdk::SecondNetworkSdk* network = Sdk();
  if (!network) return;
  engine::Ref<GoogleAdsController> self = this;
  network->LoadAppOpenAd(aoa_unit_id, [self](std::shared_ptr<sdk::FullScreenAd> ad, const std::string& error) {
    if (!self) return;
    // A failed load leaves aoaAd as it was and is not retried here.
    if (!ad) {
      engine::Log::Error("Failed to load the AOA. (reason: " + error + ")");
      return;
    }
    self->aoaAd = std::move(ad);
    self->loadTime = UtcSeconds();
  });
}

// On false, `onClose` is neither stored nor called, so the caller must go on by itself. On true it
// runs when the ad closes, but not when the ad fails to present.
bool GoogleAdsController::ShowAOAAdIfAvailable(std::function<void()> onClose) {
  if (AdsRemoved() || Testing() || !aoaAd || isShowingAOAAd || !AOAEnable) return false;
  if (const AdMediation* first = mediation.Get(); first && first->IsShowingFullscreenAds()) return false;
  onAOADismissed = std::move(onClose);
  engine::Ref<GoogleAdsController> self = this;
  sdk::FullScreenAd::Events events;
  events.Closed = [self] {
    if (!self) return;
    engine::Log::Info("Closed app open ad");
    // Done before the caller's function runs, so that function finds isShowingAOAAd lowered and
    // the next load already requested.
    self->OnAOAClosed();
    if (self->onAOADismissed) self->onAOADismissed();
  };
  events.FailedToPresent = [self](const std::string& error) {
    if (!self) return;
    engine::Log::Info("Failed to present the ad (reason: " + error + ")");
    self->OnAOAClosed();  // the start-up scene goes on by itself
  };
  events.Opened = [self] {
    engine::Log::Info("Displayed app open ad");
    if (self) self->isShowingAOAAd = true;
  };
  events.Impression = [] { engine::Log::Info("Recorded ad impression"); };
  events.Paid = [](const sdk::AdValue& value) {
    std::ostringstream line;
    line << "Received paid event. (currency: " << value.CurrencyCode << ", value: " << value.Value;
    engine::Log::Info(line.str());
  };
  aoaAd->SetEvents(std::move(events));
  // Raised before Show and not left to Opened: a second call in between is refused, and a failure
  // reported from within Show can lower the flag without it being raised again afterwards.
  isShowingAOAAd = true;
  aoaAd->Show();
  return true;
}

void GoogleAdsController::OnAOAClosed() {
  // The used ad is dropped before the next load, so it cannot be offered again while that load is
  // under way or if it fails.
  aoaAd.reset();
  isShowingAOAAd = false;
  LoadAOA();
}

void GoogleAdsController::LoadInterstitial() {
  sdk::SecondNetworkSdk* network = Sdk();
  if (!network) return;
  // The old ad goes before the request is made, so ShowInterstitialAd reports not ready until the
  // new one arrives.
  if (_interstitialAd) {
    _interstitialAd->Destroy();
    _interstitialAd.reset();
  }
  engine::Log::Info("Loading the interstitial ad.");
  engine::Ref<GoogleAdsController> self = this;
  network->LoadInterstitialAd(inter_unit_id, [self](std::shared_ptr<sdk::FullScreenAd> ad, const std::string& error) {
    if (!self) return;
    if (!ad) {
      engine::Log::Error("interstitial ad failed to load an ad with error : " + error);
      return;
    }
    engine::Log::Info("Interstitial ad loaded with response : " + self->inter_unit_id);
    sdk::FullScreenAd::Events events;
    events.Paid = [](const sdk::AdValue& value) {
      std::ostringstream line;
      line << "Interstitial ad paid " << value.Value << " " << value.CurrencyCode << ".";
      engine::Log::Info(line.str());
    };
    events.Impression = [] { engine::Log::Info("Interstitial ad recorded an impression."); };
    events.Clicked = [] { engine::Log::Info("Interstitial ad was clicked."); };
    events.Opened = [] { engine::Log::Info("Interstitial ad full screen content opened."); };
    // Closing and failing to present both end this ad's use, so each handler requests a
    // replacement.
    events.Closed = [self] {
      engine::Log::Info("Interstitial ad full screen content closed.");
      if (self) self->LoadInterstitial();
    };
    events.FailedToPresent = [self](const std::string& failure) {
      engine::Log::Error("Interstitial ad failed to open full screen content with error : " + failure);
      if (self) self->LoadInterstitial();
    };
    // The handlers are attached before the ad is stored, so ShowInterstitialAd cannot show one
    // that would not lead to the next load.
    ad->SetEvents(std::move(events));
    self->_interstitialAd = std::move(ad);
  });
}

void GoogleAdsController::ShowInterstitialAd() {
  if (!_interstitialAd || !_interstitialAd->CanShowAd()) {
    engine::Log::Error("Interstitial ad is not ready yet.");
    return;
  }
  engine::Log::Info("Showing interstitial ad.");
  _interstitialAd->Show();
}

void GoogleAdsController::RequestNativeAdFor(NativeAdSlot slot) {
  if (Testing()) return;
  // The Level slot keeps its ad after drawing, so a filled slot would not mean an ad is still
  // waiting; nativeAdLoaded tells that instead. The other slots are emptied when drawn.
  if (slot == NativeAdSlot::Level ? nativeAdLoaded : HasNativeAd(slot)) return;
  sdk::SecondNetworkSdk* network = Sdk();
  if (!network) return;
  // Both tables are indexed by the slot's integer value, so their order must follow NativeAdSlot,
  // and a new slot needs an entry in each.
  static constexpr const char* Requests[] = {"Request native ad", "Request native ad for level selector",
                                             "Request native ad for special level",
                                             "Request native ad for special level selector"};
  static constexpr const char* Loads[] = {"Native ad loaded.", "Native ad loaded for level selector.",
                                          "Native ad loaded for special level.",
                                          "Native ad loaded for special level selector."};
  const size_t index = static_cast<size_t>(slot);
  engine::Log::Info(Requests[index]);
  engine::Ref<GoogleAdsController> self = this;
  network->LoadNativeAd(
      native_unit_id, SlotName(slot),
      [self, slot, index](std::shared_ptr<sdk::NativeAd> ad) {
        if (!self) return;
        engine::Log::Info(Loads[index]);
        self->Slot(slot) = std::move(ad);
        // Only the Level slot raises the flag, since Update draws that one; an ad for another slot
        // waits for ParseNativeAdTo.
        if (slot == NativeAdSlot::Level) self->nativeAdLoaded = true;
      },
      [](const std::string& error) { engine::Log::Info("Native ad failed to load: " + error); });
}

void GoogleAdsController::ParseNativeAdsObject(NativeAdsObject& frame) {
  // Only remembers the frame; Update draws into it at once if an ad is waiting, or later when one
  // loads.
  if (!AdsRemoved()) nao = &frame;
}

void GoogleAdsController::ParseNativeAdTo(NativeAdSlot slot, NativeAdsObject& frame) {
  if (AdsRemoved()) return;
  if (slot == NativeAdSlot::Level) {
    // The Level ad is drawn but kept, and no replacement is requested here.
    if (nativeAd) frame.Parse(nativeAd);
    return;
  }
  std::shared_ptr<sdk::NativeAd>& held = Slot(slot);
  // Called for an empty slot too, so the frame is handed a null ad. In that case the method ends
  // below without a new request.
  frame.Parse(held);
  if (!held) return;
  held.reset();  // one ad is drawn into one frame only
  // Must follow the reset: RequestNativeAdFor returns early while the slot still holds an ad.
  RequestNativeAdFor(slot);
}

}  // namespace game
