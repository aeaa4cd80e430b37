#pragma once
// The content checks that no area of a level (right, fail, lose, secondary: the
// figures and what the player rubs) lies under the in-game HUD or under the
// level's native ad frame, and that the HUD's widgets do not overlap one
// another, on the phone and tablet shapes the game is made for.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace game {
class GameUIController;
}  // namespace game

namespace app {

struct ScreenShape {
  int Width;
  int Height;
};
// The stage's own shape, today's tall phones, a tablet, a small phone and a phone held sideways.
inline constexpr ScreenShape CheckedScreens[] = {{1080, 1920}, {1080, 2400}, {1536, 2048}, {720, 1280}, {2400, 1080}};

struct HudWidget {
  std::string Path;
  engine::Rect Area;  // screen pixels, y up
  const engine::SceneObject* Object = nullptr;
};

// Where the HUD and the level camera sit on one screen shape.
struct HudLayout {
  ScreenShape Screen;
  std::vector<HudWidget> Widgets;
  float PixelsPerUnit = 0;  // of the level camera
  engine::Vec2 CameraCentre;
};

// The in-level HUD of a game scene at each checked shape, with the interface
// that decides which of its widgets a level shows. Valid while the scene lives.
struct Hud {
  const game::GameUIController* Ui = nullptr;
  std::vector<HudLayout> Layouts;
};

// Where the banner sits on one shape, in screen pixels, y up: as the ad mediation creates
// it at the default density of 2.625, 320 points wide (or the screen's width where that is
// narrower) and 50 tall (90 on a tablet's squarer shape), at the bottom centre.
engine::Rect BannerArea(const ScreenShape& shape);

// The HUD of a game scene (GameUIController.inGameUI's widgets) at each checked shape;
// no layouts when the scene has no HUD or no level camera. Leaves the screen size as it found it.
Hud MeasureHud(engine::Scene& scene);

// Names every area of `level` whose picture reaches into the banner's band on some
// shape: the player cannot rub, or even see, what the banner covers.
void CheckBannerClearance(engine::SceneObject& level, const Hud& hud, const std::string& label,
                          std::vector<std::string>& problems);

// Names every area of `level` whose picture overlaps a HUD widget the game shows
// with it on some shape.
void CheckHudClearance(engine::SceneObject& level, bool special, const Hud& hud, const std::string& label,
                       std::vector<std::string>& problems);

// Names every pair of HUD widgets that some level shows together and that overlap on some shape.
void CheckHudOverlaps(const Hud& hud, const std::string& label, std::vector<std::string>& problems);

// Names every native ad frame of `level` that overlaps one of its areas, or a HUD
// widget shown with it, on some shape. Leaves the screen size as it found it.
void CheckNativeAdClearance(engine::SceneObject& level, bool special, const Hud& hud, const std::string& label,
                            std::vector<std::string>& problems);

}  // namespace app
