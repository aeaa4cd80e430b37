#pragma once
// What GlobalController's ad facade and the start-up scene need of the two ad
// network controllers. Each controller registers as a single instance that
// implements one of these; the facade finds it with Registered<I>()
// (Singleton.h), so a game without them (tests, a build without ads) simply
// shows no ads.
#include <functional>
#include <string>

namespace game {

// The ad mediation controller: banner, MREC, interstitial, rewarded and, in
// one region, app-open ads.
class AdMediation {
 public:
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
};

// The second ad network: app-open ads outside that region, native ads.
class SecondAdNetwork {
 public:
  virtual ~SecondAdNetwork() = default;
  virtual bool IsShowingAOAAd() const = 0;
  virtual bool ShowAOAAdIfAvailable(std::function<void()> onClose) = 0;
};

}  // namespace game
