/*
 * Finds level areas hidden by the HUD through geometry alone, without drawing a frame. MeasureHud
 * tries each checked screen shape on the game scene and keeps the widget rectangles and the
 * camera's scale. CheckHudClearance then projects the sprite bounds of a level's cards into the
 * same pixels and compares the rectangles. The layouts hold plain values, apart from the scene, so
 * one measurement serves many levels. Problems are added to the caller's list, and the check
 * carries on after each.
 */
#include "app/HudClearance.h"

#include <algorithm>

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
#include "game/gameplay/GamePlayController.h"
#include "game/stage/CameraController.h"
#include "game/stage/SingleLevelController.h"
#include "game/ui/GameUIController.h"

namespace app {
namespace {

// Strict comparisons let rectangles touch: one spanning x 0 to 100 does not overlap one starting
// at 100.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.X < b.X + b.Width && b.X < a.X + a.Width && a.Y < b.Y + b.Height && b.Y < a.Y + a.Height;
}

// Roots are tried in order and the first match wins.
template <class T>
T* FindInScene(engine::Scene& scene) {
  for (size_t i = 0; i < scene.RootCount(); ++i)
    if (T* found = scene.Root(i)->GetComponentInChildren<T>(true)) return found;
  return nullptr;
}

// Widgets are recognised by identity with the objects GameUIController refers to, not by name, so
// renaming one changes nothing. Whatever it does not refer to counts as Always, which is the
// stricter answer.
HudShown ShownWhen(const game::GameUIController& ui, const engine::SceneObject& widget) {
  if ((ui.levelCurrent && &ui.levelCurrent->GetSceneObject() == &widget) || ui.btnSkip.Get() == &widget)
    return HudShown::MainLevels;
  const auto& special = ui.btnSpecialLevelSelectors;
  if (!special.empty() && special[0].Get() == &widget) return HudShown::SpecialButtonRight;
  if (special.size() > 1 && special[1].Get() == &widget) return HudShown::SpecialButtonLeft;
  return HudShown::Always;
}

}  // namespace

std::vector<HudLayout> MeasureHud(engine::Scene& scene) {
  auto* ui = FindInScene<game::GameUIController>(scene);
  auto* cameras = FindInScene<game::CameraController>(scene);
  // An empty result makes CheckHudClearance return without reporting anything.
  if (!ui || !ui->inGameUI || !cameras || !cameras->GameCamera) return {};
  engine::SceneObject& hud = ui->inGameUI->GetSceneObject();
  const int keptWidth = engine::Screen::Width(), keptHeight = engine::Screen::Height();
  std::vector<engine::CanvasScaler*> scalers;
  for (size_t i = 0; i < scene.RootCount(); ++i)
    for (auto* scaler : scene.Root(i)->GetComponentsInChildren<engine::CanvasScaler>(true)) scalers.push_back(scaler);
  const engine::Camera& camera = *cameras->GameCamera;
  const engine::Vec3 at = camera.GetTransform().Position();
  std::vector<HudLayout> layouts;
  for (const ScreenShape& shape : CheckedScreens) {
    // Comes first in the loop: CanvasMatch and ScreenRect take no size, so they can learn the
    // shape only from Screen.
    engine::Screen::SetSize(shape.Width, shape.Height);
    // As the game does on its first frame: phones taller than the stage match the canvas width.
    for (auto* scaler : scalers) scaler->MatchWidthOrHeight = game::GlobalController::CanvasMatch();
    HudLayout layout{shape, {}, 0, {at.X, at.Y}};
    const float size = game::CameraController::FittedOrthoSize(camera.OrthographicSize, shape.Width, shape.Height,
                                                                cameras->minOrthoSize);
    // The orthographic size is half the height of the view, so the screen height covers 2 * size
    // units. With size 5 on a 1920 pixel high screen, one unit is 192 pixels.
    layout.PixelsPerUnit = static_cast<float>(shape.Height) / (2 * size);
    // The HUD's own widgets (a widget's parts lie inside it).
    for (size_t i = 0; i < hud.ChildCount(); ++i) {
      const engine::SceneObject& widget = *hud.Child(i);
      auto* rect = widget.GetComponent<engine::RectTransform>();
      // Only direct children are looked at, and one without a graphic of its own is passed over
      // together with its children.
      if (!rect || !widget.GetComponent<engine::Graphic>()) continue;
      const HudShown shown = ShownWhen(*ui, widget);
      // The special-level button shows in one placement or the other, whatever it is authored as.
      if (!widget.ActiveSelf() && shown != HudShown::SpecialButtonLeft && shown != HudShown::SpecialButtonRight) continue;
      layout.Widgets.push_back({widget.Path(), rect->ScreenRect(), shown});
    }
    layouts.push_back(std::move(layout));
  }
  // Puts back the size saved before the loop; the return above happens before any change, so it
  // needs no restoring.
  engine::Screen::SetSize(keptWidth, keptHeight);
  return layouts;
}

