#pragma once
// How one ad format of a local network behaves, as services.json sets it,
// and the count of its loads that decides which of them fail.
#include <optional>
#include <string>
#include <vector>

#include "sdk/ServiceConfig.h"

namespace sdk {

struct AdFormatSettings {
  double LoadSeconds = 1;
  int FailLoads = 0;  // the first N loads fail; -1: every load
  std::string FailMessage;
  bool FailDisplay = false;
  double ShowSeconds = 5;
  double Revenue = 0;
  std::string Network;
  std::optional<double> RewardAtSeconds;  // rewarded only
  std::vector<PixelSize> Images;          // native only

  // The keys under `path` ("mediation.rewarded").
  static AdFormatSettings Read(const ServiceConfig& config, const std::string& path);
};

// Counts loads and says which fail.
class LoadFailures {
 public:
  explicit LoadFailures(int failLoads) : failLoads(failLoads) {}
  // Whether the next load fails; counts it.
  bool NextFails() { return failLoads < 0 || loads++ < failLoads; }

 private:
  int failLoads;
  int loads = 0;
};

}  // namespace sdk
