#pragma once
// The attribution service's ad-revenue module, which the game starts once the
// ad networks are up. (Attribution events themselves are recorded by the
// game's AppsflyerController.) Found with
// engine::World::Current().FindSystem<sdk::AttributionSdk>().

namespace sdk {

class AttributionSdk {
 public:
  virtual ~AttributionSdk() = default;
  virtual void StartAdRevenue() = 0;
  virtual bool AdRevenueStarted() const = 0;
};

}  // namespace sdk
