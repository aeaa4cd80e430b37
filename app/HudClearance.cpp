/*
 * Compares rectangles in screen pixels to find level pictures, HUD widgets, the banner's band and
 * native ad frames that cover one another. MeasureHud comes first: for each checked shape it
 * records the widgets' rectangles and the level camera's scale and centre. The checks then project
 * a level's world boxes through those layouts and append one line to `problems` per collision. An
 * empty Hud makes every check report nothing. The screen size is shared state that MeasureHud and
 * CheckNativeAdClearance change while they measure, so each puts it back before returning.
 */
#include "app/HudClearance.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scratch/ScratchCard.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GlobalController.h"
#include "game/core/LevelType.h"
#include "game/gameplay/GamePlayController.h"
#include "game/services/NativeAdsObject.h"
#include "game/stage/CameraController.h"
#include "game/stage/SingleLevelController.h"
#include "game/stage/StencilSkin.h"
#include "game/ui/GameUIController.h"

namespace app {
namespace {

// The comparisons are strict, so rectangles that only share an edge do not overlap: one from 0 to
// 100 and one starting at 100 are clear of each other.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.X < b.X + b.Width && b.X < a.X + a.Width && a.Y < b.Y + b.Height && b.Y < a.Y + a.Height;
}

template <class T>
T* FindInScene(engine::Scene& scene) {
  // Roots are searched in order and the first match wins.
  for (size_t i = 0; i < scene.RootCount(); ++i)
    if (T* found = scene.Root(i)->GetComponentInChildren<T>(true)) return found;
  return nullptr;
}

std::string ShapeName(const ScreenShape& shape) {
  return std::to_string(shape.Width) + "x" + std::to_string(shape.Height);
}

// What a level asks of the HUD: its kind and the placement of its special-level button.
struct LevelHud {
  game::LevelType Type = game::LevelType::Main;
  bool SpecialButtonLeft = false;
};

// A level without a SingleLevelController counts as having its special-level button in the usual
// place, not on the left.
LevelHud HudOf(const engine::SceneObject& level, bool special) {
  auto* single = level.GetComponent<game::SingleLevelController>();
  return {special ? game::LevelType::Special : game::LevelType::Main,
          single && single->willChangeSideButtonSpecialLevel};
}

// Dereferences hud.Ui without a test. That holds because MeasureHud sets Ui whenever it returns
// layouts, and callers get here only with a widget taken from a layout.
bool Shows(const Hud& hud, const HudWidget& widget, const LevelHud& level) {
  return hud.Ui->ShowsInLevel(*widget.Object, level.Type, level.SpecialButtonLeft);
}

// A level's area with a picture, in its group.
struct Area {
  const char* Group;
  const engine::SceneObject* Object;
  engine::Bounds Box;  // world units
};

// Without a GamePlayController the result is empty, stencil skins included. The areas point at
// objects of `level`, so they must not outlive it.
std::vector<Area> AreasOf(engine::SceneObject& level) {
  std::vector<Area> areas;
  auto* rules = level.GetComponentInChildren<game::GamePlayController>(true);
  if (!rules) return areas;
  const std::pair<const char*, const game::GamePlayController::RefList<engine::ScratchCard>*> groups[] = {
      {"right", &rules->scratchCardManagers_right},
      {"fail", &rules->scratchCardManagers},
      {"lose", &rules->scratchCardManagers_lose},
      {"secondary", &rules->scratchCardManagers_secondary}};
  for (const auto& [group, cards] : groups)
    for (const auto& card : *cards) {
      // Empty card references and cards without a sprite are passed over, since there is no
      // picture to take bounds from.
      auto* sprite = card ? card->GetSceneObject().GetComponent<engine::SpriteRenderer>() : nullptr;
      if (sprite && sprite->GetSprite()) areas.push_back({group, &card->GetSceneObject(), sprite->WorldBounds()});
    }
  // A painting level has no cards: the player paints its skins, the right one and the one to leave pale.
  for (const game::StencilSkin* skin : level.GetComponentsInChildren<game::StencilSkin>(true)) {
    auto* sprite = skin->GetSceneObject().GetComponent<engine::SpriteRenderer>();
    if (sprite && sprite->GetSprite())
      areas.push_back({skin->IsRightSkin ? "right" : "lose", &skin->GetSceneObject(), sprite->WorldBounds()});
  }
  return areas;
}

// Where the level camera shows a world box on one shape, in screen pixels, y up.
engine::Rect OnScreen(const engine::Bounds& box, const HudLayout& layout) {
  // With 192 pixels per unit on 1080x1920 and the camera at the origin, a box from (-1, 2) sized 2
  // by 1 lands at x 540 - 192 = 348, y 960 + 384 = 1344, and is 384 by 192 pixels.
  const float ppu = layout.PixelsPerUnit;
  return {layout.Screen.Width / 2.0f + (box.Min().X - layout.CameraCentre.X) * ppu,
          layout.Screen.Height / 2.0f + (box.Min().Y - layout.CameraCentre.Y) * ppu, box.Size().X * ppu,
          box.Size().Y * ppu};
}

}  // namespace

