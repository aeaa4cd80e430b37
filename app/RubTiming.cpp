/*
 * Drives a fixed pointer sweep through a running game and records how long each step takes. Frame
 * is called once per frame: it first runs the untimed settling frames, then feeds the pointer and
 * times the step until enough entries are stored. The list of times doubles as the frame counter,
 * and the statistics are computed from it on request.
 */
#include "app/RubTiming.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <numeric>

#include "app/GameHost.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"

namespace app {
namespace {

// Six passes from side to side while sliding from the top third of the screen
// to the bottom third: every part of a level's picture is crossed.
engine::Vec2 SweepPoint(int frame) {
  const float w = static_cast<float>(engine::Screen::Width());
  const float h = static_cast<float>(engine::Screen::Height());
  const float t = static_cast<float>(frame) / static_cast<float>(RubTiming::Frames);
  // Runs from 0 to 1 and back, 50 frames a pass. Frame 0 is at 0.1 of the width and 0.7 of the
  // height, frame 150 at 0.9 and 0.5.
  const float across = 0.5f - 0.5f * std::cos(t * 6.0f * engine::Pi);
  return {w * (0.1f + 0.8f * across), h * (0.7f - 0.4f * t)};
}

}  // namespace

void RubTiming::Frame(GameHost& host, const std::function<void()>& step) {
  if (settled < SettleFrames) {
    ++settled;
    step();
    return;
  }
  // Once done, further calls return without running the step.
  if (Done()) return;
  const int frame = static_cast<int>(milliseconds.size());
  if (engine::Input* input = host.World().FindSystem<engine::Input>()) {
    if (frame == 0) input->PointerDown(SweepPoint(0));
    else input->PointerMove(SweepPoint(frame));
    // The last frame moves and lifts before its step, so the lift is handled within a timed frame.
    if (frame == Frames - 1) input->PointerUp();
  }
  // The clock starts after the pointer calls, so their own cost is left out.
  const auto started = std::chrono::steady_clock::now();
  step();
  const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - started;
  milliseconds.push_back(spent.count());
}

double RubTiming::MeanMs() const {
  if (milliseconds.empty()) return 0;
  return std::accumulate(milliseconds.begin(), milliseconds.end(), 0.0) / static_cast<double>(milliseconds.size());
}

double RubTiming::MedianMs() const {
  if (milliseconds.empty()) return 0;
  std::vector<double> sorted = milliseconds;
  // Works on a copy because the partial sort reorders it. For 300 entries this picks index 150,
  // the upper of the two middle values, not their average.
  std::nth_element(sorted.begin(), sorted.begin() + static_cast<long>(sorted.size() / 2), sorted.end());
  return sorted[sorted.size() / 2];
}

double RubTiming::MaxMs() const {
  return milliseconds.empty() ? 0 : *std::max_element(milliseconds.begin(), milliseconds.end());
}

std::string RubTiming::Report() const {
  char text[128];
  std::snprintf(text, sizeof text, "%d frames: mean %.3f ms, median %.3f ms, max %.3f ms",
                static_cast<int>(milliseconds.size()), MeanMs(), MedianMs(), MaxMs());
  return text;
}

}  // namespace app
