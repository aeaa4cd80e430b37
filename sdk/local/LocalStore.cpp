/*
 * Runs a purchase from request to recorded result. Initialize builds the list of sold products
 * after a delay, and until it has succeeded purchases are refused. InitiatePurchase opens the
 * sheet, its buttons lead to PressBuy or PressCancel, and the answer reaches the listener through
 * Deliver or Fail. A paid product enters the ledger before delivery and leaves its unfinished list
 * when the listener answers Complete; restored products take the same way through Deliver, without
 * a transaction.
 */
#include "sdk/local/LocalStore.h"

#include <algorithm>
#include <filesystem>

namespace sdk {
namespace {

Json ProductIds(const std::vector<ProductDefinition>& products) {
  Json ids = Json::array();
  for (const ProductDefinition& p : products) ids.push_back(p.Id);
  return ids;
}

}  // namespace

LocalStore::LocalStore(const ServiceConfig& config, CallbackQueue& callbacks) : config(config), callbacks(callbacks) {}

StoreLedger& LocalStore::Ledger() {
  // The folder is fixed at the first call. An absolute setting is used as it is, a relative one
  // goes under the data folder ("shop" under "/data" gives "/data/shop"), and without a data
  // folder the empty path makes a ledger that lives in memory.
  if (!ledger) {
    const std::filesystem::path configured = config.Text("store.folder");
    const std::string data = EventLog::DataFolder();
    if (configured.is_absolute()) ledger.emplace(configured.string());
    else ledger.emplace(data.empty() ? std::string() : (std::filesystem::path(data) / configured).string());
  }
  return *ledger;
}

std::vector<std::string> LocalStore::OwnedProducts() {
  std::vector<std::string> owned = config.Texts("store.owned");
  for (const std::string& id : Ledger().Owned())
    if (std::find(owned.begin(), owned.end(), id) == owned.end()) owned.push_back(id);
  return owned;
}

// Looks in the settings, not in the initialised list, so it also finds products the game has not
// registered; these keep the default type NonConsumable. If an id is listed twice, the first entry
// counts.
std::optional<LocalStore::Offer> LocalStore::Offered(const std::string& id) const {
  for (const ServiceConfig& item : config.Items("store.products")) {
    if (item.Text("id") != id) continue;
    Offer offer;
    offer.Product.Id = id;
    offer.Product.StoreSpecificId = id;
    offer.Product.AvailableToPurchase = item.Bool("purchasable");
    offer.Product.LocalizedTitle = item.Text("title");
    offer.Product.LocalizedPriceString = item.Text("priceText");
    offer.Product.LocalizedPrice = item.Number("price");
    offer.Product.IsoCurrencyCode = item.Text("currency");
    for (const ProductDefinition& definition : registered)
      if (definition.Id == id) offer.Type = definition.Type;
    return offer;
  }
  return std::nullopt;
}

void LocalStore::Initialize(StoreListener& newListener, const std::vector<ProductDefinition>& definitions) {
  listener = &newListener;
  registered = definitions;
  log.Write("store.init", {{"products", ProductIds(definitions)}});
  callbacks.PostAfter(
      config.Number("store.initSeconds"),
      [this] {
        if (!config.Bool("store.available")) {
          log.Write("store.initfailed", {{"reason", Name(InitializationFailureReason::PurchasingUnavailable)}});
          if (listener) listener->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable, "");
          return;
        }
        // Rebuilt from nothing, so a repeated Initialize adds no duplicates. Registered products
        // the store does not sell drop out silently: three registered and two sold is a success
        // with two, and failure needs an empty list.
        products.clear();
        for (const ProductDefinition& definition : registered)
          if (std::optional<Offer> offer = Offered(definition.Id)) products.push_back(offer->Product);
        if (products.empty()) {
          log.Write("store.initfailed", {{"reason", Name(InitializationFailureReason::NoProductsAvailable)}});
          if (listener) listener->OnInitializeFailed(InitializationFailureReason::NoProductsAvailable, "");
          return;
        }
        // Set before the listener hears of it, so a purchase started inside OnInitialized is not
        // refused as too early; kept transactions follow after that call.
        initialized = true;
        Json listed = Json::array();
        for (const StoreProduct& p : products) listed.push_back({{"id", p.Id}, {"priceText", p.LocalizedPriceString}});
        log.Write("store.initialized", {{"products", listed}});
        if (listener) listener->OnInitialized();
        DeliverKept();
      },
      lifetime);
}

void LocalStore::DeliverKept() {
  std::vector<std::string> delivered;
  // A copy: a Complete answer removes the transaction from the ledger.
  const std::vector<StoreLedger::Transaction> unfinished = Ledger().Unfinished();
  for (const StoreLedger::Transaction& transaction : unfinished) {
    if (!Product(transaction.Product)) continue;  // not sold now: kept for a later version
    Deliver(*Product(transaction.Product), transaction.Id);
    delivered.push_back(transaction.Product);
  }
  if (Platform() != "Android") return;
  for (const std::string& id : OwnedProducts()) {
    std::optional<Offer> offer = Offered(id);
    if (!offer || !Product(id) || offer->Type == ProductType::Consumable) continue;
    // A non-consumable whose transaction is unfinished is in the owned list too, since PressBuy
    // records both; this keeps it from arriving twice.
    if (std::find(delivered.begin(), delivered.end(), id) != delivered.end()) continue;
    StoreProduct product = *Product(id);
    product.ReportedOwned = true;
    Deliver(product, "");
  }
}

