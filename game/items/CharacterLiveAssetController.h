#pragma once
// Dresses a jointed display figure (a skeleton on the interface) with a skin
// and a weapon by ID: a skin is one of the skeleton's skins, a weapon an
// attachment shown on the figure's hand slot, at most one at a time. A skin can
// carry a weapon of its own, which replaces the chosen one while it is worn.
//
// With wearPlayerChoice the figure follows the save data by itself: it wears
// the skin and weapon in use whenever they change (an item the player has not
// unlocked, or one the catalogue lacks, is not worn: skin 0 and no weapon
// stand in). The home screen's figure and the shop's mannequin are bound so.
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "game/core/Collaborator.h"

namespace game {

class AssetController;
class DataController;

class CharacterLiveAssetController : public engine::Component {
  RUBOUT_COMPONENT(CharacterLiveAssetController)
 public:
  // Entry i is the hand-slot attachment of weapon ID i; an empty entry shows nothing.
  std::vector<std::string> weapons;
  // Entry i is the skeleton skin of skin ID i.
  std::vector<std::string> skinMeshes;
  engine::Ref<engine::SkeletonGraphic> skinRenderer;  // may be absent
  std::string handSlot = "hand";
  // Weapon ID skin i carries, -1 for none; kept at least as long as skinMeshes.
  std::vector<int> attachedWeapons;
  int lastActiveWeaponID = 0;
  bool wearPlayerChoice = false;

  void Fields(engine::FieldVisitor& v) override;

  void ChangeWeapon(int id);
  void ChangeSkin(int id);

  // The weapon ID on the hand now, -1 for none.
  int ShownWeapon() const { return shownWeapon; }
  // The skin ID last put on the figure, -1 before any.
  int ShownSkin() const { return shownSkin; }

 protected:
  void Awake() override;
  void Start() override { WearPlayerChoice(); }
  void Update() override { WearPlayerChoice(); }

 private:
  Collaborator<DataController> data{*this, "the player's skin and weapon are not worn"};
  Collaborator<AssetController> catalogue{*this, "the player's skin and weapon are not worn"};
  bool HasWeapon(int id) const;
  void ShowOnly(int id);
  void WearPlayerChoice();
  int shownWeapon = -1;
  int shownSkin = -1;
  int wornChoiceSkin = -1, wornChoiceWeapon = -1;
  bool choiceWorn = false;
};

}  // namespace game
