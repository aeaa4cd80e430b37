/*
 * Walks the store through set-up, purchase and delivery. Start registers the product and copies
 * what the store knows into ProductInfo; a purchase request only asks the store, and the result
 * comes back later through ProcessPurchase or OnPurchaseFailed. ProcessPurchase is where ads are
 * removed, for a bought and a restored product alike, and its answer depends on whether the save
 * reached the disk. The buyer's action waits in purchaseSuccessNoAds between the request and the
 * delivery.
 */
#include "game/services/IAPController.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/StoredSettings.h"
#include "game/core/DataController.h"
#include "game/core/GlobalController.h"
#include "game/services/AppsflyerController.h"

namespace game {
namespace {

// Null when no world is current, as can happen during teardown, or when the world has no store;
// callers test for it or check IsInitialized first.
sdk::StoreSdk* Store() {
  return engine::World::HasCurrent() ? engine::World::Current().FindSystem<sdk::StoreSdk>() : nullptr;
}

}  // namespace

void IAPController::Start() {
  if (!IsRegistered()) return;  // a duplicate, on its way out
  data.Resolve();
  ProductInfo.clear();
  InitializePurchasing();
  // InitializePurchasing returns early for a store already set up, so ProductInfo, just cleared,
  // is filled by calling the handler directly.
  if (IsInitialized()) OnInitialized();  // set up by an earlier controller of this run
}

void IAPController::OnDestroy() {
  // Initialize gave the store a reference to this object; it is withdrawn before the object goes.
  if (sdk::StoreSdk* store = Store()) store->Forget(*this);
  Singleton::OnDestroy();
}

bool IAPController::IsInitialized() const {
  const sdk::StoreSdk* store = Store();
  return store && store->IsInitialized();
}

void IAPController::InitializePurchasing() {
  if (IsInitialized()) return;
  sdk::StoreSdk* store = Store();
  if (!store || ItemIDs.empty()) return;
  // Registered as a non-consumable: a store restores only those, so a player
  // who reinstalls gets back the ad removal they paid for.
  store->Initialize(*this, {{ItemIDs[static_cast<int>(PurchaseID::NO_ADS)], sdk::ProductType::NonConsumable}});
}

void IAPController::OnInitialized() {
  engine::Log::Info("OnInitialized: PASS");
  const sdk::StoreSdk* store = Store();
  if (!store) return;
  // An identifier the store does not know gets no entry, so a lookup in ProductInfo can miss.
  for (const std::string& id : ItemIDs)
    if (const sdk::StoreProduct* product = store->Product(id)) ProductInfo[id] = *product;
}

void IAPController::OnInitializeFailed(sdk::InitializationFailureReason reason, const std::string& message) {
  engine::Log::Info(std::string("OnInitializeFailed InitializationFailureReason:") +
                    (message.empty() ? sdk::Name(reason) : message));
}

void IAPController::BuyNoAds(std::function<void()> onSuccess) {
  // Stored before the purchase starts, because ProcessPurchase reads it on delivery. A later call
  // replaces it.
  purchaseSuccessNoAds = std::move(onSuccess);
  if (!ItemIDs.empty()) BuyProductID(ItemIDs[static_cast<int>(PurchaseID::NO_ADS)]);
}

void IAPController::BuyProductID(const std::string& productId) {
  if (!IsInitialized()) {
    engine::Log::Info("BuyProductID FAIL. Not initialized.");
    return;
  }
  // Store() needs no null test here: IsInitialized is true only when there is a store.
  const sdk::StoreProduct* product = Store()->Product(productId);
  if (!product || !product->AvailableToPurchase) {
    engine::Log::Info(
        "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
    return;
  }
  engine::Log::Info("Purchasing product asychronously: '" + product->Id + "'");
  Store()->InitiatePurchase(product->Id);
}

sdk::PurchaseProcessingResult IAPController::ProcessPurchase(const sdk::StoreProduct& product) {
  if (ItemIDs.empty() || product.Id != ItemIDs[static_cast<int>(PurchaseID::NO_ADS)]) {
    engine::Log::Info("ProcessPurchase: FAIL. Unrecognized product: '" + product.Id + "'");
    // Complete, since there is nothing here to grant or save for an unknown product and a later
    // delivery would end the same way.
    return sdk::PurchaseProcessingResult::Complete;
  }
  // The flag is set and saved before the buyer's action runs, so that action already sees the ads
  // removed when the save data is there.
  const bool saved = RemoveAds();
  if (purchaseSuccessNoAds) purchaseSuccessNoAds();
  // A restored or already owned product grants the removal again but is no new sale, so it sends
  // no purchase event.
  const bool boughtNow = !product.AppleRestored && !product.ReportedOwned;
  if (AppsflyerController* appsflyer = attribution.Get(); appsflyer && boughtNow)
    appsflyer->LogCustomEvent("af_purchase", {{"af_content_id", product.Id},
                                              {"af_purchase", AttributedAmount(product.LocalizedPrice)},
                                              {"af_currency", product.IsoCurrencyCode}});
  if (saved) return sdk::PurchaseProcessingResult::Complete;
  engine::Log::Warning("ProcessPurchase: the no-ads flag is not on disk yet; the store keeps the purchase of '" +
                       product.Id + "' and delivers it again at its next start");
  return sdk::PurchaseProcessingResult::Pending;
}

bool IAPController::RemoveAds() {
  DataController* saved = data.Get();
  // Without the save data nothing is granted here; false makes ProcessPurchase answer Pending.
  if (!saved) return false;
  saved->Stats.NoAds = true;
  saved->SaveStats();
  if (GlobalController* core = global.Get()) core->HideBanner();
  // A save that could not reach the file (locked, read-only, full) stays pending.
  const engine::StoredSettings* settings = engine::StoredSettings::Find();
  // Even when this is false the flag is set in memory and the banner hidden, so the player has the
  // benefit in this run while the store keeps the transaction.
  return settings && !settings->HasPendingWrites();
}

void IAPController::OnPurchaseFailed(const sdk::StoreProduct& product, sdk::PurchaseFailureReason reason) {
  engine::Log::Info("OnPurchaseFailed: FAIL. Product: '" + product.StoreSpecificId +
                    "', PurchaseFailureReason: " + sdk::Name(reason));
}

void IAPController::RestorePurchases() {
  if (!IsInitialized()) {
    engine::Log::Info("RestorePurchases FAIL. Not initialized.");
    return;
  }
  sdk::StoreSdk* store = Store();
  const std::string platform = store->Platform();
  if (platform != "IPhonePlayer" && platform != "OSXPlayer") {
    engine::Log::Info("RestorePurchases FAIL. Not supported on this platform. Current = " + platform);
    return;
  }
  engine::Log::Info("RestorePurchases started ...");
  // The answer is only logged; the removal itself is granted in ProcessPurchase. The lambda
  // captures nothing, so it may run after this controller is gone.
  store->RestoreTransactions([](bool success, const std::string&) {
    engine::Log::Info(std::string("RestorePurchases continuing: ") + (success ? "True" : "False") +
                      ". If no further messages, no purchases available to restore.");
  });
}

std::string IAPController::AttributedAmount(double localizedPrice) {
  // Rounded to millionths, so 0.99 gives "0.6237" rather than a binary tail;
  // a point as decimal mark whatever the system's language.
  const double amount = std::round(localizedPrice * 0.63 * 1e6) / 1e6;
  char text[64];
  // Six fixed decimals, then the trailing zeros go, and the point if nothing follows it: a price
  // of 100 gives "63.000000", then "63.", then "63". Stripping stops at the point, so zeros of the
  // whole part survive and a price of 0 gives "0".
  std::snprintf(text, sizeof text, "%.6f", amount);
  std::string out = text;
  while (!out.empty() && out.back() == '0') out.pop_back();
  if (!out.empty() && out.back() == '.') out.pop_back();
  return out;
}

}  // namespace game
