#pragma once
// The collection room: a room picture with one spot per decoration slot of the
// catalogue and, below it, a strip with the items of the selected slot. An
// unlocked item can be put in use (the spot shows it with a burst), a locked
// one bought with coins or unlocked with one rewarded video.
#include <functional>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/core/Collaborator.h"
#include "game/ui/CollectionDeco.h"
#include "game/ui/CollectionDecoItem.h"
#include "game/ui/LevelInputHold.h"

namespace game {

class AssetController;
class DataController;
class GlobalController;

class CollectionRoom : public engine::Component {
  RUBOUT_COMPONENT(CollectionRoom)
 public:
  static constexpr float CoinCountDuration = 1;

  std::vector<engine::Ref<CollectionDeco>> collectionDecos;  // spot i shows slot i
  engine::Ref<engine::SceneObject> collectionDecoItemGrid;
  engine::AssetRef<engine::Template> decoItemPrefab;
  engine::Ref<engine::Text> txtCoin;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Ref<CollectionDecoItem> CurrentDecoItem;
  std::vector<engine::Ref<CollectionDecoItem>> listDecoItems;
  int selectedCollectionDeco = 0;  // kept between openings

  void Fields(engine::FieldVisitor& v) override;

  // Bound to the button that opens the room; the scene's own binding closes it.
  void Show();
  void SelectDeco(int id);
  void OnNewAsset(int decoID, int decoItemID);
  void CollectCoin(int previousValue, int currentValue, float duration, std::function<void()> callback);
  // The ad facade the room found, for its cells' videos.
  GlobalController* AdFacade() const;

 protected:
  void OnEnable() override { levelHold.Hold(); }
  void OnDisable() override { levelHold.Release(); }

 private:
  LevelInputHold levelHold{*this};

  Collaborator<AssetController> itemCatalogue{*this, "its decorations are not shown", Need::Required};
  Collaborator<DataController> saveData{*this, "its decorations are neither read nor saved", Need::Required};
  Collaborator<GlobalController> globalController{*this, "its cells show no video"};
};

}  // namespace game
