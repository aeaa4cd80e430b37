#pragma once
// Times the game's own work per frame (the world's update and drawing, not
// the wait for the display) while a finger rubs a level: the pointer held
// down and swept in a fixed zig-zag over the middle of the screen, one move a
// frame. The browser build and the native headless one run the same sweep,
// so their figures compare.
//
//   RubTiming timing;
//   while (!timing.Done()) timing.Frame(host, [&] { host.Step(); });
//   std::cout << timing.Report();
#include <functional>
#include <string>
#include <vector>

namespace app {

class GameHost;

class RubTiming {
 public:
  static constexpr int Frames = 300;
  // Frames run untimed first, without the pointer, while the level comes in.
  static constexpr int SettleFrames = 120;

  // One frame: `step` runs the world's frame and is timed; before it the
  // pointer goes down (first timed frame), moves, or is lifted (last one).
  void Frame(GameHost& host, const std::function<void()>& step);
  bool Done() const { return static_cast<int>(milliseconds.size()) >= Frames; }

  double MeanMs() const;
  double MedianMs() const;
  double MaxMs() const;
  // "300 frames: mean 2.41 ms, median 2.30 ms, max 5.02 ms"
  std::string Report() const;

 private:
  int settled = 0;
  std::vector<double> milliseconds;  // one entry a timed frame
};

}  // namespace app