Hud MeasureHud(engine::Scene& scene) {
  auto* ui = FindInScene<game::GameUIController>(scene);
  auto* cameras = FindInScene<game::CameraController>(scene);
  if (!ui || !ui->inGameUI || !cameras || !cameras->GameCamera) return {};
  engine::SceneObject& hud = ui->inGameUI->GetSceneObject();
  // Kept for the restore at the end; nothing between here and there may return early.
  const int keptWidth = engine::Screen::Width(), keptHeight = engine::Screen::Height();
  std::vector<engine::CanvasScaler*> scalers;
  for (size_t i = 0; i < scene.RootCount(); ++i)
    for (auto* scaler : scene.Root(i)->GetComponentsInChildren<engine::CanvasScaler>(true)) scalers.push_back(scaler);
  const engine::Camera& camera = *cameras->GameCamera;
  const engine::Vec3 at = camera.GetTransform().Position();
  Hud measured{ui, {}};
  for (const ScreenShape& shape : CheckedScreens) {
    // The size is set before anything else in the round, because the canvas match and the widgets'
    // rectangles below depend on it.
    engine::Screen::SetSize(shape.Width, shape.Height);
    // As the game does on its first frame: phones taller than the stage match the canvas width.
    for (auto* scaler : scalers) scaler->MatchWidthOrHeight = game::GlobalController::CanvasMatch();
    HudLayout layout{shape, {}, 0, {at.X, at.Y}};
    const float size = game::CameraController::FittedOrthoSize(camera.OrthographicSize, shape.Width, shape.Height,
                                                               cameras->minOrthoSize);
    // The orthographic size is half the height the camera shows, in world units: a size of 5 on a
    // 1920 pixel screen gives 1920 / 10 = 192 pixels per unit.
    layout.PixelsPerUnit = static_cast<float>(shape.Height) / (2 * size);
    // The HUD's own widgets (a widget's parts lie inside it), shown or not: the game decides per level.
    for (size_t i = 0; i < hud.ChildCount(); ++i) {
      const engine::SceneObject& widget = *hud.Child(i);
      // Only direct children that draw something themselves are measured; a bare container without
      // a Graphic is left out, along with what is in it.
      auto* rect = widget.GetComponent<engine::RectTransform>();
      if (rect && widget.GetComponent<engine::Graphic>())
        layout.Widgets.push_back({widget.Path(), rect->ScreenRect(), &widget});
    }
    measured.Layouts.push_back(std::move(layout));
  }
  engine::Screen::SetSize(keptWidth, keptHeight);
  return measured;
}

void CheckHudClearance(engine::SceneObject& level, bool special, const Hud& hud, const std::string& label,
                       std::vector<std::string>& problems) {
  // Also keeps Shows from being reached with a null Ui.
  if (hud.Layouts.empty()) return;
  const LevelHud shownWith = HudOf(level, special);
  for (const Area& area : AreasOf(level))
    for (const HudLayout& layout : hud.Layouts) {
      const engine::Rect onScreen = OnScreen(area.Box, layout);
      for (const HudWidget& widget : layout.Widgets) {
        // Each shape and each widget gives its own line, so one misplaced area can be named
        // several times.
        if (!Shows(hud, widget, shownWith) || !Overlap(onScreen, widget.Area)) continue;
        problems.push_back(label + ": " + area.Object->Path() + ": the " + area.Group + " area lies under " +
                           widget.Path + " at " + ShapeName(layout.Screen));
      }
    }
}

