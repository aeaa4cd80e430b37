/*
 * Keeps the figure's skin and the attachment on its hand in step. ChangeWeapon and ChangeSkin both
 * set the hand through ShowOnly and share lastActiveWeaponID, the weapon to fall back on.
 * WearPlayerChoice, run at start and on each update, turns the save data into a pair of IDs and
 * calls both when that pair changes.
 */
#include "game/items/CharacterLiveAssetController.h"

#include "game/core/DataController.h"
#include "game/items/AssetController.h"

namespace game {

void CharacterLiveAssetController::Fields(engine::FieldVisitor& v) {
  v.Field("weapons", weapons);
  v.Field("skinMeshes", skinMeshes);
  v.Field("skinRenderer", skinRenderer);
  v.Field("handSlot", handSlot);
  v.Field("attachedWeapons", attachedWeapons);
  v.Field("lastActiveWeaponID", lastActiveWeaponID);
  v.Field("wearPlayerChoice", wearPlayerChoice);
}

void CharacterLiveAssetController::Awake() {
  if (attachedWeapons.size() < skinMeshes.size()) attachedWeapons.resize(skinMeshes.size(), -1);
}

bool CharacterLiveAssetController::HasWeapon(int id) const {
  return id >= 0 && static_cast<size_t>(id) < weapons.size() && !weapons[static_cast<size_t>(id)].empty();
}

// The hand slot holds one attachment, so showing weapon `id` hides every other.
void CharacterLiveAssetController::ShowOnly(int id) {
  shownWeapon = HasWeapon(id) ? id : -1;
  if (!skinRenderer) return;
  if (engine::Slot* slot = skinRenderer->GetSkeleton().FindSlot(handSlot))
    slot->AttachmentName = shownWeapon >= 0 ? weapons[static_cast<size_t>(shownWeapon)] : std::string();
}

void CharacterLiveAssetController::ChangeWeapon(int id) {
  lastActiveWeaponID = id;
  ShowOnly(id);
}

void CharacterLiveAssetController::ChangeSkin(int id) {
  if (id < 0 || static_cast<size_t>(id) >= attachedWeapons.size()) return;
  if (!weapons.empty()) {
    const int carried = attachedWeapons[static_cast<size_t>(id)];
    // With attachedWeapons {-1, 4} and weapon 2 chosen, skin 0 shows 2 and skin 1 shows 4;
    // lastActiveWeaponID stays 2, so going back to skin 0 shows 2 again.
    ShowOnly(carried < 0 ? lastActiveWeaponID : carried);
  }
  if (skinRenderer && static_cast<size_t>(id) < skinMeshes.size()) {
    skinRenderer->SetSkin(skinMeshes[static_cast<size_t>(id)]);
    shownSkin = id;
  }
}

void CharacterLiveAssetController::WearPlayerChoice() {
  if (!wearPlayerChoice) return;
  const DataController* saved = data.Get();
  AssetController* items = catalogue.Get();
  if (!saved || !items) return;
  const ShopItemData* skin = items->SkinItem(saved->Data.SkinID);
  const ShopItemData* weapon = items->WeaponItem(saved->Data.WeaponID);
  const int skinID = skin && skin->IsUnlocked() ? skin->ID : 0;
  const int weaponID = weapon && weapon->IsUnlocked() ? weapon->ID : -1;
  // Comparing with the pair last worn leaves a direct ChangeWeapon or ChangeSkin call in effect
  // until the saved choice changes.
  if (choiceWorn && skinID == wornChoiceSkin && weaponID == wornChoiceWeapon) return;
  // The weapon goes first: ChangeSkin reads lastActiveWeaponID and may put a carried weapon over
  // it, which the reverse order would undo.
  ChangeWeapon(weaponID);
  ChangeSkin(skinID);
  wornChoiceSkin = skinID;
  wornChoiceWeapon = weaponID;
  choiceWorn = true;
}

}  // namespace game
