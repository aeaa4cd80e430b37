/*
 * Renders the stage held in GameState by switching and fading canvas groups, and runs the result
 * screen, the settings panel and the coin labels. The stage flow sets CurrentStage and then calls
 * SwitchStageUI, which picks the groups and lifts the cover; ShowLevelBreak brings that cover down
 * and runs its callback behind it. When a level ends, ShowGameEnd fades in one title and one
 * button row, ShowEarning and ShowCoinsPaid run the counts, and ClearResultScreen resets it all
 * for the next result. Tween callbacks hold a Ref and test it before use, because the target can
 * be gone by the time they run.
 */
#include "game/ui/GameUIController.h"

#include <algorithm>
#include <string>

#include "engine/core/World.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/input/Input.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/SoundController.h"
#include "game/audio/SoundManager.h"
#include "game/core/DataController.h"
#include "game/core/GameState.h"
#include "game/core/GlobalController.h"
#include "game/core/RewardedVideo.h"
#include "game/items/AssetController.h"
#include "game/services/AnalyticsController.h"
#include "game/services/LevelText.h"
#include "game/services/MrecPlacement.h"
#include "game/stage/CameraController.h"
#include "game/stage/LevelAsset.h"
#include "game/stage/LevelController.h"
#include "game/stage/SingleLevelController.h"
#include "game/stage/StageController.h"
#include "game/ui/CanvasGroups.h"
#include "game/ui/CoinCounter.h"
#include "game/ui/CoinFlight.h"
#include "game/ui/MrecClearance.h"
#include "game/ui/PanelScreen.h"
#include "game/ui/SettingsFlags.h"

namespace game {

namespace {

// Seconds for the two ways the HUD goes away: this one when SwitchStageUI finds the level already
// over, HudHide when ShowGameEnd brings in the result.
constexpr float HudFadeOut = 0.3f;
constexpr float HudHide = 0.1f;
constexpr float ResultFadeIn = 0.2f;
constexpr float ResultCoverIn = 0.4f;
constexpr float ResultCoverOut = 0.1f;
// A scale factor, not seconds: ClearResultScreen grows the backdrop to six times its size, and
// ShowGameEnd brings it back to 1.
constexpr float ResultCoverOffScreen = 6;
// ShowCoinsPaid also uses this as the delay before the coins leave, so a change here moves the
// balance count as well.
constexpr float EarningCountSeconds = 0.6f;
// Paid coins: how many fly to the balance, and how long it then counts up.
constexpr int FlyingCoins = 8;
constexpr float BalanceCountSeconds = 0.5f;
// The value of `set` while the panel is open; SettingOff writes 0 back.
constexpr int SettingsOpen = 2;

// An empty reference is skipped, so callers can pass optional widgets without a check of their
// own.
void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
  if (engine::SceneObject* o = object.Get()) o->SetActive(active);
}

// Stopping and clearing are separate: SwitchStageUI only stops the confetti, while
// ClearResultScreen also clears what is in flight so nothing hangs over the next screen.
void StopEffect(const engine::Ref<engine::SceneObject>& effect, bool clear) {
  engine::SceneObject* object = effect.Get();
  if (!object) return;
  if (auto* particles = object->GetComponentInChildren<engine::ParticleSystem>(true)) {
    particles->Stop();
    if (clear) particles->Clear();
  }
}

// Whether an item of the list is unlocked and not yet owned.
bool HasNewItem(const std::vector<ShopItemData>& items, const std::vector<int>& owned) {
  // With items 1, 2 and 3, of which 1 and 2 are unlocked, and owned {1}: item 1 is owned, item 2
  // is not, so the answer is true and 3 is never looked at. With owned {1, 2}, item 3 is passed
  // over as locked and the answer is false.
  for (const ShopItemData& item : items) {
    if (!item.IsUnlocked()) continue;
    bool isOwned = false;
    for (int id : owned) isOwned = isOwned || id == item.ID;
    if (!isOwned) return true;
  }
  return false;
}

}  // namespace

