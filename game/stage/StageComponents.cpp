/*
 * Makes the stage's component types and its button operations known by registration.
 * RegisterStageComponents is the single entry point: it puts the types into the given registry and
 * then adds the actions to the ButtonActions table, which is not tied to that registry.
 */
#include "game/stage/StageComponents.h"

#include "game/core/ButtonActions.h"
#include "game/stage/CameraController.h"
#include "game/stage/LevelController.h"
#include "game/stage/RubbingTool.h"
#include "game/stage/SingleLevelController.h"
#include "game/stage/StageController.h"

namespace game {

// The stage flow's operations that the scenes' buttons are bound to.
static void RegisterStageButtonActions() {
  using S = StageController;
  // The text is a key of its own, apart from the method it stands beside. Renaming a method in
  // code leaves the key as it was, and changing the key cuts off the buttons bound to it.
  ButtonActions::Add<S>("StageController.StartGame", &S::StartGame);
  ButtonActions::Add<S>("StageController.Next", &S::Next);
  ButtonActions::Add<S>("StageController.Restart", &S::Restart);
  ButtonActions::Add<S>("StageController.GetBackHome", &S::GetBackHome);
  ButtonActions::Add<S>("StageController.GetBackToLevelSelector", &S::GetBackToLevelSelector);
  ButtonActions::Add<S>("StageController.ShowLevelSpecialSelector", &S::ShowLevelSpecialSelector);
  ButtonActions::Add<S>("StageController.WatchAdsEarnX", &S::WatchAdsEarnX);
  ButtonActions::Add<S>("StageController.WatchAdsSkipLevel", &S::WatchAdsSkipLevel);
}

void RegisterStageComponents(engine::ComponentRegistry& registry) {
  registry.Register<StageController>();
  registry.Register<LevelController>();
  registry.Register<SingleLevelController>();
  registry.Register<CameraController>();
  registry.Register<RubbingTool>();
  RegisterStageButtonActions();
}

}  // namespace game
