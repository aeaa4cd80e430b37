#pragma once
// What the ad networks hand back with their callbacks.
#include <string>

namespace sdk {

// The data of one ad, carried by every callback of the mediation network.
struct AdInfo {
  std::string NetworkName;  // the network that served it ("AppLovin", ...)
  std::string AdUnitIdentifier;
  std::string AdFormat;   // "INTER", "REWARDED", "BANNER", "MREC", "APPOPEN"
  std::string Placement;  // as given to the show request; empty for none
  double Revenue = 0;     // US dollars for this impression
};

// What the mediation network learnt while initialising.
struct SdkConfiguration {
  bool HasUserConsent = false;
  bool IsGdprRegion = false;  // the user's consent geography is the GDPR region
  std::string CountryCode;
};

// A paid impression of the second network: value in the currency's units.
struct AdValue {
  double Value = 0;
  std::string CurrencyCode;
};

}  // namespace sdk
