#pragma once
// What the game knows of the device it runs on. The app fills it from the
// machine or from the command line (--region, --today).
#include <string>

#include "engine/core/Date.h"

namespace engine {

struct DeviceInfo {
  std::string Region = "US";  // two-letter ISO region code
  Date Today = Date::LocalToday();
};

class Device {
 public:
  static const std::string& Region();
  static Date Today();
};

}  // namespace engine
