#pragma once
// The game scene's screen-level interface: home screen, in-game HUD, result
// screen, the full-screen fade cover between screens, the settings panel and
// its toggles, the shop marker and the remove-ads buttons. The stage flow sets
// GameState::CurrentStage and calls the operations below; this
// component renders that state and animates the transitions.
//
// Every screen change goes "fade the cover in (0.2 s), act behind it, fade it
// out (0.4 s)", the fade-out coming from the next SwitchStageUI(true).
#include <cstddef>
#include <functional>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/tasks/Task.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Collaborator.h"
#include "game/core/LevelType.h"
#include "game/core/Singleton.h"
#include "game/services/MrecPlacement.h"
#include "game/stage/StageView.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIRateUs.h"
#include "game/ui/UISpecialLevelOffer.h"
#include "game/ui/UIToggleSpriteSwap.h"

namespace game {

class AnalyticsController;
class AssetController;
class CameraController;
class DataController;
class GlobalController;
class LevelController;
class SoundController;
class SoundManager;
class StageController;

class GameUIController : public Singleton<GameUIController>, public StageView, public GameScreens {
  RUBOUT_COMPONENT(GameUIController)
 public:
  // Cover timings of every screen change.
  static constexpr float CoverFadeIn = 0.2f;
  static constexpr float CoverFadeOut = 0.4f;

  std::vector<engine::Ref<engine::CanvasScaler>> canvasScalers;
  engine::Ref<engine::Image> cover;  // blocks touches while it is a raycast target
  engine::Ref<UIRateUs> rateUI;
  engine::Ref<UISpecialLevelOffer> uiSpecialLevelOffer;
  engine::Ref<engine::SceneObject> btnToggleUI;
  std::vector<engine::Ref<engine::SceneObject>> uiToToggles;
  bool isUION = true;
  engine::Ref<engine::CanvasGroup> startUI;
  engine::Ref<engine::SceneObject> shopNoti;
  std::vector<engine::Ref<engine::SceneObject>> btnNoAds;
  engine::Ref<engine::CanvasGroup> inGameUI;
  engine::Ref<engine::Text> levelCurrent;
  // The level's task line under its number (SingleLevelController::task).
  engine::Ref<engine::Text> levelTask;
  engine::Ref<engine::SceneObject> btnSkip;
  // Element 1 is the left-side placement, element 0 the other one.
  std::vector<engine::Ref<engine::SceneObject>> btnSpecialLevelSelectors;
  engine::Ref<engine::SceneObject> btnLevelSpecialSelector;
  engine::Ref<engine::SceneObject> btnHint;  // may be absent
  engine::Ref<engine::Text> txtCoin;         // the saved coin total, in the HUD
  engine::Ref<engine::Text> txtEarning;      // a win's coin reward, on the result screen; may be absent
  engine::Ref<engine::Text> txtResultCoin;   // the coin balance on the win's result screen; may be absent
  // Paid coins fly from the reward's coin to the balance's; either may be absent (no flight).
  engine::Ref<engine::SceneObject> rewardCoinIcon;
  engine::Ref<engine::SceneObject> resultCoinIcon;
  engine::Ref<engine::Image> resultCover;
  // The backdrop's picture for each outcome (the win's sunburst, the loss's rain); unset keeps its own.
  engine::AssetRef<engine::Sprite> resultCoverWin;
  engine::AssetRef<engine::Sprite> resultCoverFail;
  engine::Ref<engine::SceneObject> resultLabel;
  engine::Ref<engine::CanvasGroup> resultWin;
  engine::Ref<engine::CanvasGroup> resultFail;
  engine::Ref<engine::CanvasGroup> resultButtons;
  engine::Ref<engine::CanvasGroup> resultButtonsFail;
  engine::Ref<engine::SceneObject> btnNext;
  engine::Ref<engine::SceneObject> btnReplay;
  engine::Ref<engine::SceneObject> btnNextByAds;
  // The bonus-video ("x5 COINS") button, greyed out once it has paid: its press
  // switched off and its picture the used one (hidden without one); may be absent.
  engine::Ref<UIButton> btnBonus;
  engine::AssetRef<engine::Sprite> bonusUsedSprite;
  engine::Ref<engine::SceneObject> eVictory;  // the win confetti; may be absent
  engine::Ref<engine::CanvasGroup> settingUI;
  engine::Ref<UIToggleSpriteSwap> btnSound;
  engine::Ref<UIToggleSpriteSwap> btnMusic;
  engine::Ref<UIToggleSpriteSwap> btnHaptic;
  int set = 0;  // 2 while the settings panel is open
  engine::Ref<engine::SceneObject> levelSelectorUI;
  engine::Ref<engine::SceneObject> specialSelectorUI;
  float animateButtonHintDelay = 4;
  bool isHint = false;

