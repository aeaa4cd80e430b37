#pragma once
// The local store: sells the products of services.json "store", shows a
// purchase sheet (product, price, Buy and Cancel) when a purchase starts, and
// answers after "resultSeconds" with what "result" says. A restore delivers the
// "owned" products, except consumables, which a store never restores. Every
// call and answer is a line of purchases.jsonl ("store.purchase", ...).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/FrameSystem.h"
#include "sdk/CallbackQueue.h"
#include "sdk/EventLog.h"
#include "sdk/ServiceConfig.h"
#include "sdk/local/ServiceOverlay.h"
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
  void Deliver(StoreProduct product);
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
  std::vector<std::string> owned;
  std::optional<StoreProduct> purchasing;  // the sheet's product, until it is answered
  std::unique_ptr<ServiceOverlay> sheet;
};

}  // namespace sdk
