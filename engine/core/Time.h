#pragma once
// The world's clock. Game time is scaled by TimeScale; unscaled time is not;
// real time is wall-clock in a window and equals unscaled time when headless,
// so a scripted run is the same on every machine.

namespace engine {

struct Clock {
  double Time = 0;          // scaled game time since start-up
  double UnscaledTime = 0;  // unscaled time since start-up
  double RealTime = 0;      // real time since start-up
  float DeltaTime = 0;      // scaled length of this frame
  float UnscaledDeltaTime = 0;
  float TimeScale = 1;
  float FixedDeltaTime = 1.0f / 60.0f;
  long long FrameCount = 0;  // 1 during the first frame
  int TargetFrameRate = 60;
};

// Reads the clock of the current world, the way components use it.
class Time {
 public:
  static float DeltaTime();
  static float UnscaledDeltaTime();
  static double TimeSinceStart();
  static double RealTimeSinceStart();
  static float TimeScale();
  static void SetTimeScale(float scale);
  static float FixedDeltaTime();
  static long long FrameCount();
};

}  // namespace engine
