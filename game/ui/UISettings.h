#pragma once
// The settings popup: sound, music and haptic toggles and a close button. It
// opens at once (no animation) and cannot open once the level has ended. It
// asks for the MREC, which shows only where it leaves the popup's body free.
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Collaborator.h"
#include "game/ui/UIToggleSpriteSwap.h"

namespace game {

class GameUIController;
class GlobalController;
class MrecPlacement;
class SoundController;
class SoundManager;
class StageController;

class UISettings : public engine::Component {
  RUBOUT_COMPONENT(UISettings)
 public:
  engine::Ref<UIToggleSpriteSwap> tgSound;
  engine::Ref<UIToggleSpriteSwap> tgBgm;
  engine::Ref<UIToggleSpriteSwap> tgHaptic;
  engine::Ref<engine::CanvasGroup> canvas;
  // The popup's body: the MREC shows only where it leaves it free.
  engine::Ref<engine::RectTransform> panel;

  void Fields(engine::FieldVisitor& v) override;

  // Bound to the settings buttons and the popup's close button.
  void Show();
  void Hide();
  bool IsOpen() const { return open; }

  // The toggles' handlers: each sets its flag to the toggle's new value and stores it
  // (the music switch is the HUD's music setting, SetMusicOn).
  void OnToggleSound(bool isOn);
  void OnToggleBgm(bool isOn);
  void OnToggleHaptic(bool isOn);

 protected:
  void Start() override;

 private:
  Collaborator<StageController> stageFlow{*this, "it opens even after the level is over"};
  Collaborator<GameUIController> gameUI{*this, "the screens are not told it opens or closes, nor the HUD toggles"};
  Collaborator<GlobalController> globalController{*this, "no interstitial or MREC is asked for"};
  Collaborator<SoundController> soundPlayer{*this, "its music switch does not mute the music"};
  Collaborator<SoundManager> soundManager{*this, "music switched off plays on"};
  Collaborator<MrecPlacement> mrecPlacement{*this, "the MREC is shown without checking it leaves the panel free"};
  bool open = false;
};

}  // namespace game