void CheckHudClearance(engine::SceneObject& level, bool special, const std::vector<HudLayout>& hud,
                       const std::string& label, std::vector<std::string>& problems) {
  auto* rules = level.GetComponentInChildren<game::GamePlayController>(true);
  if (!rules || hud.empty()) return;
  auto* single = level.GetComponent<game::SingleLevelController>();
  // A level without a SingleLevelController uses the right-hand placement.
  const bool leftButton = single && single->willChangeSideButtonSpecialLevel;
  auto shows = [&](HudShown shown) {
    switch (shown) {
      case HudShown::Always: return true;
      case HudShown::MainLevels: return !special;
      case HudShown::SpecialButtonRight: return !special && !leftButton;
      case HudShown::SpecialButtonLeft: return !special && leftButton;
    }
    // Reached only by a value outside the enum, which is treated as shown so that an overlap is
    // still reported.
    return true;
  };
  // Pairs the word used in the message with a pointer to the card list, so no list is copied.
  const std::pair<const char*, const game::GamePlayController::RefList<engine::ScratchCard>*> groups[] = {
      {"right", &rules->scratchCardManagers_right},
      {"lose", &rules->scratchCardManagers_lose},
      {"secondary", &rules->scratchCardManagers_secondary}};
  for (const auto& [group, cards] : groups) {
    for (const auto& card : *cards) {
      auto* sprite = card ? card->GetSceneObject().GetComponent<engine::SpriteRenderer>() : nullptr;
      // Without a sprite there is no picture to measure, so the card is skipped.
      if (!sprite || !sprite->GetSprite()) continue;
      // World bounds do not depend on the screen shape, so they are taken once per card.
      const engine::Bounds box = sprite->WorldBounds();
      for (const HudLayout& layout : hud) {
        const float ppu = layout.PixelsPerUnit;
        // The camera centre maps to the middle of the screen. At 1080x1920 with 192 pixels a unit
        // and the camera at 0,0, a box from (-1, 4) sized 2 by 1 starts at x 540 - 192 = 348, y
        // 960 + 768 = 1728, and measures 384 by 192.
        const engine::Rect onScreen{layout.Screen.Width / 2.0f + (box.Min().X - layout.CameraCentre.X) * ppu,
                                    layout.Screen.Height / 2.0f + (box.Min().Y - layout.CameraCentre.Y) * ppu,
                                    box.Size().X * ppu, box.Size().Y * ppu};
        for (const HudWidget& widget : layout.Widgets) {
          if (!shows(widget.Shown) || !Overlap(onScreen, widget.Area)) continue;
          // One line per card, widget and shape, so a single misplaced card can give several.
          problems.push_back(label + ": " + card->GetSceneObject().Path() + ": the " + group + " area lies under " +
                             widget.Path + " at " + std::to_string(layout.Screen.Width) + "x" +
                             std::to_string(layout.Screen.Height));
        }
      }
    }
  }
}

}  // namespace app
