#pragma once
// The size of the screen in pixels: the one place every part of the engine
// and the game reads it from. The window or the headless runner sets it; it
// starts at the portrait size the stage is designed for.
namespace engine {

class Screen {
 public:
  static constexpr int DefaultWidth = 1080;
  static constexpr int DefaultHeight = 1920;

  static int Width();
  static int Height();
  // Sizes below one pixel become one, so the aspect ratio is always defined.
  static void SetSize(int width, int height);
  // Width divided by height.
  static float Aspect();

  // The part of the screen clear of notches and rounded corners, in pixels,
  // from the top-left corner: the whole screen unless the device says less.
  static int SafeWidth();
  static int SafeHeight();
  // Sizes of 0 or less (or above the screen's) mean the screen's own.
  static void SetSafeArea(int width, int height);
};

}  // namespace engine