void LocalStore::Forget(const StoreListener& gone) {
  // The comparison lets an old listener sign off late without detaching a newer one. With no
  // listener, results are just logged.
  if (listener == &gone) listener = nullptr;
}

// The pointer leads into the product list, which the next initialisation clears, so copy what has
// to last longer.
const StoreProduct* LocalStore::Product(const std::string& id) const {
  for (const StoreProduct& p : products)
    if (p.Id == id) return &p;
  return nullptr;
}

void LocalStore::InitiatePurchase(const std::string& id) {
  log.Write("store.purchase", {{"product", id}});
  // Starts as a bare product so that a refusal can name an id the store does not know.
  StoreProduct product;
  product.Id = id;
  if (const StoreProduct* known = Product(id)) product = *known;
  if (!initialized || !Product(id) || !product.AvailableToPurchase) {
    callbacks.Post([this, product] { Fail(product, PurchaseFailureReason::ProductUnavailable); }, lifetime);
    return;
  }
  // Stays set from the sheet until the result arrives, so a second purchase is also refused in the
  // wait after Buy, when no sheet is up.
  if (purchasing) {
    callbacks.Post([this, product] { Fail(product, PurchaseFailureReason::ExistingPurchasePending); }, lifetime);
    return;
  }
  purchasing = product;
  sheet =
      std::make_unique<ServiceOverlay>("PurchaseSheet", "Confirm purchase",
                                       std::vector<std::string>{product.LocalizedTitle, product.LocalizedPriceString});
  sheet->AddButton("Buy", [this] { PressBuy(); });
  sheet->AddButton("Cancel", [this] { PressCancel(); });
  log.Write("store.sheet", {{"product", id}, {"priceText", product.LocalizedPriceString}});
}

bool LocalStore::PressBuy() {
  if (!SheetOpen() || !purchasing) return false;
  const StoreProduct product = *purchasing;
  CloseSheet();
  log.Write("store.buy", {{"product", product.Id}});
  callbacks.PostAfter(
      config.Number("store.resultSeconds"),
      [this, product] {
        // Cleared before the answer goes out, so the listener may start the next purchase from
        // within it.
        purchasing.reset();
        const std::string result = config.Text("store.result");
        if (result == "success") {
          // The payment is on record before the game hears of it.
          const StoreLedger::Transaction transaction = Ledger().Pay(product.Id);
          std::optional<Offer> offer = Offered(product.Id);
          // Ownership is recorded whatever the game answers. A product registered as consumable
          // leaves a transaction and no ownership.
          if (offer && offer->Type == ProductType::NonConsumable) Ledger().AddOwned(product.Id);
          log.Write("store.paid", {{"product", product.Id}, {"transaction", transaction.Id}});
          Deliver(product, transaction.Id);
        } else {
          // Any result other than success and cancel ends as PaymentDeclined, a misspelt one
          // included.
          Fail(product,
               result == "cancel" ? PurchaseFailureReason::UserCancelled : PurchaseFailureReason::PaymentDeclined);
        }
      },
      lifetime);
  return true;
}

bool LocalStore::PressCancel() {
  if (!SheetOpen() || !purchasing) return false;
  const StoreProduct product = *purchasing;
  CloseSheet();
  purchasing.reset();
  log.Write("store.cancel", {{"product", product.Id}});
  callbacks.Post([this, product] { Fail(product, PurchaseFailureReason::UserCancelled); }, lifetime);
  return true;
}

void LocalStore::CloseSheet() {
  if (sheet) sheet->Close();
  sheet.reset();
}

void LocalStore::Deliver(const StoreProduct& product, const std::string& transactionId) {
  log.Write("store.delivered", {{"product", product.Id},
                                {"restored", product.AppleRestored || product.ReportedOwned},
                                {"transaction", transactionId}});
  if (!listener) return;  // an unfinished transaction waits for the next initialisation
  const PurchaseProcessingResult answer = listener->ProcessPurchase(product);
  log.Write("store.processed", {{"product", product.Id},
                                {"result", answer == PurchaseProcessingResult::Complete ? "Complete" : "Pending"}});
  // Pending leaves the transaction in the ledger. An empty id marks a restored or reported
  // product, which has no transaction to finish.
  if (answer == PurchaseProcessingResult::Complete && !transactionId.empty()) Ledger().Finish(transactionId);
}

void LocalStore::Fail(const StoreProduct& product, PurchaseFailureReason reason) {
  log.Write("store.failed", {{"product", product.Id}, {"reason", Name(reason)}});
  if (listener) listener->OnPurchaseFailed(product, reason);
}

void LocalStore::RestoreTransactions(std::function<void(bool, const std::string&)> done) {
  log.Write("store.restore");
  callbacks.PostAfter(
      config.Number("store.resultSeconds"),
      [this, done = std::move(done)] {
        for (const std::string& id : OwnedProducts()) {
          std::optional<Offer> offer = Offered(id);
          if (offer && offer->Type == ProductType::Consumable) continue;  // consumables are never restored
          StoreProduct product;
          if (offer) {
            product = offer->Product;
          } else {
            // No longer sold, but still restored with its bare id; DeliverKept skips such products
            // instead.
            product.Id = id;
            product.StoreSpecificId = id;
          }
          product.AppleRestored = true;
          Deliver(product, "");
        }
        log.Write("store.restored", {{"success", true}});
        // Runs after the last delivery and reports success even when nothing was owned.
        if (done) done(true, "");
      },
      lifetime);
}

}  // namespace sdk