  void Fields(engine::FieldVisitor& v) override;

  // The screen is narrower than the stage's 1080 x 1920 design.
  static bool IsUIMatchWidth();

  // Called by the stage flow.
  void SwitchStageUI(bool willFadeCover) override;
  void ShowInGameUI(int level) override;
  void ShowLevelBreak(std::function<void()> callback, float duration, float delay, bool hideCover) override;
  void ShowGameEnd(bool win) override;
  void ShowEarning(int from, int to) override;
  void ShowCoinsPaid(int previousBalance, int balance) override;
  void ShowBonusPaid() override;
  void ClearResultScreen() override;
  void ShowResultMrec(bool win) override;
  void ShowConfetti() override;
  // The HUD's coin counter counts from `previousValue` to `value` over `duration`, then runs `callback`.
  void UpdateCoin(int previousValue, int value, float duration, std::function<void()> callback);
  void UpdateShopNoti();
  void UpdateNoAdsButtons();
  void UpdateLevelProgress(float progress) override;
  void SetSideButtonSelectSpecialLevel(bool isLeft) override;
  // Whether `widget` of the in-level HUD shows while a level of `type` is played:
  // the level label, the skip button and the special-level button (in the
  // placement the level asks for) show on main levels only; the other widgets
  // show as authored.
  bool ShowsInLevel(const engine::SceneObject& widget, LevelType type, bool specialButtonLeft) const;
  void ShowSpecialLevelOffer(const LevelAsset& level, std::function<void()> onClose) override;
  void ShowRateUs(std::function<void()> onClose, std::function<void()> onRatePositive) override;
  void ShowLevelSelector() override;
  void ShowSpecialLevelSelector() override;
  void HideLevelSelector() override;
  void HideLevelSpecialSelector() override;
  // The HUD's sound, music and haptic toggles show the settings as they are now.
  void ShowSettingsFlags();

  // Bound to buttons and toggles of the scene.
  void ShowSetting();
  void SettingOff();
  void ButtonSound(bool on);
  void ButtonMusic(bool on);
  void ButtonHaptic(bool on);
  void ToggleSound(bool isOn);
  void ShowLeaderboard();
  void WatchAdsHint();
  void ShowHint();
  void SetBtnHintActive(bool isActive);
  void ToggleUI();
  void SetUIEnd(bool b);
  void SetEndResultLabelActive(bool win, bool isActive);

  // Popups and screens note here when they open and close; the state dump
  // lists those open now, in the order they opened.
  void NoteOpened(engine::Component& screen);
  void NoteClosed(engine::Component& screen);
  std::vector<engine::Component*> OpenScreens() const;

 protected:
  void Start() override;
  void Update() override;
  // The interface pass of the frame, once the layout is done: places the MREC
  // while the ad mediation controller has not placed it yet.
  void LateUpdate() override;

 private:
  engine::Task CoAnimateButtonHint();
  // Main levels show the level label, the skip button and the special-level button.
  static bool ShowsLevelButtons(LevelType type) { return type == LevelType::Main; }
  // The element of btnSpecialLevelSelectors a level shows.
  static size_t SpecialButtonPlacement(bool left) { return left ? 1 : 0; }
  // The stage flow has ended the level in play.
  bool LevelIsOver() const;
  // The bonus button usable (a new result) or greyed out (paid).
  void SetBonusUsable(bool usable);
  std::vector<engine::Ref<engine::Component>> openScreens;

  Collaborator<StageController> stageFlow{*this, "the result and level state are not read", Need::Required};
  Collaborator<GlobalController> globalController{*this, "no banner or MREC is asked for", Need::Required};
  Collaborator<DataController> saveData{*this, "coins and items are not read", Need::Required};
  Collaborator<MrecPlacement> mrecPlacement{*this, "the MREC is not placed by the screens"};
  Collaborator<LevelController> levelLoader{*this, "the HUD shows no task line", Need::Required};
  Collaborator<CameraController> cameraRig{*this, "the camera is not reset"};
  Collaborator<SoundManager> soundManager{*this, "its fireworks are silent and music switched off plays on"};
  Collaborator<SoundController> soundPlayer{*this, "its sound and music switches do not mute the music"};
  Collaborator<AssetController> itemCatalogue{*this, "the shop mark is not shown", Need::Required};
  Collaborator<AnalyticsController> analyticsController{*this, "its events are not sent to analytics"};
};

}  // namespace game
