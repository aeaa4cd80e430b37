#pragma once
// What GlobalController's purchase facade needs of the purchase controller.
// The controller registers as a single instance implementing this; the facade
// finds it with Registered<Purchases>() (Singleton.h), so a game without it
// simply buys nothing.
#include <functional>

namespace game {

class Purchases {
 public:
  static constexpr const char* InterfaceName = "Purchases";
  virtual ~Purchases() = default;
  // Buys the remove-ads product. Once it is delivered the controller sets and
  // saves the no-ads flag itself, then runs `onSuccess` (which may outlive the
  // screen that asked, and must check what it reaches).
  virtual void BuyNoAds(std::function<void()> onSuccess) = 0;
  // Restores earlier purchases where the platform can.
  virtual void RestorePurchases() = 0;
};

}  // namespace game
