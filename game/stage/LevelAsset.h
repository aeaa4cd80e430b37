#pragma once
// One special level of the authored list: its identifier, the picture the
// offer and the selector show for it, and the level template itself.
#include "engine/assets/Template.h"
#include "engine/core/Fields.h"
#include "engine/render/Sprite.h"

namespace game {

struct LevelAsset {
  int ID = 0;
  engine::AssetRef<engine::Sprite> Avatar;
  engine::AssetRef<engine::Template> Prefab;

  void Fields(engine::FieldVisitor& v) {
    v.Field("ID", ID);
    v.Field("Avatar", Avatar);
    v.Field("Prefab", Prefab);
  }
};

}  // namespace game