// The run-time state (isUION, set, isHint and openScreens) is left out on purpose of this list, so
// the visitor never sees it.
void GameUIController::Fields(engine::FieldVisitor& v) {
  v.Field("canvasScalers", canvasScalers);
  v.Field("cover", cover);
  v.Field("rateUI", rateUI);
  v.Field("uiSpecialLevelOffer", uiSpecialLevelOffer);
  v.Field("btnToggleUI", btnToggleUI);
  v.Field("uiToToggles", uiToToggles);
  v.Field("startUI", startUI);
  v.Field("shopNoti", shopNoti);
  v.Field("btnNoAds", btnNoAds);
  v.Field("inGameUI", inGameUI);
  v.Field("levelCurrent", levelCurrent);
  v.Field("levelTask", levelTask);
  v.Field("btnSkip", btnSkip);
  v.Field("btnSpecialLevelSelectors", btnSpecialLevelSelectors);
  v.Field("btnLevelSpecialSelector", btnLevelSpecialSelector);
  v.Field("btnHint", btnHint);
  v.Field("txtCoin", txtCoin);
  v.Field("txtEarning", txtEarning);
  v.Field("txtResultCoin", txtResultCoin);
  v.Field("rewardCoinIcon", rewardCoinIcon);
  v.Field("resultCoinIcon", resultCoinIcon);
  v.Field("resultCover", resultCover);
  v.Field("resultCoverWin", resultCoverWin);
  v.Field("resultCoverFail", resultCoverFail);
  v.Field("resultLabel", resultLabel);
  v.Field("resultWin", resultWin);
  v.Field("resultFail", resultFail);
  v.Field("resultButtons", resultButtons);
  v.Field("resultButtonsFail", resultButtonsFail);
  v.Field("btnNext", btnNext);
  v.Field("btnReplay", btnReplay);
  v.Field("btnNextByAds", btnNextByAds);
  v.Field("btnBonus", btnBonus);
  v.Field("bonusUsedSprite", bonusUsedSprite);
  v.Field("eVictory", eVictory);
  v.Field("settingUI", settingUI);
  v.Field("btnSound", btnSound);
  v.Field("btnMusic", btnMusic);
  v.Field("btnHaptic", btnHaptic);
  v.Field("levelSelectorUI", levelSelectorUI);
  v.Field("specialSelectorUI", specialSelectorUI);
  v.Field("animateButtonHintDelay", animateButtonHintDelay);
}

// Without a stage controller the level counts as still in play, so SwitchStageUI shows the HUD
// instead of fading it.
bool GameUIController::LevelIsOver() const {
  const StageController* stage = stageFlow.Get();
  return stage && stage->IsOver;
}

bool GameUIController::IsUIMatchWidth() { return GlobalController::CanvasMatch() == 0; }

void GameUIController::Start() {
  soundPlayer.Resolve();
  const GlobalController* global = globalController.Get();
  // With no global controller the game counts as not under test, which hides the toggle button.
  const bool forTesting = global && global->ForTesting;
  // Only the flag is set here; the uiToToggles parts keep their authored state until ToggleUI
  // runs. Under test the flag starts false, so the first ToggleUI turns it true and switches the
  // parts on.
  isUION = !forTesting;
  SetActive(btnToggleUI, forTesting);

  // The counter shows what is saved from the first frame on.
  if (const DataController* data = saveData.Get())
    if (txtCoin) txtCoin->SetText(std::to_string(data->Data.Coin));

  GlobalController::MatchCanvases(canvasScalers);

  // The listeners capture a Ref instead of `this`, so a toggle that outlives the controller calls
  // nothing.
  engine::Ref<GameUIController> self = this;
  // Keyed by this controller, so a second registration replaces the first.
  if (btnSound)
    btnSound->OnValueChange.AddListener(
        [self](bool on) {
          if (self) self->ButtonSound(on);
        },
        this);
  if (btnHaptic)
    btnHaptic->OnValueChange.AddListener(
        [self](bool on) {
          if (self) self->ButtonHaptic(on);
        },
        this);
  if (btnMusic)
    btnMusic->OnValueChange.AddListener(
        [self](bool on) {
          if (self) self->ButtonMusic(on);
        },
        this);
  ShowSettingsFlags();

  UpdateNoAdsButtons();
  // The fades change only the cover's alpha and raycast flag, so its object must be made active
  // once here or no fade would be seen.
  if (cover) cover->GetSceneObject().SetActive(true);
}

void GameUIController::Update() {
  // Any new press anywhere, the panel included, closes an open settings panel.
  if (set == SettingsOpen && engine::Input::GetPointerDown()) SettingOff();
}

