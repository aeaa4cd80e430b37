/*
 * Sets up the running game when the core object wakes, then stands between the game and the ad,
 * purchase, review and leaderboard services. Awake writes launch and stage values into GameState,
 * and Start copies the saved level there. Most ad requests go through SendGated, which asks Gate,
 * forwards to the mediation controller and records the outcome; rewarded videos, app-open ads and
 * hiding the banner take their own paths to the same log. Services are looked up at the moment of
 * each request, and a missing one makes the request do nothing beyond any log line.
 */
#include "game/core/GlobalController.h"

#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/storage/StoredSettings.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasScaler.h"
#include "game/core/AdNetworks.h"
#include "game/core/DataController.h"
#include "game/core/Purchases.h"
#include "game/core/Singleton.h"
#include "sdk/platform/LeaderboardSdk.h"
#include "sdk/platform/ReviewSdk.h"

namespace game {
namespace {

// What became of a facade request, as recorded in ads.jsonl.
constexpr const char* Sent = "sent";
constexpr const char* NoController = "no ad controller";

}  // namespace

float GlobalController::ScreenRatio() {
  return static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height());
}

// The height is fixed and the width follows the screen's shape: 1080 x 1920 pixels gives 5.625 x
// 10 units.
engine::Vec2 GlobalController::ScreenSize() {
  return {
      StageCameraSize * static_cast<float>(engine::Screen::Width()) * 2 / static_cast<float>(engine::Screen::Height()),
      StageCameraSize * 2};
}

bool GlobalController::IsRu() { return engine::Device::Region() == "RU"; }

// A 1080 x 2400 screen (0.45) gives 0 and a 3:4 screen (0.75) gives 1; exactly 0.5625 counts as 1.
float GlobalController::CanvasMatch() {
  return ScreenRatio() < FixedStageResolution.X / FixedStageResolution.Y ? 0.0f : 1.0f;
}

void GlobalController::MatchCanvases(const std::vector<engine::Ref<engine::CanvasScaler>>& scalers) {
  const float match = CanvasMatch();
  for (const engine::Ref<engine::CanvasScaler>& scaler : scalers)
    if (scaler) scaler->MatchWidthOrHeight = match;
}

// A duplicate has to leave before the state writes, which would put the live game's CurrentStage
// back to Home.
void GlobalController::Awake() {
  Singleton::Awake();
  if (!IsRegistered()) return;  // a second core object, on its way out
  GameState& state = GameState::Of(GetSceneObject().GetWorld());
  // The launch flag only switches test mode on; a ForTesting already true on the component stays
  // true without it.
  if (state.ForTestingAtLaunch) ForTesting = true;
  engine::Tween::SetCapacity(TweenCapacity);
  GetSceneObject().GetWorld().GetClock().TargetFrameRate = FrameRate;
  state.StartSceneName = "Game";
  state.CurrentStage = StageScreen::Home;
}

void GlobalController::Start() {
  engine::Log::Info("Country Code: " + engine::Device::Region());
  // Without save data CurrentLevelIndex keeps the value it had.
  if (DataController* saved = data.Get()) {
    if (saved->Data.LevelIndex <= 0) saved->Data.LevelIndex = 1;  // written at the next save
    GameState::Current().CurrentLevelIndex = saved->Data.LevelIndex;
  }
}

// The answer is stored before the review service is looked up, so it counts as given even when no
// review can be shown.
void GlobalController::RateGame() {
  GameState::Current().IsRated = true;
  if (engine::StoredSettings* settings = engine::StoredSettings::Find()) settings->SetInt("RateGame", 1);
  sdk::ReviewSdk* review = engine::World::Current().FindSystem<sdk::ReviewSdk>();
  if (!review) return;
  review->RequestReviewFlow([review](std::optional<sdk::ReviewInfo> info, const std::string&) {
    if (info) review->LaunchReviewFlow(*info, nullptr);  // a failed request is ignored
  });
}

void GlobalController::ShowLeaderboard() {
  sdk::LeaderboardSdk* leaderboard = engine::World::Current().FindSystem<sdk::LeaderboardSdk>();
  if (leaderboard && leaderboard->IsAuthenticated()) leaderboard->ShowLeaderboardUI();
}

// With no store present `onComplete` is dropped without being called.
void GlobalController::PurchaseNoAds(std::function<void()> onComplete) {
  if (Purchases* store = purchases.Get()) store->BuyNoAds(std::move(onComplete));
}

void GlobalController::RestorePurchase() {
  if (Purchases* store = purchases.Get()) store->RestorePurchases();
}

