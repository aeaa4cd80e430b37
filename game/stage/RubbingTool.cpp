/*
 * Shows the player's chosen weapon under the pointer while a level is being rubbed. Each Update
 * decides whether rubbing is going on, lets WeaponInUse check the saved choice against the
 * catalogue, and passes the ID or -1 to Show, which keeps sprite, visibility and trail in step.
 * Show finds the frames where the tool appears or goes by comparing with the previous shownWeapon,
 * so it has to run also when nothing is to be shown.
 */
#include "game/stage/RubbingTool.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/core/DataController.h"
#include "game/core/GameState.h"
#include "game/gameplay/GamePlayController.h"
#include "game/items/AssetController.h"
#include "game/stage/CameraController.h"
#include "game/stage/StageController.h"

namespace game {

void RubbingTool::Fields(engine::FieldVisitor& v) {
  v.Field("tool", tool);
  v.Field("trail", trail);
  v.Field("trailEffects", trailEffects);
}

void RubbingTool::Start() {
  data.Resolve();
  catalogue.Resolve();
  stage.Resolve();
  rig.Resolve();
}

// An ID comes back only for an unlocked item with a sprite, which lets Show index
// ListHeadsetSprites without a check of its own. The cast to size_t turns a negative ID into a
// huge index that the bounds test refuses.
int RubbingTool::WeaponInUse() const {
  const DataController* saved = data.Get();
  AssetController* items = catalogue.Get();
  if (!saved || !items) return -1;
  const ShopItemData* weapon = items->WeaponItem(saved->Data.WeaponID);
  if (!weapon || !weapon->IsUnlocked()) return -1;
  const size_t id = static_cast<size_t>(weapon->ID);
  return id < items->ListHeadsetSprites.size() && items->ListHeadsetSprites[id] ? weapon->ID : -1;
}

void RubbingTool::Update() {
  const StageController* flow = stage.Get();
  // Rubbing: the finger is down on a level that is running and takes input,
  // and not on a HUD control. A painting level is painted with the painter's brush instead.
  const bool inPlay = engine::Input::GetGamePointer() && GameState::Current().CurrentStage == StageScreen::InGame &&
                      flow && !flow->IsOver;
  const GamePlayController* play = inPlay ? rules.Get() : nullptr;  // asked only while a level is on
  const bool rubbing =
      play && play->IsActiveAndEnabled() && !play->isPaintingLevel && !GamePlayController::IsOverButtons();
  Show(rubbing ? WeaponInUse() : -1);
  if (shownWeapon < 0) return;
  const CameraController* cameras = rig.Get();
  const engine::Camera* camera = cameras ? cameras->GameCamera.Get() : nullptr;
  if (!camera) return;
  const engine::Vec2 screen = engine::Input::PointerPosition();
  engine::Vec3 point = camera->ScreenToWorldPoint({screen.X, screen.Y, 0});
  point.Z = 0;
  GetTransform().SetPosition(point);
}

void RubbingTool::Show(int weapon) {
  const bool wasShown = shownWeapon >= 0;
  shownWeapon = weapon;
  // Lifting the finger and pressing again with the same weapon skips this, since dressedWeapon
  // outlasts the hidden time while shownWeapon drops to -1.
  if (weapon >= 0 && weapon != dressedWeapon) {
    dressedWeapon = weapon;
    const size_t id = static_cast<size_t>(weapon);
    if (tool) tool->SetSprite(catalogue.Get()->ListHeadsetSprites[id].Asset);  // WeaponInUse found it
    if (trail && id < trailEffects.size() && trailEffects[id]) trail->SetEffect(*trailEffects[id].Get());
  }
  if (tool) tool->SetEnabled(weapon >= 0);
  if (!trail) return;
  // Acts on the change from hidden to shown, so the trail is not cleared and restarted on each
  // frame of a touch.
  if (weapon >= 0 && !wasShown) {
    trail->Clear();
    trail->Play();
  } else if (weapon < 0 && wasShown) {
    trail->Stop();
  }
}

}  // namespace game
