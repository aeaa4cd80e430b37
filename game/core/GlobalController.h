#pragma once
// The application core's controller: the settings made at start, the screen
// metrics, and the facade through which the rest of the game asks for ads.
//
// The state that outlives every scene reload (current level, settings flags,
// ...) lives in the world's GameState (GameState.h). The facade passes requests
// on to the ad controllers when they exist (AdNetworks.h) and records every
// request, with what became of it, as a line of ads.jsonl in the data folder.
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/core/Collaborator.h"
#include "game/core/EventSink.h"
#include "game/core/MissionSuccessEvent.h"
#include "game/core/Singleton.h"

namespace engine {
class CanvasScaler;
}

namespace game {

class AdMediation;
class AppOpenAdNetwork;
class DataController;
class Purchases;

class GlobalController : public Singleton<GlobalController> {
  RUBOUT_COMPONENT(GlobalController)

 public:
  // Room the tween pool is given at start; screens and endings rely on it.
  static constexpr int TweenCapacity = 2000;
  static constexpr int FrameRate = 60;

  // Reference resolution of the scrolling backgrounds.
  static constexpr engine::Vec2 ScreenResolution{1080, 1920};
  // Half-height, in world units, of the stage camera's view.
  static constexpr float StageCameraSize = 5;
  // Design resolution of the stage; its width / height (0.5625) is the
  // threshold between width-matched and height-matched canvases.
  static constexpr engine::Vec2 FixedStageResolution{1080, 1920};

  // Test build: no interstitial, banner, MREC or app-open ad; rewards at once;
  // every item and level counts as unlocked.
  bool ForTesting = false;
  // Screen width / height in pixels.
  static float ScreenRatio();
  // World-space size of what the stage camera shows on this screen.
  static engine::Vec2 ScreenSize();
  // The device's region is Russia: app-open ads come from the mediation network.
  static bool IsRu();
  // Width-or-height match of a canvas on this screen: 0 (match width) on a
  // screen narrower than the stage's design, 1 (match height) otherwise.
  static float CanvasMatch();
  // Gives every scaler of `scalers` the CanvasMatch of this screen.
  static void MatchCanvases(const std::vector<engine::Ref<engine::CanvasScaler>>& scalers);

  void Fields(engine::FieldVisitor& v) override { v.Field("ForTesting", ForTesting); }

  // The rate-us popup was answered with a high rating: asks for the in-app review.
  void RateGame();
  // Shows the leaderboard service's screen once the player is signed in.
  void ShowLeaderboard();
  // Purchase facade: buys the remove-ads product (`onComplete` runs when it is
  // delivered) or restores earlier purchases.
  void PurchaseNoAds(std::function<void()> onComplete);
  void RestorePurchase();
  // Bound to the authored share and more-games buttons; the game offers neither.
  void ShareScore(MissionSuccessEvent*) {}
  void MoreGames() {}
  // Social missions: raise `e` at once with 0, 1, 2 and 3; nothing is opened.
  static void LikePageInstagram(MissionSuccessEvent* e);
  static void FollowTwitter(MissionSuccessEvent* e);
  static void SubscribeYoutube(MissionSuccessEvent* e);
  static void LikePageFacebook(MissionSuccessEvent* e);

  // Ad facade: the only way the game asks for ads.
  void ShowBanner();
  void HideBanner();
  void ShowMREC();
  void HideMREC();
  void ShowInterstitial(const std::string& placement, bool switchApp);
  // `callback` runs only when the reward is granted (at once in a test build).
  void ShowRewardedVideo(std::function<void()> callback, const std::string& placement);
  // True when an app-open ad was put on screen; `onClose` runs when it closes.
  bool ShowAOA(std::function<void()> onClose);
  // The application was paused (true) or came back to the foreground (false).
  void OnApplicationPause(bool paused);

 protected:
  void Awake() override;
  void Start() override;

 private:
  // The persisted no-ads flag; false before the save data exists.
  bool AdsRemoved() const;
  // Why a gated request goes no further, or nothing when it may pass.
  const char* Gate() const;
  // A gated request: sent to the mediation controller when the gate lets it
  // pass and the controller exists, and recorded with what became of it.
  void SendGated(const std::string& event, nlohmann::ordered_json params,
                 const std::function<void(AdMediation&)>& send);
  void Record(const std::string& event, nlohmann::ordered_json params, const std::string& outcome);

  Collaborator<DataController> data{*this, "the saved level is not read and ads are not known removed", Need::Required};
  // The ad and purchase controllers may come later than the core object, so
  // they are found when asked for.
  Collaborator<AdMediation> mediation{*this, "ads are recorded as not sent"};
  Collaborator<AppOpenAdNetwork> secondNetwork{*this, "app-open ads outside Russia are recorded as not sent"};
  Collaborator<Purchases> purchases{*this, "the remove-ads purchase is not offered"};

  EventSink adsLog{"ads.jsonl"};
  std::string lastAoaOutcome;  // of the last app-open request that showed nothing
};

}  // namespace game
