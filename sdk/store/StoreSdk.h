#pragma once
// The in-app store as the game uses it: products registered by identifier and
// type, initialisation with a listener, purchases and (on Apple platforms) a
// restore of earlier purchases. A delivery the listener answers Pending, or one
// made while no listener is set, is kept by the store and delivered again at
// its next initialisation; so is one the game was killed before answering. Every listener call and completion arrives
// on the main loop between frames (CallbackQueue), never inside the call that caused it. Found with
// engine::World::Current().FindSystem<sdk::StoreSdk>().
#include <functional>
#include <string>
#include <vector>

namespace sdk {

enum class ProductType { Consumable, NonConsumable };

struct ProductDefinition {
  std::string Id;
  ProductType Type = ProductType::NonConsumable;
};

struct StoreProduct {
  std::string Id;
  std::string StoreSpecificId;
  bool AvailableToPurchase = false;
  std::string LocalizedTitle;        // "Remove ads": the name the store shows the player
  std::string LocalizedPriceString;  // "$2.99", as the store shows it
  double LocalizedPrice = 0;
  std::string IsoCurrencyCode;
  bool AppleRestored = false;  // delivered by a restore, not bought now
  // Reported at initialisation as bought earlier (Google Play tells the game
  // what the account owns at every start), not bought now.
  bool ReportedOwned = false;
};

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class PurchaseFailureReason {
  PurchasingUnavailable,
  ExistingPurchasePending,
  ProductUnavailable,
  SignatureInvalid,
  UserCancelled,
  PaymentDeclined,
  DuplicateTransaction,
  Unknown
};
enum class PurchaseProcessingResult { Complete, Pending };

const char* Name(InitializationFailureReason reason);
const char* Name(PurchaseFailureReason reason);

class StoreListener {
 public:
  virtual ~StoreListener() = default;
  virtual void OnInitialized() = 0;
  virtual void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) = 0;
  virtual PurchaseProcessingResult ProcessPurchase(const StoreProduct& product) = 0;
  virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) = 0;
};

class StoreSdk {
 public:
  virtual ~StoreSdk() = default;

  // Registers the products and starts initialisation; `listener` must stay
  // alive until it is replaced or Forget() is called.
  virtual void Initialize(StoreListener& listener, const std::vector<ProductDefinition>& products) = 0;
  // The listener is going away: nothing more is delivered to it.
  virtual void Forget(const StoreListener& listener) = 0;
  virtual bool IsInitialized() const = 0;
  // A registered product the store knows, or null.
  virtual const StoreProduct* Product(const std::string& id) const = 0;
  virtual void InitiatePurchase(const std::string& id) = 0;
  // Apple's restore of earlier non-consumable purchases: each arrives through
  // ProcessPurchase, then `done` runs with a success flag and a message.
  virtual void RestoreTransactions(std::function<void(bool success, const std::string& message)> done) = 0;
  // The platform the game runs on: "Android", "IPhonePlayer", "OSXPlayer", ...
  virtual std::string Platform() const = 0;
};

}  // namespace sdk
