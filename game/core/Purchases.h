#pragma once
// What GlobalController's purchase facade needs of the purchase controller.
// The controller is a component that also implements this; the facade finds
// it among the live components, so a game without it simply buys nothing.
#include <functional>

namespace game {

class Purchases {
 public:
  virtual ~Purchases() = default;
  // Buys the remove-ads product; `onSuccess` runs when it is delivered.
  virtual void BuyNoAds(std::function<void()> onSuccess) = 0;
  // Restores earlier purchases where the platform can.
  virtual void RestorePurchases() = 0;
};

}  // namespace game
