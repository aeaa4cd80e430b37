/*
 * Opens and closes the settings popup and carries its three switches into the game's state and the
 * stored settings. Start wires each toggle to its handler; Show copies the current flags into the
 * toggles before it marks the popup open and asks for ads. Each handler ends by having the HUD
 * redraw its own switches, which keeps the two sets alike.
 */
#include "game/ui/UISettings.h"

#include "game/audio/SoundController.h"
#include "game/audio/SoundManager.h"
#include "game/core/GameState.h"
#include "game/core/GlobalController.h"
#include "game/services/MrecPlacement.h"
#include "game/stage/StageController.h"
#include "game/ui/CanvasGroups.h"
#include "game/ui/GameUIController.h"
#include "game/ui/MrecClearance.h"
#include "game/ui/SettingsFlags.h"

namespace game {

void UISettings::Fields(engine::FieldVisitor& v) {
  v.Field("tgSound", tgSound);
  v.Field("tgBgm", tgBgm);
  v.Field("tgHaptic", tgHaptic);
  v.Field("canvas", canvas);
  v.Field("panel", panel);
}

void UISettings::Start() {
  stageFlow.Resolve();
  gameUI.Resolve();
  globalController.Resolve();
  mrecPlacement.Resolve();
  soundPlayer.Resolve();
  soundManager.Resolve();
  // The listeners hold this reference and test it, so a toggle that changes after the popup is
  // gone calls nothing.
  engine::Ref<UISettings> self = this;
  // Takes the handler as a member pointer, so one lambda serves all three toggles; a toggle that
  // is not set is skipped.
  auto listen = [&self](const engine::Ref<UIToggleSpriteSwap>& toggle, void (UISettings::*handler)(bool)) {
    if (toggle)
      toggle->OnValueChange.AddListener(
          [self, handler](bool isOn) {
            if (self) (self.Get()->*handler)(isOn);
          },
          self.Get());
  };
  listen(tgSound, &UISettings::OnToggleSound);
  listen(tgBgm, &UISettings::OnToggleBgm);
  listen(tgHaptic, &UISettings::OnToggleHaptic);
}

void UISettings::Show() {
  const StageController* stage = stageFlow.Get();
  if (stage && stage->IsOver) return;
  if (canvas) SetGroup(*canvas, 1, true);
  // Read anew at each opening, so a change made on the HUD since the last one shows here.
  if (tgSound) tgSound->SetIsOn(GameState::Current().IsSoundOn);
  if (tgBgm) tgBgm->SetIsOn(GameState::Current().IsMusicOn);
  if (tgHaptic) tgHaptic->SetIsOn(GameState::Current().IsHapticOn);
  open = true;
  if (GameUIController* ui = gameUI.Get()) ui->NoteOpened(*this);
  if (GlobalController* global = globalController.Get()) {
    global->ShowInterstitial("ShowSettings", false);
    // Without a panel there is no area to keep free, so the MREC is asked for with no placement
    // check.
    if (panel) ShowMrecClearOf(*global, mrecPlacement.Get(), *panel);
    else global->ShowMREC();
  }
}

void UISettings::Hide() {
  if (canvas) SetGroup(*canvas, 0, false);
  open = false;
  if (GameUIController* ui = gameUI.Get()) ui->NoteClosed(*this);
  // Takes back the MREC that Show asked for.
  if (GlobalController* global = globalController.Get()) global->HideMREC();
}

// The HUD's toggles show the same settings, so they follow at once.
void UISettings::OnToggleSound(bool isOn) {
  // The flag in GameState takes effect for the running game, the stored one keeps the choice.
  GameState::Current().IsSoundOn = isOn;
  StoreFlag("IsSoundOn", isOn);
  if (GameUIController* ui = gameUI.Get()) ui->ShowSettingsFlags();
}

void UISettings::OnToggleBgm(bool isOn) {
  // Unlike sound and haptic, music is not set by a flag written here: SetMusicOn gets both sound
  // objects, and either may be null.
  SetMusicOn(soundPlayer.Get(), soundManager.Get(), isOn);
  if (GameUIController* ui = gameUI.Get()) ui->ShowSettingsFlags();
}

void UISettings::OnToggleHaptic(bool isOn) {
  GameState::Current().IsHapticOn = isOn;
  StoreFlag("IsHapticOn", isOn);
  if (GameUIController* ui = gameUI.Get()) ui->ShowSettingsFlags();
}

}  // namespace game
