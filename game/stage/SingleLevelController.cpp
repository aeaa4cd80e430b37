/*
 * Passes a level's authored content on to the services that use it: the skins to the painter, the
 * button side to the HUD, the ad frame to the ad network. A service that is absent just has its
 * step skipped, so a level also runs without them.
 */
#include "game/stage/SingleLevelController.h"

#include "game/core/AdNetworks.h"
#include "game/gameplay/Hint.h"
#include "game/stage/LevelServices.h"
#include "game/stage/StageView.h"

namespace game {

void SingleLevelController::Fields(engine::FieldVisitor& v) {
  Component::Fields(v);
  v.Field("listSkins", listSkins);
  v.Field("eComplete", eComplete);
  v.Field("nao", nao);
  v.Field("willChangeSideButtonSpecialLevel", willChangeSideButtonSpecialLevel);
  v.Field("hint", hint);
  v.Field("coinReward", coinReward);
  v.Field("task", task);
}

void SingleLevelController::SetUp() {
  if (SkinPainter* skins = painter.Get()) skins->SetSkinTargets(listSkins);
  if (StageView* ui = screens.Get()) ui->SetSideButtonSelectSpecialLevel(willChangeSideButtonSpecialLevel);
}

void SingleLevelController::StartLevel() {
  if (!nao) return;
  if (NativeAds* network = ads.Get()) network->ParseNativeAdsObject(*nao);
}

void SingleLevelController::DisableNativeObject() {
  if (nao) nao->GetSceneObject().SetActive(false);
}

void SingleLevelController::Hint(bool show) {
  if (!hint) return;
  hint->SetActive(show);
  // Written game::Hint because plain Hint names this method inside the class. The loop reaches
  // several such components on one object.
  for (game::Hint* blink : hint->GetComponents<game::Hint>()) blink->SetEnabled(show);
}

void SingleLevelController::ShowSingleFinishEffects() {
  if (!eComplete) return;
  // Activating the effect's object plays it from its start.
  eComplete->SetActive(false);
  eComplete->SetActive(true);
}

}  // namespace game
