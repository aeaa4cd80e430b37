/*
 * Reads the device facts held by the current world at each call.
 */
#include "engine/core/Device.h"

#include "engine/core/World.h"

namespace engine {

const std::string& Device::Region() { return World::Current().GetDevice().Region; }
Date Device::Today() { return World::Current().GetDevice().Today; }

}  // namespace engine
