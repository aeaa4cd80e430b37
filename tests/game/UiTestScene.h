#pragma once
// A game scene's interface for the screen tests: the core object (stored
// settings in a temporary folder), pointer input, and a canvas with the home
// screen, the HUD, the result screen, the settings panel with its toggles, the
// rate-us popup and a confetti effect, wired to a GameUIController.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/CanvasGroups.h"
#include "game/ui/GameUIController.h"
#include "game/ui/UIRateUs.h"
#include "game/ui/UIToggleSpriteSwap.h"
#include "tests/game/GameTestWorld.h"

namespace uitest {

using gametest::Frame;

// A confetti effect that keeps emitting while it plays, so a test can tell
// playing, stopped and cleared apart.
inline engine::ParticleEffect TestConfetti() {
  engine::ParticleEffect effect;
  effect.Loop = true;
  effect.PlayOnAwake = false;
  effect.RateOverTime = 60;
  return effect;
}

inline engine::AssetRef<engine::Sprite> MakeSprite() {
  engine::AssetRef<engine::Sprite> sprite;
  sprite.Asset = std::make_shared<engine::Sprite>(std::make_shared<engine::Texture>(4, 4));
  return sprite;
}

class UiTestScene {
 public:
  explicit UiTestScene(bool buildController = true, const gametest::Catalogue& catalogue = {}) {
    world = &game.Launch({2026, 12, 22}, catalogue);
    input = &world->AddSystem<engine::Input>();
    engine::Scene& scene = world->Scenes().ActiveScene();
    canvas = &scene.CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    scaler = &canvas->AddComponent<engine::CanvasScaler>();
    if (buildController) Build();
  }

  // An object under `parent` (the canvas by default) covering a screen rectangle
  // given by its centre and size; the canvas is 1080 x 1920 pixels.
  engine::SceneObject& Make(const char* name, engine::Vec2 centre = {540, 960}, engine::Vec2 size = {1080, 1920},
                            engine::SceneObject* parent = nullptr) {
    engine::SceneObject& object = world->Scenes().ActiveScene().CreateObject(name, parent ? parent : canvas);
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.AnchorMin = rect.AnchorMax = {0, 0};
    rect.SizeDelta = size;
    if (parent && parent != canvas) {
      const engine::Rect p = parent->GetComponent<engine::RectTransform>()->ScreenRect();
      centre = centre - engine::Vec2{p.X, p.Y};
    }
    rect.AnchoredPosition = centre;
    return object;
  }
  engine::CanvasGroup& Group(const char* name, engine::SceneObject* parent = nullptr) {
    return Make(name, {540, 960}, {1080, 1920}, parent).AddComponent<engine::CanvasGroup>();
  }
  engine::Image& ImageAt(const char* name, engine::Vec2 centre, engine::Vec2 size,
                         engine::SceneObject* parent = nullptr) {
    auto& image = Make(name, centre, size, parent).AddComponent<engine::Image>();
    image.Sprite = MakeSprite();
    return image;
  }
  game::UIToggleSpriteSwap& Toggle(const char* name, engine::Vec2 centre, engine::SceneObject* parent) {
    ImageAt(name, centre, {100, 100}, parent);
    auto& toggle = parent->Find(name)->AddComponent<game::UIToggleSpriteSwap>();
    toggle.spriteOn = MakeSprite();
    toggle.spriteOff = MakeSprite();
    return toggle;
  }

  void Build() {
    ui = &Make("GameUI").AddComponent<game::GameUIController>();
    ui->canvasScalers.push_back(scaler);

    ui->startUI = Group("Home");
    engine::CanvasGroup& hud = Group("HUD");
    ui->inGameUI = hud;
    ui->levelCurrent = Make("Level", {540, 1800}, {300, 80}, &hud.GetSceneObject()).AddComponent<engine::Text>();
    ui->btnSkip = Make("Skip", {900, 1800}, {120, 120}, &hud.GetSceneObject());
    ui->btnSpecialLevelSelectors = {Make("SpecialRight", {1000, 1500}, {120, 120}, &hud.GetSceneObject()),
                                    Make("SpecialLeft", {80, 1500}, {120, 120}, &hud.GetSceneObject())};
    ui->btnLevelSpecialSelector = ui->btnSpecialLevelSelectors[0];
    ui->btnHint = Make("Hint", {900, 1600}, {120, 120}, &hud.GetSceneObject());
    ui->txtCoin = Make("Coin", {200, 1800}, {200, 80}, &hud.GetSceneObject()).AddComponent<engine::Text>();
    ui->txtCoin->SetText("100");

    ui->resultCover = ImageAt("ResultCover", {540, 960}, {1080, 1920});
    ui->resultCover->GetTransform().LocalScale = engine::Vec3::One() * 6;
    ui->resultCover->RaycastTarget = false;  // a backdrop: the result rows take the touches
    engine::SceneObject& label = Make("ResultLabel");
    ui->resultLabel = label;
    ui->resultWin = Group("Win", &label);
    ui->resultFail = Group("Fail", &label);
    ui->resultWin->Alpha = ui->resultFail->Alpha = 0;
    engine::CanvasGroup& buttons = Group("ResultButtons");
    ui->resultButtons = buttons;
    ui->btnNext = Make("Next", {540, 600}, {300, 120}, &buttons.GetSceneObject());
    ui->btnReplay = Make("Replay", {540, 400}, {300, 120}, &buttons.GetSceneObject());
    engine::CanvasGroup& failButtons = Group("ResultButtonsFail");
    ui->resultButtonsFail = failButtons;
    ui->btnNextByAds = Make("NextByAds", {540, 600}, {300, 120}, &failButtons.GetSceneObject());
    confetti = &Make("Confetti").AddComponent<engine::ParticleSystem>();
    confetti->SetEffect(TestConfetti());
    confetti->Stop();  // made before its settings: it started on waking
    ui->eVictory = confetti->GetSceneObject();

    engine::CanvasGroup& settings = Group("Settings");
    settings.Alpha = 0;
    game::SetTouches(settings, false);
    ui->settingUI = settings;
    // The sound, music and haptic toggles sit on the HUD.
    ui->btnSound = Toggle("Sound", {300, 960}, &hud.GetSceneObject());
    ui->btnMusic = Toggle("Music", {540, 960}, &hud.GetSceneObject());
    ui->btnHaptic = Toggle("Haptic", {780, 960}, &hud.GetSceneObject());

    ui->btnNoAds = {Make("NoAdsHome"), Make("NoAdsHud")};
    ui->shopNoti = Make("ShopNoti");
    ui->btnToggleUI = Make("ToggleUI");

    // The cover is last, so it lies over everything and catches the pointer first.
    ui->cover = ImageAt("Cover", {540, 960}, {1080, 1920});
  }

  void Tick(int frames = 1) {
    for (int i = 0; i < frames; ++i) world->Tick(Frame);
  }
  void Tap(engine::Vec2 at) {
    input->PointerDown(at);
    Tick();
    input->PointerUp();
    Tick();
  }

  gametest::GameTestWorld game;
  engine::World* world = nullptr;
  engine::Input* input = nullptr;
  engine::SceneObject* canvas = nullptr;
  engine::CanvasScaler* scaler = nullptr;
  game::GameUIController* ui = nullptr;
  engine::ParticleSystem* confetti = nullptr;
};

}  // namespace uitest
