#pragma once
// Sells the one product of the game, the removal of ads: sets up the store
// with it, starts a purchase, restores on Apple platforms and reports a real
// purchase to attribution as "af_purchase".
//
// A delivered product is never lost: this controller lives on the core object
// for the whole run and, whoever asked and whether or not they are still there
// (the popup goes with a scene reload), it sets the no-ads flag, saves it and
// hides the banner; then it runs the buyer's success action, and it answers
// Complete only once the flag is on disk. Until then the store keeps the
// transaction and delivers it again at its next initialisation.
//
// The store keeps its set-up for the whole run, so a second controller (the
// core object of a later start-up) finds it initialised.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "game/core/Collaborator.h"
#include "game/core/Purchases.h"
#include "game/core/Singleton.h"
#include "sdk/store/StoreSdk.h"

namespace game {

class AppsflyerController;
class DataController;
class GlobalController;

enum class PurchaseID { NO_ADS = 0 };

class IAPController : public Singleton<IAPController>, public Purchases, public sdk::StoreListener {
  RUBOUT_COMPONENT(IAPController)

 public:
  // Store identifiers of the products; entry NO_ADS is the remove-ads product.
  std::vector<std::string> ItemIDs{"com.rubout.game.noads"};
  // Filled once the store is initialised: the products by identifier.
  std::map<std::string, sdk::StoreProduct> ProductInfo;
  // What to run when the remove-ads product is delivered (a purchase or a restore).
  std::function<void()> purchaseSuccessNoAds;

  void Fields(engine::FieldVisitor& v) override { v.Field("ItemIDs", ItemIDs); }

  void InitializePurchasing();
  bool IsInitialized() const;
  void BuyNoAds(std::function<void()> onSuccess) override;
  void BuyProductID(const std::string& productId);
  void RestorePurchases() override;

  // The store's answers.
  void OnInitialized() override;
  void OnInitializeFailed(sdk::InitializationFailureReason reason, const std::string& message) override;
  sdk::PurchaseProcessingResult ProcessPurchase(const sdk::StoreProduct& product) override;
  void OnPurchaseFailed(const sdk::StoreProduct& product, sdk::PurchaseFailureReason reason) override;

  // "af_purchase"'s amount: the price times 0.63, as invariant decimal text.
  static std::string AttributedAmount(double localizedPrice);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  // Sets and saves the no-ads flag and hides the banner; true once the flag is on disk.
  bool RemoveAds();

  Collaborator<DataController> data{*this, "a purchase is not saved and the store keeps it", Need::Required};
  Collaborator<GlobalController> global{*this, "the banner is not hidden after a purchase"};
  Collaborator<AppsflyerController> attribution{*this, "purchases are not sent to attribution"};
};

}  // namespace game
