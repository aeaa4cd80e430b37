/*
 * Changes the skin and the hand attachment of one figure through CharacterLiveAssetController and
 * reads the result back from the skeleton. FigureWorld launches the game, parses a small inline
 * skeleton and wires the controller to it. The first two tests call ChangeSkin and ChangeWeapon
 * directly; the last puts IDs in the game data and lets a tick apply them. A skin's own weapon
 * wins over the chosen one, which returns with a skin that carries none.
 */
#include <gtest/gtest.h>

#include "engine/skeleton/SkeletonData.h"
#include "game/items/CharacterLiveAssetController.h"
#include "tests/game/GameTestWorld.h"

using namespace game;

namespace {

// A figure with a hand slot, three weapon attachments and four skins.
std::shared_ptr<engine::SkeletonData> Figure() {
  const char* text = R"({
    "bones": [{"name": "root"}, {"name": "arm", "parent": "root"}],
    "slots": [{"name": "body", "bone": "root", "attachment": "body"}, {"name": "hand", "bone": "arm"}],
    "skins": {
      "default": {"body": {"body": {"sprite": "b0.png"}},
                  "hand": {"sponge": {"sprite": "w0.png"}, "eraser": {"sprite": "w1.png"}, "brush": {"sprite": "w2.png"}}},
      "red": {"body": {"body": {"sprite": "b1.png"}}},
      "blue": {"body": {"body": {"sprite": "b2.png"}}},
      "gold": {"body": {"body": {"sprite": "b3.png"}}}}})";
  std::string error;
  auto data = engine::ParseSkeletonData(text, "figure.json", nullptr, error);
  EXPECT_TRUE(data) << error;
  return data;
}

struct FigureWorld {
  FigureWorld() {
    engine::World& world = game.Launch();
    // The fields below are filled while this scope is open, so the controller wakes with them in
    // place: the first test finds attachedWeapons padded from two entries to four without running
    // a frame.
    engine::World::ConstructionScope scope(world);
    engine::SceneObject& object = world.Scenes().ActiveScene().CreateObject("Figure");
    graphic = &object.AddComponent<engine::SkeletonGraphic>();
    graphic->SetSkeletonData(Figure());
    character = &object.AddComponent<CharacterLiveAssetController>();
    character->skinRenderer = *graphic;
    character->weapons = {"sponge", "eraser", "brush"};
    character->skinMeshes = {"default", "red", "blue", "gold"};
    character->attachedWeapons = {-1, 0};  // skin 1 carries weapon 0; the rest is filled with -1 on waking
  }
  // The hand slot names no attachment in the setup pose, and an empty name means that nothing is
  // held.
  std::string Hand() { return graphic->GetSkeleton().FindSlot("hand")->AttachmentName; }
  std::string Skin() { return graphic->GetSkeleton().CurrentSkin().Name; }

  gametest::GameTestWorld game;
  engine::SkeletonGraphic* graphic = nullptr;
  CharacterLiveAssetController* character = nullptr;
};

}  // namespace

TEST(Character, ASkinsOwnWeaponReplacesTheChosenOneWhileItIsWorn) {
  FigureWorld f;
  EXPECT_EQ(f.character->attachedWeapons, (std::vector<int>{-1, 0, -1, -1})) << "kept as long as the skins";
  f.character->ChangeWeapon(2);
  EXPECT_EQ(f.Hand(), "brush");
  f.character->ChangeSkin(1);
  EXPECT_EQ(f.Skin(), "red");
  EXPECT_EQ(f.Hand(), "sponge");
  EXPECT_EQ(f.character->lastActiveWeaponID, 2) << "a skin's weapon is not the chosen one";
  f.character->ChangeSkin(3);
  EXPECT_EQ(f.Hand(), "brush");
  EXPECT_EQ(f.character->ShownWeapon(), 2);

  f.character->ChangeWeapon(-1);
  EXPECT_EQ(f.Hand(), "") << "a negative ID hides every weapon";
  // Only positions 0 to 2 exist, so 7 ends like a negative ID, with ShownWeapon at -1.
  f.character->ChangeWeapon(7);
  EXPECT_EQ(f.Hand(), "");
  EXPECT_EQ(f.character->ShownWeapon(), -1);

  f.character->ChangeSkin(9);  // not a valid position: nothing changes
  f.character->ChangeSkin(-1);
  EXPECT_EQ(f.Skin(), "gold");
}

TEST(Character, ASkinWithAWeaponRuleButNoMeshKeepsTheBody) {
  FigureWorld f;
  f.character->skinMeshes = {"default", "red"};
  // Position 2 has a weapon rule but lies past the two meshes, so ChangeSkin(2) changes the hand
  // to weapon 1 and leaves "red" on the body.
  f.character->attachedWeapons = {-1, -1, 1};
  f.character->ChangeSkin(1);
  f.character->ChangeSkin(2);
  EXPECT_EQ(f.Skin(), "red");
  EXPECT_EQ(f.Hand(), "eraser");
  EXPECT_EQ(f.character->ShownSkin(), 1);
}

TEST(Character, WearsThePlayersChoiceOnlyWhenItIsUnlocked) {
  FigureWorld f;
  f.character->wearPlayerChoice = true;
  GameData& data = f.game.Data().Data;
  AssetController& catalogue = f.game.Assets();
  catalogue.ListSkinItemData[1].UCTotal = 5;  // locked
  data.SkinID = 1;
  data.WeaponID = 1;
  f.game.Tick();
  EXPECT_EQ(f.Skin(), "default") << "a locked skin is not worn";
  EXPECT_EQ(f.Hand(), "") << "a locked weapon is not shown";

  catalogue.UpdateSkinItemUC(1, 5, false);
  catalogue.UpdateWeaponItemUC(1, 1, false);
  f.game.Tick();
  EXPECT_EQ(f.Skin(), "red");
  EXPECT_EQ(f.Hand(), "sponge") << "skin 1 carries weapon 0";
  // Skin 0 carries no weapon, so the chosen weapon 1 shows through.
  data.SkinID = 0;
  f.game.Tick();
  EXPECT_EQ(f.Hand(), "eraser");

  // Skin 0 is already worn, so 42 must put on nothing else, while -3 has to take "eraser" out of
  // the hand.
  data.SkinID = 42;  // an ID the catalogue lacks
  data.WeaponID = -3;
  f.game.Tick();
  EXPECT_EQ(f.Skin(), "default");
  EXPECT_EQ(f.Hand(), "");
}