engine::Rect BannerArea(const ScreenShape& shape) {
  constexpr float Density = 2.625f;
  // Taking the shorter and longer sides makes the test independent of rotation: 1536x2048 is a
  // tablet (1536 > 1433.6), while 2400x1080 is still a phone (1080 < 1680).
  const bool tablet = std::min(shape.Width, shape.Height) > 0.7f * std::max(shape.Width, shape.Height);
  // 320 points are 840 pixels, which leaves 120 on each side of a 1080 screen; on a 720 one the
  // band is cut to 720 and starts at 0.
  const float width = std::min(320 * Density, static_cast<float>(shape.Width));
  return {(shape.Width - width) / 2, 0, width, (tablet ? 90 : 50) * Density};
}

void CheckBannerClearance(engine::SceneObject& level, const Hud& hud, const std::string& label,
                          std::vector<std::string>& problems) {
  // The band is tested for every level alike, with no question of its kind or of which widgets
  // show.
  for (const Area& area : AreasOf(level))
    for (const HudLayout& layout : hud.Layouts) {
      if (!Overlap(OnScreen(area.Box, layout), BannerArea(layout.Screen))) continue;
      problems.push_back(label + ": " + area.Object->Path() + ": the " + area.Group +
                         " area lies under the banner's band at " + ShapeName(layout.Screen));
    }
}

void CheckHudOverlaps(const Hud& hud, const std::string& label, std::vector<std::string>& problems) {
  // Every kind of level with either placement of the special-level button.
  const LevelHud levels[] = {{game::LevelType::Main, false},
                             {game::LevelType::Main, true},
                             {game::LevelType::Special, false},
                             {game::LevelType::Special, true}};
  // One and the same kind of level must show both widgets; two that share a place but appear in
  // different kinds are no problem.
  auto together = [&hud, &levels](const HudWidget& a, const HudWidget& b) {
    return std::any_of(std::begin(levels), std::end(levels),
                       [&](const LevelHud& level) { return Shows(hud, a, level) && Shows(hud, b, level); });
  };
  // Starting j after i visits each pair once and never sets a widget against itself.
  for (const HudLayout& layout : hud.Layouts)
    for (size_t i = 0; i < layout.Widgets.size(); ++i)
      for (size_t j = i + 1; j < layout.Widgets.size(); ++j) {
        const HudWidget& a = layout.Widgets[i];
        const HudWidget& b = layout.Widgets[j];
        if (!Overlap(a.Area, b.Area) || !together(a, b)) continue;
        problems.push_back(label + ": " + a.Path + " overlaps " + b.Path + " at " + ShapeName(layout.Screen));
      }
}

void CheckNativeAdClearance(engine::SceneObject& level, bool special, const Hud& hud, const std::string& label,
                            std::vector<std::string>& problems) {
  const std::vector<game::NativeAdsObject*> frames = level.GetComponentsInChildren<game::NativeAdsObject>(true);
  // Leaves before the screen size is touched, so nothing has to be restored here.
  if (frames.empty() || hud.Layouts.empty()) return;
  const std::vector<Area> areas = AreasOf(level);
  const LevelHud shownWith = HudOf(level, special);
  const int keptWidth = engine::Screen::Width(), keptHeight = engine::Screen::Height();
  for (const HudLayout& layout : hud.Layouts) {
    // The frames belong to the level and are not in the measured layouts, so they are laid out
    // afresh for each shape.
    engine::Screen::SetSize(layout.Screen.Width, layout.Screen.Height);
    for (game::NativeAdsObject* frame : frames) {
      auto* box = frame->bg ? frame->bg->GetSceneObject().GetComponent<engine::RectTransform>() : nullptr;
      if (!box) continue;
      // Must come before ScreenRect, so that the rectangle read is the one fitted to the shape
      // just set.
      frame->MatchScreen();
      const engine::Rect onScreen = box->ScreenRect();
      const std::string where = label + ": " + frame->GetSceneObject().Path() + ": the native ad frame ";
      for (const Area& area : areas)
        if (Overlap(onScreen, OnScreen(area.Box, layout)))
          problems.push_back(where + "lies on the " + area.Group + " area " + area.Object->Path() + " at " +
                             ShapeName(layout.Screen));
      // Only widgets shown with this level count, as in CheckHudClearance; the areas above count
      // regardless.
      for (const HudWidget& widget : layout.Widgets)
        if (Shows(hud, widget, shownWith) && Overlap(onScreen, widget.Area))
          problems.push_back(where + "lies under " + widget.Path + " at " + ShapeName(layout.Screen));
    }
  }
  engine::Screen::SetSize(keptWidth, keptHeight);
}

}  // namespace app
