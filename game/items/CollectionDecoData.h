#pragma once
// One decoration slot of the collection room: a spot and the interchangeable
// items that can stand in it.
#include <vector>

#include "engine/core/Fields.h"
#include "engine/render/Sprite.h"
#include "game/items/ShopItemData.h"

namespace game {

struct CollectionDecoData {
  int DecoID = 0;  // the slot's position in the catalogue's list
  engine::AssetRef<engine::Sprite> Avatar;
  std::vector<ShopItemData> ListDecoItems;  // of type Deco, ID equal to position

  void Fields(engine::FieldVisitor& v) {
    v.Field("DecoID", DecoID);
    v.Field("Avatar", Avatar);
    v.Field("ListDecoItems", ListDecoItems);
  }
};

}  // namespace game