void GameUIController::LateUpdate() {
  if (!engine::World::HasCurrent()) return;
  // Asked again on every frame until the placement reports that it is done.
  if (MrecPlacement* mrec = mrecPlacement.Get())
    if (!mrec->IsMRECAdsResizedByUI()) mrec->InitializeMRecAds();
}

// Reads CurrentStage, so the caller must set it first. The stage None leaves both groups as they
// are. Whatever the stage, the result label, the confetti and both button rows are put away at the
// end.
void GameUIController::SwitchStageUI(bool willFadeCover) {
  switch (GameState::Current().CurrentStage) {
    case StageScreen::LevelSelector:
      if (startUI) SetGroup(*startUI, 0, false);
      if (inGameUI) SetGroup(*inGameUI, 0, false);
      break;
    case StageScreen::InGame: {
      // The stage is still InGame after a level has ended, and switching the HUD on again would
      // put it over the result. Touches go off before the fade, so no button can be pressed during
      // those 0.3 seconds.
      if (LevelIsOver()) {
        if (inGameUI) {
          SetTouches(*inGameUI, false);
          engine::Tween::Fade(*inGameUI, 0, HudFadeOut);
        }
      } else {
        if (startUI) SetGroup(*startUI, 0, false);
        if (inGameUI) SetGroup(*inGameUI, 1, true);
      }
      // SetSideButtonSelectSpecialLevel picks which object btnLevelSpecialSelector names and turns
      // it on whatever the level type, so it has to run before this point for the button to stay
      // hidden on a level that is not a main one.
      const bool isMain = ShowsLevelButtons(GameState::Current().CurrentLevelType);
      SetActive(btnSkip, isMain);
      if (levelCurrent) levelCurrent->GetSceneObject().SetActive(isMain);
      SetActive(btnLevelSpecialSelector, isMain);
      break;
    }
    case StageScreen::Home:
      if (startUI) SetGroup(*startUI, 1, true);
      if (inGameUI) SetGroup(*inGameUI, 0, false);
      break;
    case StageScreen::None: break;
  }

  if (willFadeCover && cover) {
    engine::Ref<engine::Image> coverRef = cover;
    // The cover keeps blocking touches until the fade has ended, so nothing behind a half-visible
    // cover can be pressed.
    engine::Tween::Fade(*cover, 0, CoverFadeOut).OnComplete([coverRef] {
      if (coverRef) coverRef->RaycastTarget = false;
    });
  }
  SetActive(resultLabel, false);
  StopEffect(eVictory, false);
  if (resultButtons) SetGroup(*resultButtons, 0, false);
  if (resultButtonsFail) SetGroup(*resultButtonsFail, 0, false);
}

void GameUIController::ShowInGameUI(int level) {
  SwitchStageUI(true);
  if (levelCurrent) levelCurrent->SetText("Lv." + std::to_string(level));
  if (levelTask) {
    const LevelController* levels = levelLoader.Get();
    // With no level loaded the line is emptied, so the previous level's task does not stay on
    // screen.
    levelTask->SetText(levels && levels->Level ? levels->Level->task : "");
  }
  if (btnHint) engine::Tasks::Start(*this, CoAnimateButtonHint());
}

engine::Task GameUIController::CoAnimateButtonHint() {
  // The hint button keeps its authored look; the wait is where an attention
  // animation would start.
  co_await engine::Wait(animateButtonHintDelay);
}

// With duration 0.2 and delay 0.5, the screen is covered at 0.2 s and the callback runs then; with
// hideCover the cover starts to lift at 0.7 s and is gone at 0.9 s. Without hideCover it stays
// down until a later SwitchStageUI(true).
void GameUIController::ShowLevelBreak(std::function<void()> callback, float duration, float delay, bool hideCover) {
  // There is no fade to wait for, so the callback runs before this call returns and the flow goes
  // on.
  if (!cover) {
    if (callback) callback();
    return;
  }
  // Set before the fade starts, so touches are blocked from its beginning and not only once the
  // cover is opaque.
  cover->RaycastTarget = true;
  engine::Ref<GameUIController> self = this;
  engine::Tween::Fade(*cover, 1, duration)
      .OnComplete([self, callback = std::move(callback), duration, delay, hideCover] {
        // If the controller goes away during the fade, the caller's callback is dropped with it.
        if (!self) return;
        if (self->levelCurrent) self->levelCurrent->SetText("");
        if (self->levelTask) self->levelTask->SetText("");
        if (hideCover && self->cover) {
          engine::Ref<engine::Image> coverRef = self->cover;
          engine::Tween::Fade(*self->cover, 0, duration).SetDelay(delay).OnComplete([coverRef] {
            if (coverRef) coverRef->RaycastTarget = false;
          });
        }
        // Runs last, after the labels are blanked and the fade-out is queued, so text the callback
        // writes is not wiped.
        if (callback) callback();
      });
}

