#include "engine/render/Screen.h"

#include <algorithm>

namespace engine {

namespace {
int screenWidth = Screen::DefaultWidth;
int screenHeight = Screen::DefaultHeight;
}  // namespace

int Screen::Width() { return screenWidth; }
int Screen::Height() { return screenHeight; }

void Screen::SetSize(int width, int height) {
  screenWidth = std::max(width, 1);
  screenHeight = std::max(height, 1);
}

float Screen::Aspect() { return static_cast<float>(screenWidth) / static_cast<float>(screenHeight); }

}  // namespace engine