void GlobalController::LikePageInstagram(MissionSuccessEvent* e) {
  if (e) e->Invoke(0);
}
void GlobalController::FollowTwitter(MissionSuccessEvent* e) {
  if (e) e->Invoke(1);
}
void GlobalController::SubscribeYoutube(MissionSuccessEvent* e) {
  if (e) e->Invoke(2);
}
void GlobalController::LikePageFacebook(MissionSuccessEvent* e) {
  if (e) e->Invoke(3);
}

bool GlobalController::AdsRemoved() const {
  const DataController* saved = data.Get();
  return saved && saved->Stats.NoAds;
}

// Removed ads are tested first, so a test build whose player also bought the removal records "ads
// removed".
const char* GlobalController::Gate() const {
  if (AdsRemoved()) return "ads removed";
  if (ForTesting) return "testing";
  return nullptr;
}

void GlobalController::Record(const std::string& event, nlohmann::ordered_json params, const std::string& outcome) {
  // Added last, and the ordered JSON keeps insertion order, so the outcome follows the request's
  // own parameters.
  params["outcome"] = outcome;
  adsLog.Write(event, params);
}

// `send` runs at most once and before this returns, which lets callers capture their arguments by
// reference. A closed gate skips the controller lookup, so the gate's reason is recorded even when
// there is no controller.
void GlobalController::SendGated(const std::string& event, nlohmann::ordered_json params,
                                 const std::function<void(AdMediation&)>& send) {
  const char* gate = Gate();
  AdMediation* ads = gate ? nullptr : mediation.Get();
  if (ads) send(*ads);
  Record(event, std::move(params), gate ? gate : ads ? Sent : NoController);
}

void GlobalController::ShowBanner() {
  SendGated("banner show", nlohmann::ordered_json::object(), [](AdMediation& ads) { ads.ShowBanner(); });
}

// Not gated, so a banner already on screen can still be taken down after ads are removed.
void GlobalController::HideBanner() {
  AdMediation* ads = mediation.Get();
  if (ads) ads->HideBanner();
  Record("banner hide", nlohmann::ordered_json::object(), ads ? Sent : NoController);
}

void GlobalController::ShowMREC() {
  SendGated("mrec show", nlohmann::ordered_json::object(), [](AdMediation& ads) { ads.ShowMREC(); });
}

void GlobalController::HideMREC() {
  SendGated("mrec hide", nlohmann::ordered_json::object(), [](AdMediation& ads) { ads.HideMREC(); });
}

void GlobalController::ShowInterstitial(const std::string& placement, bool switchApp) {
  SendGated("interstitial show", {{"placement", placement}, {"switchApp", switchApp}},
            [&](AdMediation& ads) { ads.ShowInter(placement, switchApp); });
}

void GlobalController::ShowRewardedVideo(std::function<void()> callback, const std::string& placement) {
  const nlohmann::ordered_json params = {{"placement", placement}};
  // Removing ads does not remove rewarded videos.
  if (ForTesting) {
    // The line is written before the reward is granted, so it precedes whatever the callback
    // itself records.
    Record("rewarded show", params, "testing: granted");
    if (callback) callback();
    return;
  }
  // With no controller the callback never runs, and the player gets no reward.
  AdMediation* ads = mediation.Get();
  Record("rewarded show", params, ads ? Sent : NoController);
  if (ads) ads->ShowRewarded(std::move(callback), placement);
}

// The region picks one network and there is no fallback to the other. "sent" means only that the
// network was asked; `shown` tells whether an ad appeared. When the gate is closed or the network
// is absent, `onClose` is not called, so the caller must go on by itself after false.
bool GlobalController::ShowAOA(std::function<void()> onClose) {
  const char* gate = Gate();
  bool shown = false;
  std::string outcome = gate ? gate : NoController;
  if (!gate) {
    if (IsRu()) {
      if (AdMediation* ads = mediation.Get()) {
        shown = ads->ShowAOA(std::move(onClose));
        outcome = Sent;
      }
    } else if (AppOpenAdNetwork* second = secondNetwork.Get()) {
      shown = second->ShowAOAAdIfAvailable(std::move(onClose));
      outcome = Sent;
    }
  }
  // The start-up scene asks every frame until an ad shows: record only changes.
  if (shown || outcome != lastAoaOutcome) Record("aoa show", {{"shown", shown}}, outcome);
  // Cleared after an ad shows, so the next failure is recorded even if it matches the one before:
  // "sent" unshown is logged, its repeats are not, the shown ad is, and then "sent" unshown is
  // again.
  lastAoaOutcome = shown ? std::string() : outcome;
  return shown;
}

// Only the return to the foreground asks for an ad, and the usual gate still applies to it.
void GlobalController::OnApplicationPause(bool paused) {
  if (!paused) ShowInterstitial("SwitchApp", true);
}

}  // namespace game