// Expects both titles and both rows at alpha 0, as ClearResultScreen leaves them: only the groups
// of this outcome are faded in, and the other pair is not touched.
void GameUIController::ShowGameEnd(bool win) {
  SetActive(resultLabel, true);
  if (resultCover) {
    const engine::AssetRef<engine::Sprite>& look = win ? resultCoverWin : resultCoverFail;
    if (look) resultCover->Sprite = look;
    engine::Tween::Scale(resultCover->GetTransform(), engine::Vec3::One(), ResultCoverIn);
  }
  if (inGameUI) {
    SetTouches(*inGameUI, false);
    engine::Tween::Fade(*inGameUI, 0, HudHide);
  }
  const engine::Ref<engine::CanvasGroup>& title = win ? resultWin : resultFail;
  const engine::Ref<engine::CanvasGroup>& buttons = win ? resultButtons : resultButtonsFail;
  if (title) engine::Tween::Fade(*title, 1, ResultFadeIn);
  if (buttons) {
    engine::Ref<engine::CanvasGroup> row = buttons;
    // The row takes touches only once it is fully visible, so a tap still meant for the game
    // cannot hit a button that is fading in.
    engine::Tween::Fade(*buttons, 1, ResultFadeIn).OnComplete([row] {
      if (row) SetTouches(*row, true);
    });
  }
  SetActive(btnNext, win);
  SetActive(btnReplay, win);
  SetActive(btnNextByAds, !win);
  // Undoes the greying that ShowBonusPaid may have left from the previous result.
  SetBonusUsable(true);
}

void GameUIController::SetBonusUsable(bool usable) {
  UIButton* button = btnBonus.Get();
  if (!button) return;
  // Comes before the picture check, so the press is switched in both cases, whether the button is
  // then hidden or only redrawn.
  button->SetEnabled(usable);
  engine::Image* image = button->avatar.Get();
  // With a used picture the object's active state is left alone and only the sprite changes. The
  // swap also needs spriteNormal, since without it there would be no picture to go back to.
  if (!bonusUsedSprite || !image) {
    button->GetSceneObject().SetActive(usable);
    return;
  }
  // The button's own picture comes back with the next result.
  if (button->spriteNormal) image->Sprite = usable ? button->spriteNormal : bonusUsedSprite;
}

void GameUIController::ShowBonusPaid() { SetBonusUsable(false); }

void GameUIController::ShowEarning(int from, int to) {
  engine::Text* label = txtEarning.Get();
  if (!label) return;
  engine::SceneObject& object = label->GetSceneObject();
  // Ends a count still running on this label; two at once would keep overwriting each other's
  // text.
  engine::Tween::Kill(object);
  label->SetText("+" + std::to_string(from));
  engine::Ref<engine::Text> text = label;
  engine::Tween::Value(object, 0.0f, 1.0f, EarningCountSeconds, [text, from, to](float progress) {
    if (text) text->SetText("+" + std::to_string(CountBetween(from, to, progress)));
  });
}

void GameUIController::ShowCoinsPaid(int previousBalance, int balance) {
  // The HUD is hidden behind the result; it shows the new balance when it comes back.
  if (txtCoin) txtCoin->SetText(std::to_string(balance));
  engine::Text* label = txtResultCoin.Get();
  if (!label) return;
  engine::SceneObject& object = label->GetSceneObject();
  // The delayed call below is tied to this same object, so paying again drops a count that is
  // still waiting with the old numbers.
  engine::Tween::Kill(object);
  // The old balance stands during the wait, so the label does not give away the new total before
  // the coins land.
  label->SetText(std::to_string(previousBalance));
  // The coins leave once the reward has counted up, and the balance counts when the first lands.
  float landing = EarningCountSeconds;
  // If an icon or the row is missing there is no flight and `landing` stays 0.6, so the balance
  // counts from 0.6 s, when the reward has finished, to 1.1 s.
  if (rewardCoinIcon && resultCoinIcon && resultButtons)
    landing =
        FlyCoins(*rewardCoinIcon, *resultCoinIcon, resultButtons->GetSceneObject(), FlyingCoins, EarningCountSeconds);
  engine::Ref<engine::Text> text = label;
  engine::Tween::DelayedCall(
      landing,
      [text, previousBalance, balance] {
        if (text) AnimateCoinLabel(*text, previousBalance, balance, BalanceCountSeconds, nullptr);
      },
      &object);
}

