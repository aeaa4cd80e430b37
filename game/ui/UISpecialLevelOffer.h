#pragma once
// The special-level offer, opened after some won main levels: it shows the
// offered level's picture and lets the player play it by watching a rewarded
// video, or skip it once the skip button appears (3 seconds after opening).
// Both ways out close the popup and run OnClose.
#include <functional>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/tasks/Task.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/core/Collaborator.h"
#include "game/services/NativeAdsObject.h"

namespace game {

class AnalyticsController;
class GameUIController;
class GlobalController;
class NativeAds;
class StageController;
struct LevelAsset;

class UISpecialLevelOffer : public engine::Component {
  RUBOUT_COMPONENT(UISpecialLevelOffer)
 public:
  static constexpr float SkipDelay = 3;

  engine::Ref<engine::SceneObject> content;
  engine::Ref<engine::CanvasGroup> canvas;
  engine::Ref<engine::Image> levelAvatar;
  engine::Ref<engine::SceneObject> btnSkip;
  // The native ad shown inside the popup; optional.
  engine::Ref<NativeAdsObject> nao;
  std::function<void()> OnClose;  // set by GameUIController::ShowSpecialLevelOffer

  void Fields(engine::FieldVisitor& v) override;

  void Show(const LevelAsset& level);
  // Bound to the popup's buttons.
  void WatchAdsPlay();
  void Skip();
  // The reward of the video.
  void PlaySpecialLevel();

 protected:
  void Start() override;

 private:
  Collaborator<GlobalController> globalController{*this, "no banner is shown with it"};
  Collaborator<GameUIController> gameUI{*this, "the screens are not told it opens or closes"};
  Collaborator<NativeAds> nativeAds{*this, "no native ad is shown in it"};
  Collaborator<StageController> stageFlow{*this, "the stage still counts an interstitial as showing"};
  Collaborator<AnalyticsController> analyticsController{*this, "its events are not sent to analytics"};
  engine::Task CoShowSkip();
  // Fades the popup out, then deactivates it and runs OnClose.
  void FadeOutAndClose();
};

}  // namespace game
