#pragma once
// The local store: sells the products of services.json "store", shows a
// purchase sheet (product, price, Buy and Cancel) when a purchase starts, and
// answers after "resultSeconds" with what "result" says. Like a real store it
// keeps each paid transaction (StoreLedger, in "folder") until the game answers
// Complete, and delivers the unfinished ones again at its next initialisation.
// On Android it reports the owned non-consumables at every initialisation, as
// Google Play does; on Apple platforms a restore delivers them. Owned are the
// "owned" products and the non-consumables paid for through the ledger's folder.
// Every call and answer is a line of purchases.jsonl ("store.purchase", ...).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/FrameSystem.h"
#include "sdk/CallbackQueue.h"
#include "sdk/EventLog.h"
#include "sdk/ServiceConfig.h"
#include "sdk/local/ServiceOverlay.h"
#include "sdk/local/StoreLedger.h"
#include "sdk/store/StoreSdk.h"

namespace sdk {

class LocalStore : public engine::FrameSystem, public StoreSdk {
 public:
  static constexpr const char* FileName = "purchases.jsonl";

  LocalStore(const ServiceConfig& config, CallbackQueue& callbacks);

  void Initialize(StoreListener& listener, const std::vector<ProductDefinition>& products) override;
  void Forget(const StoreListener& listener) override;
  bool IsInitialized() const override { return initialized; }
  const StoreProduct* Product(const std::string& id) const override;
  void InitiatePurchase(const std::string& id) override;
  void RestoreTransactions(std::function<void(bool, const std::string&)> done) override;
  std::string Platform() const override { return config.Text("store.platform"); }

  // The purchase sheet's buttons, as a finger presses them; false when no sheet is up.
  bool PressBuy();
  bool PressCancel();
  bool SheetOpen() const { return sheet && sheet->IsOpen(); }

 private:
  struct Offer {
    StoreProduct Product;
    ProductType Type = ProductType::NonConsumable;
  };
  std::optional<Offer> Offered(const std::string& id) const;
  // The ledger in the configured folder, opened on first use (the data folder
  // is known once the stored settings are).
  StoreLedger& Ledger();
  std::vector<std::string> OwnedProducts();
  // At initialisation: the unfinished transactions, then (on Android) what is owned.
  void DeliverKept();
  // Hands the product to the game; a transaction's file goes once it answers Complete.
  void Deliver(const StoreProduct& product, const std::string& transactionId);
  void Fail(const StoreProduct& product, PurchaseFailureReason reason);
  void CloseSheet();

  ServiceConfig config;
  CallbackQueue& callbacks;
  EventLog log{FileName};
  Lifetime lifetime = MakeLifetime();
  StoreListener* listener = nullptr;
  bool initialized = false;
  std::vector<ProductDefinition> registered;
  std::vector<StoreProduct> products;  // the registered ones the store sells, once initialised
  std::optional<StoreLedger> ledger;
  std::optional<StoreProduct> purchasing;  // the sheet's product, until it is answered
  std::unique_ptr<ServiceOverlay> sheet;
};

}  // namespace sdk
