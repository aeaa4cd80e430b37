/*
 * Shows the item in use at one spot of the room and passes taps on to the room. SetUp fixes the
 * slot number, and later changes go through ShowItem, which looks the item up in the catalogue
 * again.
 */
#include "game/ui/CollectionDeco.h"

#include "game/items/AssetController.h"
#include "game/ui/CollectionRoom.h"

namespace game {

void CollectionDeco::Fields(engine::FieldVisitor& v) {
  v.Field("CollectionRoom", collectionRoom);
  v.Field("avatar", avatar);
  v.Field("eNewAsset", eNewAsset);
  v.Field("selectMark", selectMark);
}

void CollectionDeco::SetUp(const CollectionDecoData& data, int itemInUseID) {
  decoID = data.DecoID;
  ShowItem(itemInUseID);
}

void CollectionDeco::ShowItem(int itemID) {
  const AssetController* catalogue = itemCatalogue.Get();
  const CollectionDecoData* slot = catalogue ? catalogue->DecoSlot(decoID) : nullptr;
  const bool shown = slot && itemID >= 0 && static_cast<size_t>(itemID) < slot->ListDecoItems.size() &&
                     catalogue->IsDecoItemUnlocked(decoID, itemID);
  // Set before the return below, so ShownItem stays right for a spot that has no picture.
  shownItem = shown ? itemID : -1;
  if (!avatar) return;
  avatar->GetSceneObject().SetActive(shown);
  if (shown) avatar->Sprite = slot->ListDecoItems[static_cast<size_t>(itemID)].AvatarSprite;
}

void CollectionDeco::OnNewAsset(int itemInUseID) {
  ShowItem(itemInUseID);
  if (eNewAsset) eNewAsset->Play();
}

void CollectionDeco::ShowSelected(bool selected) {
  if (selectMark) selectMark->SetActive(selected);
}

void CollectionDeco::OnSelect() {
  // The slot number is -1 until SetUp has run, so a tap before that does nothing.
  if (collectionRoom && decoID >= 0) collectionRoom->SelectDeco(decoID);
}

}  // namespace game
