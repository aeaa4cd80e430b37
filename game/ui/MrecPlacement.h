#pragma once
// What the screens ask of the ad mediation controller: the MREC is created and
// placed once the interface has been laid out. The controller implements this;
// without one (tests, a build without ads) nothing is placed.
namespace game {

class MrecPlacement {
 public:
  virtual ~MrecPlacement() = default;
  // The MREC has been created at its computed position.
  virtual bool IsMRECAdsResizedByUI() const = 0;
  // Creates and places the MREC.
  virtual void InitializeMRecAds() = 0;
};

}  // namespace game
