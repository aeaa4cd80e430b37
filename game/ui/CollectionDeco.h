#pragma once
// One spot of the collection room: it shows the item in use of its decoration
// slot and, when tapped, lists that slot's items in the room's strip.
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "game/core/Collaborator.h"
#include "game/items/CollectionDecoData.h"

namespace game {

class AssetController;

class CollectionRoom;

class CollectionDeco : public engine::Component {
  RUBOUT_COMPONENT(CollectionDeco)
 public:
  engine::Ref<CollectionRoom> collectionRoom;  // set when the room opens
  engine::Ref<engine::Image> avatar;           // the item in use
  engine::Ref<engine::ParticleSystem> eNewAsset;
  engine::Ref<engine::SceneObject> selectMark;  // shown while the room lists this spot's items; may be absent

  void Fields(engine::FieldVisitor& v) override;

  // The slot shown here; -1 before the room set the spot up.
  int DecoID() const { return decoID; }
  // The item shown, -1 for none (an item the slot lacks or has not unlocked).
  int ShownItem() const { return shownItem; }

  void SetUp(const CollectionDecoData& data, int itemInUseID);
  // The slot's item in use changed: show it with a burst.
  void OnNewAsset(int itemInUseID);
  // Bound to tapping the spot.
  void OnSelect();
  // The room lists this spot's items (true) or another spot's.
  void ShowSelected(bool selected);

 private:
  void ShowItem(int itemID);
  int decoID = -1;
  int shownItem = -1;

  Collaborator<AssetController> itemCatalogue{*this, "its decoration is not shown", Need::Required};
};

}  // namespace game
