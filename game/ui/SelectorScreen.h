#pragma once
// What the main and the special level selector share: a screen that pops in
// over the game, a scrolling grid of cells built from a template the first time
// it opens (and kept for the life of the scene), native ad cells mixed in after
// every cell whose zero-based index is a multiple of the appearance rate while
// ads are not removed, and a scroll to the player's current level on opening.
//
// Native cells (copies of a template carrying a NativeAdsObject) still waiting
// for an ad form a queue; while the second ad network holds an ad for this
// selector, one queued cell a frame is filled from it.
//
// While closed, the grid's panel is switched off once it has faded out, so a
// long grid costs nothing while the player is in a level.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Instantiate.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/tasks/Task.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollView.h"
#include "game/core/AdNetworks.h"
#include "game/core/Collaborator.h"
#include "game/ui/PanelPop.h"
#include "game/ui/PanelScreen.h"

namespace game {

class AnalyticsController;
class DataController;
struct GameData;
class GameUIController;
class GlobalController;
class SoundManager;
class StageController;

class SelectorScreen : public engine::Component, public PanelScreen {
 public:
  // Fades in over 0.1 s while the grid pops from 0.7 of its size over 0.2 s, taking touches at once.
  static constexpr PanelPop Pop{.PopFrom = 0.7f, .PopSeconds = 0.2f, .FadeInSeconds = 0.1f, .FadeOutSeconds = 0.2f};
  static constexpr float ScrollSeconds = 0.4f;

  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Ref<engine::SceneObject> content;
  engine::Ref<engine::SceneObject> grid;
  // The picture of level n at position n - 1.
  std::vector<engine::AssetRef<engine::Sprite>> levelAvatars;
  engine::Ref<engine::SceneObject> levelItemPrefab;
  engine::Ref<engine::SceneObject> nativeAdsObjectPrefab;
  engine::Ref<engine::ScrollView> scroll;
  int numColumns = 3;
  int nativeAppearanceRate = 1;
  // Native cells still waiting for an ad, first in line first.
  std::vector<engine::Ref<engine::SceneObject>> listNativeAdsObject;
  engine::Ref<engine::SceneObject> nativeAdsObject;  // the native cell made last
  bool isNativeAvailable = false;

  // Found once for the selector and every cell of its grid, which reach them
  // through it (a grid has many cells; each finding its own would say the
  // same missing one many times).
  Collaborator<DataController> saveData{*this, "its cells show no progress and it does not scroll", Need::Required};
  Collaborator<StageController> stageFlow{*this, "it builds no cells and its cells start no level", Need::Required};
  Collaborator<GameUIController> gameUI{*this, "the screens are not told it opens or closes"};
  Collaborator<NativeAds> nativeAds{*this, "it shows no native ads"};
  Collaborator<GlobalController> globalController{*this, "its cells show no video and no test-build state"};
  Collaborator<SoundManager> soundManager{*this, "its cells' taps are silent"};
  Collaborator<AnalyticsController> analyticsController{*this, "its events are not sent to analytics"};

  void Fields(engine::FieldVisitor& v) override;

  void Show() override;
  void Hide() override;
  // Builds the grid.
  virtual void SetUp() = 0;
  // Re-applies every cell's state.
  virtual void Refresh() = 0;

  bool IsOpen() const { return open; }
  bool IsBuilt() const { return built; }
  // The levels (1-based) the native cells follow, in grid order.
  const std::vector<int>& NativeAfter() const { return nativeAfter; }

  // Where the scroll view goes on opening: the current level's row as a share
  // of all rows, 1 at the top. With native cells, one is counted for every
  // three levels. Clamped to 0 to 1; a grid without rows stays at the top.
  static float ScrollTarget(int levelIndex, int levelLimit, int queuedNativeCells, int numColumns,
                            bool nativeAvailable);

 protected:
  void Start() override;
  void Update() override;

  virtual NativeAdSlot AdSlot() const = 0;
  virtual bool HasCells() const = 0;
  // Called by Show after the fade has started (the special selector logs its opening).
  virtual void OnShown() {}
  // The level (1-based) whose row the grid scrolls to on opening, and how many levels it shows.
  virtual int CurrentLevel(const GameData& data) const = 0;
  virtual int LevelCount() const = 0;

  // Builds the grid: asks the ad network for this selector's native ad, empties
  // the lists and the grid, then makes `count` cells named `prefix` + number,
  // each set up by `setUp(item, index, picture)` and followed by a native cell
  // when one is due.
  template <class Item, class SetUpCell>
  void BuildGrid(std::vector<engine::Ref<Item>>& list, int count, const std::string& prefix, SetUpCell setUp) {
    RequestNativeAd();
    list.clear();
    ClearGrid();
    WarnMissingPictures(count);
    std::unique_ptr<engine::ObjectCopier> cells = CopierOf(levelItemPrefab);
    natives = CopierOf(nativeAdsObjectPrefab);
    for (int i = 0; i < count; ++i) {
      engine::SceneObject* cell = MakeCell(cells.get(), prefix + std::to_string(i + 1));
      Item* item = cell ? cell->GetComponent<Item>() : nullptr;
      if (!item) {
        ReportBadTemplate(Item::ComponentName);
        return;
      }
      item->BelongTo(*this);
      setUp(*item, i, PictureOf(i));
      list.emplace_back(item);
      AddNativeCellAfter(i);
    }
    natives.reset();
  }
  template <class Item>
  static void RefreshAll(const std::vector<engine::Ref<Item>>& list) {
    for (const engine::Ref<Item>& item : list)
      if (item) item->Refresh();
  }

  // Empties the queue and destroys every cell of the grid.
  void ClearGrid();
  // Reads a cell template once for the copies of one build; null without one.
  static std::unique_ptr<engine::ObjectCopier> CopierOf(const engine::Ref<engine::SceneObject>& prefab);
  // A live copy under the grid, named `name`, active; its widgets hand their drags to the scroll view.
  engine::SceneObject* MakeCell(engine::ObjectCopier* copier, const std::string& name);
  // After the cell at `index` (level index + 1): a native cell when due, filled at once by the ad network.
  void AddNativeCellAfter(int index);
  void RequestNativeAd();
  // Has the second ad network draw this selector's slot into a native cell.
  void FillNativeCell(NativeAds& ads, engine::SceneObject& cell);
  engine::AssetRef<engine::Sprite> PictureOf(int index) const;
  void WarnMissingPictures(int count) const;
  void ReportBadTemplate(const char* component) const;

 private:
  engine::Task CoScrollToCurrent();

  bool open = false;
  bool built = false;
  std::unique_ptr<engine::ObjectCopier> natives;  // the native cell template, while a grid is built
  std::vector<int> nativeAfter;
};

}  // namespace game