void GameUIController::ClearResultScreen() {
  if (resultCover)
    engine::Tween::Scale(resultCover->GetTransform(), engine::Vec3::One() * ResultCoverOffScreen, ResultCoverOut);
  // Both titles and both button rows back to hidden, whatever fade was running,
  // so the next ending shows only its own.
  for (const engine::Ref<engine::CanvasGroup>* group : {&resultWin, &resultFail, &resultButtons, &resultButtonsFail}) {
    if (!*group) continue;
    // The kill has to come before the alpha is set, or a running fade would write its own value
    // over the 0.
    engine::Tween::Kill((*group)->GetSceneObject());
    (*group)->SetAlpha(0);
  }
  // Done after the kills, because the end of a row's fade-in is what turns its touches on.
  for (const engine::Ref<engine::CanvasGroup>* row : {&resultButtons, &resultButtonsFail})
    if (*row) SetTouches(**row, false);
  SetActive(resultLabel, false);
  StopEffect(eVictory, true);
  if (CameraController* camera = cameraRig.Get()) camera->ResetCam();
}

// Call it after ShowGameEnd, which decides which buttons are active; the boxes are collected from
// the row as it stands at this moment.
void GameUIController::ShowResultMrec(bool win) {
  const engine::Ref<engine::CanvasGroup>& row = win ? resultButtons : resultButtonsFail;
  std::vector<const engine::RectTransform*> shown;
  if (row) {
    const engine::SceneObject& object = row->GetSceneObject();
    for (size_t i = 0; i < object.ChildCount(); ++i) {
      const engine::SceneObject* child = object.Child(i);
      // A hidden button must not claim room that the MREC could use.
      if (!child->ActiveInHierarchy()) continue;
      if (const engine::RectTransform* box = child->GetComponent<engine::RectTransform>()) shown.push_back(box);
    }
  }
  // A missing row still leads here, with an empty list and so nothing to keep clear of.
  if (GlobalController* global = globalController.Get()) ShowMrecClearOf(*global, mrecPlacement.Get(), shown);
}

// The sound depends on the confetti object and not on its particles: without the object there is
// neither, while an object with no particle system still gets the sound.
void GameUIController::ShowConfetti() {
  engine::SceneObject* object = eVictory.Get();
  if (!object) return;
  if (auto* effect = object->GetComponentInChildren<engine::ParticleSystem>(true)) effect->Play();
  if (SoundManager* sound = soundManager.Get()) sound->FireWork();
}

// The callback runs in either case: at the end of the count, or at once when there is no label, so
// a caller waiting for it is not left hanging.
void GameUIController::UpdateCoin(int previousValue, int value, float duration, std::function<void()> callback) {
  if (engine::Text* label = txtCoin.Get()) {
    AnimateCoinLabel(*label, previousValue, value, duration, std::move(callback));
  } else if (callback) {
    callback();
  }
}

void GameUIController::UpdateShopNoti() {
  const AssetController* assets = itemCatalogue.Get();
  const DataController* data = saveData.Get();
  // Stays false when the catalogue or the save data is missing, which hides the marker.
  bool hasNew = false;
  if (assets && data) {
    hasNew = HasNewItem(assets->ListSkinItemData, data->Data.SkinIDs) ||
             HasNewItem(assets->ListWeaponItemData, data->Data.WeaponIDs);
  }
  SetActive(shopNoti, hasNew);
}

void GameUIController::UpdateNoAdsButtons() {
  const DataController* data = saveData.Get();
  // Without save data the ads count as not removed, so the buttons stay visible.
  const bool noAds = data && data->Stats.NoAds;
  for (const auto& button : btnNoAds) SetActive(button, !noAds);
}

