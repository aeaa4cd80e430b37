/*
 * Carries out what both kinds of level cell do alike. A tap reaches OnPlay, which leaves the
 * choice of level to the subclass's StartLevel and then marks the game as started. The controllers
 * are looked up through the owning selector, so before BelongTo each lookup gives null and the
 * step that needs it is skipped.
 */
#include "game/ui/LevelCell.h"

#include "game/audio/SoundManager.h"
#include "game/core/GameState.h"
#include "game/core/GlobalController.h"
#include "game/stage/StageController.h"

namespace game {

void LevelCell::OnPlay() {
  if (StageController* stage = FromSelector(&SelectorScreen::stageFlow)) StartLevel(*stage);
  GameState::Current().IsStart = true;
  if (SoundManager* sound = FromSelector(&SelectorScreen::soundManager)) sound->ButtonClick();
}

void LevelCell::Fields(engine::FieldVisitor& v) {
  v.Field("currentMark", currentMark);
  v.Field("checkMark", checkMark);
  v.Field("lockMark", lockMark);
  v.Field("buttonScript", buttonScript);
  v.Field("level", level);
  v.Field("avatar", avatar);
  v.Field("txtLevel", txtLevel);
}

// The picture is kept as well as shown because Refresh hands it back to set the cell up again.
void LevelCell::SetLevel(int levelNumber, const engine::AssetRef<engine::Sprite>& picture) {
  level = levelNumber;
  sprite = picture;
  if (avatar) avatar->Sprite = sprite;
}

void LevelCell::Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// False without a selector or global controller, so the cell then follows saved progress.
bool LevelCell::IsTestBuild() const {
  const GlobalController* global = FromSelector(&SelectorScreen::globalController);
  return global && global->ForTesting;
}

}  // namespace game
