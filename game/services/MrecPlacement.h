#pragma once
// What the screens and the ad mediation controller know of each other about
// the MREC: the controller places it once the interface has been laid out, and
// only once the game's screens exist. The controller implements MrecPlacement,
// the screens controller GameScreens; without them (tests, a build without
// ads) nothing is placed.
#include "engine/core/Math.h"

namespace game {

class MrecPlacement {
 public:
  static constexpr const char* InterfaceName = "MrecPlacement";
  virtual ~MrecPlacement() = default;
  // The MREC has been created at its computed position.
  virtual bool IsMRECAdsResizedByUI() const = 0;
  // Creates and places the MREC.
  virtual void InitializeMRecAds() = 0;
  // Where the MREC sits once placed, in screen pixels from the bottom-left
  // corner (as the interface lays out); empty before it is placed.
  virtual engine::Rect MrecPixels() const = 0;
};

// The game's screens controller: the MREC sits where its layout leaves room.
class GameScreens {
 public:
  static constexpr const char* InterfaceName = "GameScreens";
  virtual ~GameScreens() = default;
};

}  // namespace game
