#pragma once
// The shop: two tabs of cells, weapons (page 0) and skins (page 1), built from
// the catalogue every time the shop opens, where the player buys items with
// coins, unlocks them with rewarded videos and chooses the skin and weapon in
// use. It also owns the coin collection every coin change here goes through,
// and the coin packs.
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/tasks/Task.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/core/Collaborator.h"
#include "game/items/CharacterLiveAssetController.h"
#include "game/items/CoinPack.h"
#include "game/ui/LevelInputHold.h"
#include "game/ui/ShopItem.h"

namespace game {

class DataController;
class GameUIController;
class GlobalController;

class Shop : public engine::Component {
  RUBOUT_COMPONENT(Shop)
 public:
  static constexpr int WeaponTab = 0;
  static constexpr int SkinTab = 1;
  static constexpr float FadeIn = 0.02f;
  static constexpr float CoinCountDuration = 1;
  static constexpr float RepositionDuration = 0.4f;

  engine::AssetRef<engine::Template> shopItemPrefab;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  std::vector<engine::Ref<engine::SceneObject>> grids;   // 0: weapon cells, 1: skin cells
  std::vector<engine::Ref<engine::ScrollView>> scrolls;  // 0 scrolls the weapon grid, 1 the skin grid
  std::vector<engine::Ref<engine::CanvasGroup>> tabCanvasGroups;
  std::vector<engine::Ref<engine::SceneObject>> tabContents;
  engine::Ref<CharacterLiveAssetController> manequine;  // wears the player's choice on its own
  engine::Ref<engine::ParticleSystem> eConfetti;
  engine::Ref<engine::Text> txtCoin;
  std::vector<engine::Ref<ShopItem>> listSkinItems;
  std::vector<engine::Ref<ShopItem>> listWeaponItems;
  engine::Ref<ShopItem> CurrentSkinItem;
  engine::Ref<ShopItem> CurrentWeaponItem;

  void Fields(engine::FieldVisitor& v) override;

  // Bound to the buttons that open and close the shop.
  void Show();
  void Hide();
  void OnTabSelect(int index);
  // The tab shown, -1 before the shop is built.
  int CurrentTab() const { return currentTab; }

  // Adds `value` coins (negative to spend).
  void CollectCoin(int value);
  void OnCoinPackPurchaseSuccessful(CoinPackID pack);

  void Refresh();
  void OnNewAsset();
  void OnNotEnoughCoin();
  // The ad facade the shop found, for its cells' videos.
  GlobalController* AdFacade() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Build();
  void BuildCells(const std::vector<ShopItemData>& items, size_t grid, int idInUse,
                  std::vector<engine::Ref<ShopItem>>& cells);
  engine::Task CoReposition();
  int currentTab = -1;
  LevelInputHold levelHold{*this};

  Collaborator<GlobalController> globalController{*this, "no interstitial is asked for", Need::Required};
  Collaborator<AssetController> itemCatalogue{*this, "its items are not listed", Need::Required};
  Collaborator<DataController> saveData{*this, "its items are neither read nor saved", Need::Required};
  Collaborator<GameUIController> gameUI{*this, "the HUD coin count and shop mark are not updated"};
};

}  // namespace game
