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
};

}  // namespace engine
