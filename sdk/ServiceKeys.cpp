// Every key of content/config/services.json, by section. A new service adds
// its section here (and its defaults to the file); docs/SERVICES.md describes
// each key.
#include "sdk/ServiceConfig.h"

namespace sdk {
namespace {

using K = ValueKind;

// Bounds on what a local service could mean: no delay beyond a day (a longer
// one takes a payment and never answers), no density or picture side beyond
// 10000 pixels.
constexpr double MaxSeconds = 24 * 60 * 60;
constexpr double MaxPixels = 10000;

// What every ad format of both networks can be told.
ConfigSchema AdFormatKeys() {
  ConfigSchema format;
  format.Key("loadSeconds", K::Number, 0, MaxSeconds)
      .Key("failLoads", K::WholeNumber, -1)
      .Key("failMessage", K::Text)
      .Key("failDisplay", K::Bool)
      .Key("showSeconds", K::Number, 0, MaxSeconds)
      .Key("revenue", K::Number)
      .Key("network", K::Text);
  return format;
}

ConfigSchema Build() {
  ConfigSchema schema;

  // The ad mediation network.
  schema.Key("mediation.initSeconds", K::Number, 0, MaxSeconds)
      .Key("mediation.consent", K::Bool)
      .Key("mediation.gdpr", K::Bool)
      .Key("mediation.country", K::CountryCode)
      .Key("mediation.density", K::Number, 0.1, MaxPixels)
      .Key("mediation.tablet", K::Bool)
      .Key("mediation.safeArea", K::SizeOrNull, 0, MaxPixels)
      .Group(
          {"mediation.interstitial", "mediation.rewarded", "mediation.banner", "mediation.mrec", "mediation.appOpen"},
          AdFormatKeys())
      .Key("mediation.rewarded.rewardAtSeconds", K::Number, 0, MaxSeconds);

  // The second ad network.
  schema.Key("second.initSeconds", K::Number, 0, MaxSeconds)
      .Group({"second.appOpen", "second.interstitial", "second.native"}, AdFormatKeys())
      .Key("second.native.images", K::SizeList, 0, MaxPixels);

  // The store that sells the remove-ads product.
  ConfigSchema product;
  product.Key("id", K::Text)
      .Key("price", K::Number)
      .Key("currency", K::Text)
      .Key("priceText", K::Text)
      .Key("purchasable", K::Bool)
      .Key("title", K::Text);
  schema.Key("store.initSeconds", K::Number, 0, MaxSeconds)
      .Key("store.available", K::Bool)
      .Key("store.platform", K::Text)
      .List("store.products", product)
      .OneOf("store.result", {"success", "cancel", "fail"})
      .Key("store.resultSeconds", K::Number, 0, MaxSeconds)
      .Key("store.owned", K::TextList)
      .Key("store.folder", K::Text);

  // Analytics with its dependency check, and the remote configuration.
  schema.Key("analytics.dependency", K::Text)
      .OneOf("analytics.fetch", {"success", "throttled", "error", "invalid", "pending", "canceled", "faulted"})
      .Key("analytics.fetchSeconds", K::Number, 0, MaxSeconds)
      .Key("analytics.remote", K::NumberMap);

  // Leaderboard sign-in and the in-app review.
  schema.Key("leaderboard.signIn", K::Bool).Key("leaderboard.signInSeconds", K::Number, 0, MaxSeconds);
  schema.Key("review.available", K::Bool);

  return schema;
}

}  // namespace

const ConfigSchema& ServiceSchema() {
  static const ConfigSchema schema = Build();
  return schema;
}

}  // namespace sdk
