/*
 * Answers each static call from the clock of whichever world is current at that moment. Nothing is
 * cached, so a change of current world shows at the next read.
 */
#include "engine/core/Time.h"

#include "engine/core/World.h"

namespace engine {

static Clock& CurrentClock() { return World::Current().GetClock(); }

float Time::DeltaTime() { return CurrentClock().DeltaTime; }
float Time::UnscaledDeltaTime() { return CurrentClock().UnscaledDeltaTime; }
double Time::TimeSinceStart() { return CurrentClock().Time; }
double Time::RealTimeSinceStart() { return CurrentClock().RealTime; }
float Time::TimeScale() { return CurrentClock().TimeScale; }
// Negative scales are stored as 0, so -2 pauses game time.
void Time::SetTimeScale(float scale) { CurrentClock().TimeScale = scale < 0 ? 0 : scale; }
float Time::FixedDeltaTime() { return CurrentClock().FixedDeltaTime; }
long long Time::FrameCount() { return CurrentClock().FrameCount; }

}  // namespace engine
