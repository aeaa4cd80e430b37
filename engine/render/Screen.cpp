/*
 * Keeps the screen and safe-area sizes in file-level variables shared by all callers. The screen
 * size is clamped when set, the safe area's upper limit when read, so it follows later size
 * changes: a safe width of 1200 reads as 1080 on a 1080-pixel screen.
 */
#include "engine/render/Screen.h"

#include <algorithm>

namespace engine {

namespace {
int screenWidth = Screen::DefaultWidth;
int screenHeight = Screen::DefaultHeight;
int safeWidth = 0;  // 0: the screen's
int safeHeight = 0;
}  // namespace

int Screen::Width() { return screenWidth; }
int Screen::Height() { return screenHeight; }

void Screen::SetSize(int width, int height) {
  screenWidth = std::max(width, 1);
  screenHeight = std::max(height, 1);
}

int Screen::SafeWidth() { return safeWidth > 0 ? std::min(safeWidth, screenWidth) : screenWidth; }
int Screen::SafeHeight() { return safeHeight > 0 ? std::min(safeHeight, screenHeight) : screenHeight; }

void Screen::SetSafeArea(int width, int height) {
  safeWidth = std::max(width, 0);
  safeHeight = std::max(height, 0);
}

float Screen::Aspect() { return static_cast<float>(screenWidth) / static_cast<float>(screenHeight); }

}  // namespace engine
