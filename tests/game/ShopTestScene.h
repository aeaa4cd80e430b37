/*
 * Builds a shop and a collection room by hand, so tests can drive both without authored scene
 * files. The base scene starts the game with the given catalogue, then the constructor registers
 * the component types, wires each screen's widgets into its fields and runs one frame. Cells are
 * not placed here: the screens get templates for them, and the accessors read the lists the
 * screens hold. Both screens are left inactive, so a test has to activate the one it needs.
 */
#pragma once
// The interface test scene with a shop and a collection room on its canvas:
// the cells are made from small templates with every widget a cell has.
#include <memory>
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Template.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRegistration.h"
#include "game/ui/CollectionRoom.h"
#include "game/ui/Shop.h"
#include "game/ui/ShopComponents.h"
#include "tests/game/UiTestScene.h"

namespace shoptest {

// Joins the cell's JSON around the type name. Widget fields hold paths below the cell root, so
// "Watch/Count" means the child Count of Watch, and renaming a child means changing its path too.
// Only "ShopItem" gets the txtUnlockAtLevel field; for "CollectionDecoItem" it is left out, though
// the inactive Lock child is still there.
inline engine::AssetRef<engine::Template> CellTemplate(const std::string& type) {
  const std::string text = R"({"name": "Cell", "components": [{"type": ")" + type + R"(",
      "avatar": "Avatar", "btnWatchAds": "Watch", "btnUse": "Use", "select": "Select", "txtUC": "Watch/Count",
      "btnPurchase": "Buy", "btnPurchaseCanvasGroup": "Buy", "txtCost": "Buy/Price")" +
                           (type == "ShopItem" ? R"(, "txtUnlockAtLevel": "Lock")" : "") + R"(}],
    "children": [
      {"name": "Avatar", "components": [{"type": "Image"}]},
      {"name": "Watch", "children": [{"name": "Count", "components": [{"type": "Text"}]}]},
      {"name": "Use"},
      {"name": "Select"},
      {"name": "Buy", "components": [{"type": "CanvasGroup"}], "children": [{"name": "Price", "components": [{"type": "Text"}]}]},
      {"name": "Lock", "active": false, "components": [{"type": "Text"}]}]})";
  std::string error;
  engine::AssetRef<engine::Template> cell;
  cell.Asset = engine::Template::Parse(text, type + " cell", error);
  // A failed parse marks the test as failed but does not stop it, so the returned reference then
  // has an empty Asset.
  EXPECT_TRUE(cell.Asset) << error;
  return cell;
}

class ShopTestScene : public uitest::UiTestScene {
 public:
  explicit ShopTestScene(const gametest::Catalogue& catalogue) : UiTestScene(true, catalogue) {
    auto& registry = world->AddSystem<engine::ComponentRegistry>();
    engine::RegisterUiComponents(registry);
    game::RegisterShopComponents(registry);

    engine::SceneObject& shopObject = Make("Shop");
    // Switched off before the component is added, so the fields below are filled while the shop is
    // inactive.
    shopObject.SetActive(false);
    shop = &shopObject.AddComponent<game::Shop>();
    shop->canvasGroup = shopObject.AddComponent<engine::CanvasGroup>();
    shop->canvasGroup->Alpha = 0;
    shop->shopItemPrefab = CellTemplate("ShopItem");
    engine::SceneObject& weapons = Make("Weapons", {540, 960}, {1080, 1920}, &shopObject);
    engine::SceneObject& skins = Make("Skins", {540, 960}, {1080, 1920}, &shopObject);
    // Each page scrolls a strip three screens wide.
    for (engine::SceneObject* page : {&weapons, &skins}) {
      // The strip's centre, 1620, is half its width of 3240, just as 540 is half the page's 1080,
      // so both start at the same left edge.
      engine::SceneObject& grid = Make("Grid", {1620, 960}, {3240, 420}, page);
      auto& scroll = page->AddComponent<engine::ScrollView>();
      scroll.Content = grid.GetComponent<engine::RectTransform>();
      scroll.Horizontal = true;
      scroll.Vertical = false;
      shop->grids.push_back(grid);
      shop->scrolls.push_back(scroll);
    }
    // Weapons come first and skins second here, in the tab groups and in the grids and scrolls
    // filled by the loop; the four lists must keep the same order.
    shop->tabContents = {weapons, skins};
    shop->tabCanvasGroups = {Group("WeaponTab", &shopObject), Group("SkinTab", &shopObject)};
    shop->txtCoin = Make("Coin", {540, 1800}, {200, 80}, &shopObject).AddComponent<engine::Text>();
    shopConfetti = &Make("Confetti", {540, 960}, {100, 100}, &shopObject).AddComponent<engine::ParticleSystem>();
    shopConfetti->SetEffect(uitest::TestConfetti());
    shop->eConfetti = *shopConfetti;

    engine::SceneObject& roomObject = Make("Room");
    roomObject.SetActive(false);
    room = &roomObject.AddComponent<game::CollectionRoom>();
    room->canvasGroup = roomObject.AddComponent<engine::CanvasGroup>();
    room->decoItemPrefab = CellTemplate("CollectionDecoItem");
    room->collectionDecoItemGrid = Make("Strip", {540, 300}, {1080, 400}, &roomObject);
    room->txtCoin = Make("Coin", {540, 1800}, {200, 80}, &roomObject).AddComponent<engine::Text>();
    // One spot per decoration slot of the catalogue: the default DecoSlots of 1 gives only
    // "Spot0".
    for (size_t i = 0; i < game::AssetController::Instance()->ListDecoData.size(); ++i) {
      engine::SceneObject& spot = Make(("Spot" + std::to_string(i)).c_str(), {540, 1200}, {200, 200}, &roomObject);
      auto& deco = spot.AddComponent<game::CollectionDeco>();
      deco.avatar = ImageAt("Avatar", {540, 1200}, {200, 200}, &spot);
      deco.eNewAsset = Make("Burst", {540, 1200}, {10, 10}, &spot).AddComponent<engine::ParticleSystem>();
      deco.eNewAsset->SetEffect(uitest::TestConfetti());
      deco.selectMark = Make("Selected", {540, 1200}, {250, 250}, &spot);
      room->collectionDecos.push_back(deco);
    }
    Tick();
  }

  game::GameData& Data() { return game.Data().Data; }
  // An index past the end throws, as it does while the shop has not yet filled its list.
  game::ShopItem& SkinCell(size_t i) { return *shop->listSkinItems.at(i); }
  game::ShopItem& WeaponCell(size_t i) { return *shop->listWeaponItems.at(i); }
  game::CollectionDecoItem& DecoCell(size_t i) { return *room->listDecoItems.at(i); }
  // The text of a cell's child label.
  static std::string Label(engine::Component& cell, const char* path) {
    // The path must lead to an object with a Text, such as "Buy/Price", since neither lookup is
    // checked.
    return cell.GetSceneObject().Find(path)->GetComponent<engine::Text>()->GetText();
  }
  // Counts the parents too: a cell's child is not shown while its screen is inactive.
  static bool Shown(engine::Component& cell, const char* path) {
    return cell.GetSceneObject().Find(path)->ActiveInHierarchy();
  }

  game::Shop* shop = nullptr;
  engine::ParticleSystem* shopConfetti = nullptr;
  game::CollectionRoom* room = nullptr;
};

}  // namespace shoptest
