#pragma once
// The game's services record what they send through the platform layer's
// event log (sdk/EventLog.h): one JSON line per event in the data folder.
#include "sdk/EventLog.h"

namespace game {

using EventSink = sdk::EventLog;

}  // namespace game
