#pragma once
// The weapon in use as the rubbing tool: while the player's finger is down on
// a running level (not on a HUD control), the weapon's picture (the catalogue's weapon sprite) sits
// under the finger and leaves a small trail of its own. An unknown or locked
// weapon in the save data shows no tool.
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/fx/ParticleEffect.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Collaborator.h"

namespace game {

class AssetController;
class CameraController;
class DataController;
class GamePlayController;
class StageController;

class RubbingTool : public engine::Component {
  RUBOUT_COMPONENT(RubbingTool)
 public:
  engine::Ref<engine::SpriteRenderer> tool;
  engine::Ref<engine::ParticleSystem> trail;
  // The trail of weapon ID i; an entry without a file keeps the trail's own.
  std::vector<engine::AssetRef<engine::ParticleEffect>> trailEffects;

  void Fields(engine::FieldVisitor& v) override;

  // The weapon ID under the finger now, -1 when no tool is shown.
  int ShownWeapon() const { return shownWeapon; }

 protected:
  void Start() override;
  void Update() override;

 private:
  Collaborator<DataController> data{*this, "no weapon is shown under the finger"};
  Collaborator<AssetController> catalogue{*this, "no weapon is shown under the finger"};
  Collaborator<StageController> stage{*this, "no weapon is shown under the finger"};
  Collaborator<CameraController> rig{*this, "the weapon does not follow the finger"};
  // The rules come with each level.
  Collaborator<GamePlayController> rules{*this, "no weapon is shown under the finger"};

  // The weapon to rub with now, -1 for none.
  int WeaponInUse() const;
  void Show(int weapon);
  int shownWeapon = -1;
  int dressedWeapon = -1;  // the weapon whose sprite and trail are on
};

}  // namespace game