void GameUIController::UpdateLevelProgress(float) {
  // The HUD has no progress bar; the stage flow calls this when a level is set up.
}

void GameUIController::SetSideButtonSelectSpecialLevel(bool isLeft) {
  // Both placements are indexed below, so a shorter list is refused before anything changes and
  // btnLevelSpecialSelector keeps its old target.
  if (btnSpecialLevelSelectors.size() < 2) {
    engine::Log::Error("GameUIController: btnSpecialLevelSelectors needs two placements");
    return;
  }
  const size_t shown = SpecialButtonPlacement(isLeft);
  // SwitchStageUI shows and hides the button through this reference, so it must follow the side.
  // With isLeft true, element 1 becomes the target and is shown while element 0 is hidden.
  btnLevelSpecialSelector = btnSpecialLevelSelectors[shown];
  for (size_t i = 0; i < 2; ++i) SetActive(btnSpecialLevelSelectors[i], i == shown);
}

// Works the answer out from the arguments for the widgets this controller switches, and changes
// nothing, so it can be asked about a level that is not being played.
bool GameUIController::ShowsInLevel(const engine::SceneObject& widget, LevelType type, bool specialButtonLeft) const {
  const auto is = [&widget](const engine::SceneObject* object) { return object == &widget; };
  if (is(btnSkip.Get()) || (levelCurrent && is(&levelCurrent->GetSceneObject()))) return ShowsLevelButtons(type);
  // Only the first two elements are placements, as in SetSideButtonSelectSpecialLevel; a shorter
  // list lowers the bound so no index runs past its end. On a main level with specialButtonLeft
  // true, element 1 gives true and element 0 false; on other types both give false.
  const size_t placements = std::min<size_t>(btnSpecialLevelSelectors.size(), 2);
  for (size_t i = 0; i < placements; ++i)
    if (is(btnSpecialLevelSelectors[i].Get()))
      return ShowsLevelButtons(type) && i == SpecialButtonPlacement(specialButtonLeft);
  // This is the widget's own flag, so a hidden parent does not make the answer false.
  return widget.ActiveSelf();
}

void GameUIController::ShowSpecialLevelOffer(const LevelAsset& level, std::function<void()> onClose) {
  if (uiSpecialLevelOffer) {
    // Set before Show, so the handler is in place by the time the popup can be closed.
    uiSpecialLevelOffer->OnClose = std::move(onClose);
    uiSpecialLevelOffer->Show(level);
  }
  if (GlobalController* global = globalController.Get()) global->HideMREC();
}

void GameUIController::ShowRateUs(std::function<void()> onClose, std::function<void()> onRatePositive) {
  if (!rateUI) return;
  rateUI->OnClose = std::move(onClose);
  rateUI->OnRatePositive = std::move(onRatePositive);
  rateUI->Show();
}

void GameUIController::ShowLevelSelector() {
  if (levelSelectorUI) ShowPanel(*levelSelectorUI, true);
}

void GameUIController::ShowSpecialLevelSelector() {
  if (specialSelectorUI) ShowPanel(*specialSelectorUI, true);
}

void GameUIController::HideLevelSelector() {
  // Only the stage value changes here; the home and HUD groups follow at the next SwitchStageUI.
  // HideLevelSpecialSelector leaves the stage as it is.
  GameState::Current().CurrentStage = StageScreen::Home;
  if (levelSelectorUI) ShowPanel(*levelSelectorUI, false);
  if (GlobalController* global = globalController.Get()) global->ShowBanner();
}

void GameUIController::HideLevelSpecialSelector() {
  if (specialSelectorUI) ShowPanel(*specialSelectorUI, false);
  if (GlobalController* global = globalController.Get()) global->ShowBanner();
}

void GameUIController::ShowSettingsFlags() {
  if (btnSound) btnSound->SetIsOn(GameState::Current().IsSoundOn);
  if (btnHaptic) btnHaptic->SetIsOn(GameState::Current().IsHapticOn);
  if (btnMusic) btnMusic->SetIsOn(GameState::Current().IsMusicOn);
}

