#pragma once
// What the local ad networks put on screen, above everything the game draws:
// the full-screen ad (interstitial, rewarded, app-open) with its network,
// placement, product picture, countdown and close button; the banner strip;
// the MREC box. It is built of interface objects of its own, kept across scene
// loads, on canvases sorted above every game canvas; the full-screen ad's
// canvas covers the screen, so nothing under it is drawn.
//
// While a full-screen ad is up it captures the pointer (engine::Input), so
// nothing under it reaches the game, and through the first frame after it
// closes; a press on the close button (once it shows) closes the ad, a press
// anywhere else on it is a click.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/FrameSystem.h"
#include "engine/core/Math.h"
#include "sdk/local/AdPictures.h"

namespace engine {
class World;
}  // namespace engine

namespace sdk {

struct FullScreenShow {
  std::string Network;                    // "mediation" or "second"
  std::string NetworkName;                // shown on the ad ("AppLovin")
  std::string Format;                     // "interstitial", "rewarded" or "appopen"
  std::string Placement;                  // may be empty
  double ShowSeconds = 5;                 // closes by itself after this long
  std::optional<double> RewardAtSeconds;  // rewarded ads: when the reward is granted
  int Product = 0;
  std::function<void()> OnReward;
  std::function<void()> OnClick;
  std::function<void()> OnClosed;
};

// A banner or MREC on screen: a rectangle in pixels from the top-left corner.
struct AdView {
  bool Visible = false;
  engine::Rect Pixels;
  std::string NetworkName;
  int Product = 0;
  engine::Color Background = engine::Color::White();
};

class AdScreen : public engine::FrameSystem {
 public:
  // Sorting order of the ad canvas: above every canvas of the game.
  static constexpr int SortingOrder = 30000;
  // A full-screen ad can be closed once it has stayed this long (or its whole
  // time, when shorter).
  static constexpr double ClosableAfterSeconds = 2;

  explicit AdScreen(engine::World& world);
  ~AdScreen() override;

  // Puts a full-screen ad up; false when one is already on screen.
  bool ShowFullScreen(FullScreenShow show);
  const FullScreenShow* FullScreen() const { return current ? &*current : nullptr; }
  double FullScreenElapsed() const { return elapsed; }
  bool CanClose() const;
  // A rewarded ad on screen has not yet granted its reward: closing it now forfeits it.
  bool RewardPending() const { return current && current->RewardAtSeconds && !rewardGiven; }
  // What the close button and a press on the ad do; false when no ad is up.
  bool CloseFullScreen();
  bool ClickFullScreen();

  void SetBanner(const AdView& view);
  void SetMrec(const AdView& view);

  void Step(engine::FramePhase phase) override;

  AdPictures& Pictures() { return pictures; }

  // Where the close button sits, in screen pixels (origin bottom left), while it shows.
  std::optional<engine::Rect> CloseButtonRect() const;

 private:
  struct Parts;  // the interface objects, built on first use
  Parts& Built();
  void HandlePointer();
  void Advance();
  void LayOutFullScreen();
  void ShowViewParts(const AdView& view, bool mrec);
  void Capture(bool on);

  engine::World* world;
  AdPictures pictures;
  std::optional<FullScreenShow> current;
  double elapsed = 0;
  bool rewardGiven = false;
  bool pressOnClose = false;
  bool pressOnAd = false;
  bool releaseCaptureNextFrame = false;  // closed: the capture ends in the next frame's input
  std::unique_ptr<Parts> parts;
};

}  // namespace sdk