// Asks for the MREC while the panel is open; SettingOff asks for the banner again, so the panel
// should be closed through it and not by hiding the group directly.
void GameUIController::ShowSetting() {
  if (settingUI) SetGroup(*settingUI, 1, true);
  if (GlobalController* global = globalController.Get()) global->ShowMREC();
  // From now on Update watches for a press and closes the panel on it.
  set = SettingsOpen;
}

void GameUIController::SettingOff() {
  if (settingUI) SetGroup(*settingUI, 0, false);
  if (GlobalController* global = globalController.Get()) global->ShowBanner();
  set = 0;
}

// Each toggle handler ignores the value the toggle reports and flips the flag it owns.
void GameUIController::ButtonSound(bool) {
  GameState::Current().IsSoundOn = !GameState::Current().IsSoundOn;
  StoreFlag("IsSoundOn", GameState::Current().IsSoundOn);
}

void GameUIController::ButtonMusic(bool) {
  // Unlike the sound and haptic handlers, this one neither writes nor stores the flag itself; it
  // hands the wanted value to SetMusicOn.
  SetMusicOn(soundPlayer.Get(), soundManager.Get(), !GameState::Current().IsMusicOn);
}

void GameUIController::ButtonHaptic(bool) {
  GameState::Current().IsHapticOn = !GameState::Current().IsHapticOn;
  StoreFlag("IsHapticOn", GameState::Current().IsHapticOn);
}

void GameUIController::ToggleSound(bool) {
  GameState::Current().IsSoundOn = !GameState::Current().IsSoundOn;
  MuteMusic(soundPlayer.Get(), GameState::Current().IsSoundOn);
  StoreFlag("IsSoundOn", GameState::Current().IsSoundOn);
}

// The home screen's leaderboard button; the facade lives on the core object of the start-up scene.
void GameUIController::ShowLeaderboard() {
  if (GlobalController* global = globalController.Get()) global->ShowLeaderboard();
}

void GameUIController::WatchAdsHint() {
  // The hint is given by the callback passed to the video request. The event below is logged by
  // this call itself, so it counts requests and not hints shown.
  ShowRewardedVideoFor(globalController.Get(), *this, "Hint", [this] { ShowHint(); });
  const std::string level = LevelText(GameState::Current().CurrentLevelIndex);
  // The level goes into both the event name and its parameter: a level text of "12" sends
  // "hint_level_12" with level set to "12".
  if (AnalyticsController* analytics = analyticsController.Get())
    analytics->LogCustomEvent("hint_level_" + level, "level", level);
}

void GameUIController::ShowHint() {
  LevelController* levels = levelLoader.Get();
  // The level is looked up when the hint is given, not when the video was requested, so it may be
  // absent by now.
  if (levels && levels->Level) levels->Level->Hint(true);
  SetBtnHintActive(false);
  isHint = true;
}

void GameUIController::SetBtnHintActive(bool isActive) { SetActive(btnHint, isActive); }

void GameUIController::ToggleUI() {
  isUION = !isUION;
  SetUIEnd(isUION);
}

void GameUIController::SetUIEnd(bool b) {
  for (const auto& part : uiToToggles) SetActive(part, b);
}

void GameUIController::SetEndResultLabelActive(bool win, bool isActive) {
  SetActive(resultLabel, isActive);
  engine::CanvasGroup* title = (win ? resultWin : resultFail).Get();
  if (!title) return;
  if (isActive) {
    engine::Tween::Fade(*title, 1, ResultFadeIn);
  } else {
    title->Alpha = 1;
  }
}

void GameUIController::NoteOpened(engine::Component& screen) {
  // Removing the screen first keeps it in the list once and moves it to the end: with A and B
  // open, noting A again gives B, A.
  NoteClosed(screen);
  openScreens.emplace_back(screen);
}

void GameUIController::NoteClosed(engine::Component& screen) {
  // Entries whose component is gone are dropped along the way, so the list does not fill up with
  // dead references.
  std::erase_if(openScreens,
                [&screen](const engine::Ref<engine::Component>& open) { return !open || open.Get() == &screen; });
}

// A screen may vanish without being noted as closed, so dead entries are skipped here too. The
// result holds raw pointers for use straight away; keep a Ref to hold one longer.
std::vector<engine::Component*> GameUIController::OpenScreens() const {
  std::vector<engine::Component*> open;
  for (const engine::Ref<engine::Component>& screen : openScreens)
    if (screen) open.push_back(screen.Get());
  return open;
}

}  // namespace game
