/*
 * Runs a level selector from opening to closing and supplies the steps its grid is built with.
 * Show has the grid built if there are no cells yet, switches the panel on, pops it in and starts
 * a coroutine that glides to the current level. A build empties the old grid, copies the cell
 * templates and queues the native cells, which Update takes off the queue as ads arrive. Hide only
 * fades the panel out, so the cells stay for the next opening.
 */
#include "game/ui/SelectorScreen.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/tween/Tween.h"
#include "game/audio/SoundManager.h"
#include "game/core/DataController.h"
#include "game/core/GlobalController.h"
#include "game/services/AnalyticsController.h"
#include "game/stage/StageController.h"
#include "game/ui/GameUIController.h"
#include "game/ui/UIBaseInteractive.h"

namespace game {

void SelectorScreen::Fields(engine::FieldVisitor& v) {
  v.Field("canvasGroup", canvasGroup);
  v.Field("content", content);
  v.Field("grid", grid);
  v.Field("levelAvatars", levelAvatars);
  v.Field("levelItemPrefab", levelItemPrefab);
  v.Field("nativeAdsObjectPrefab", nativeAdsObjectPrefab);
  v.Field("scroll", scroll);
  v.Field("numColumns", numColumns);
  v.Field("nativeAppearanceRate", nativeAppearanceRate);
}

// Level 10 of 30 with 10 queued native cells, 3 columns and native ads available gives k = 10 + 3
// = 13, row 12 / 3 = 4 and 40 / 3 = 13.33 rows, so the target is 1 - 4 / 13.33 = 0.7.
float SelectorScreen::ScrollTarget(int levelIndex, int levelLimit, int queuedNativeCells, int numColumns,
                                   bool nativeAvailable) {
  const int columns = std::max(numColumns, 1);
  const int k = nativeAvailable ? levelIndex + levelIndex / 3 : levelIndex;
  const int row = (k - 1) / columns;  // truncates towards zero, so level 1 (and 0) is row 0
  const float rows = static_cast<float>(levelLimit + queuedNativeCells) / static_cast<float>(columns);
  // No levels and no queued cells give zero rows, which would divide by zero below.
  if (rows <= 0) return 1;
  return engine::Clamp01(1 - static_cast<float>(row) / rows);
}

void SelectorScreen::Start() {
  saveData.Resolve();
  stageFlow.Resolve();
  gameUI.Resolve();
  nativeAds.Resolve();
  globalController.Resolve();
  soundManager.Resolve();
  analyticsController.Resolve();
}

void SelectorScreen::Show() {
  if (!HasCells()) SetUp();
  if (content) content->SetActive(true);
  // A selector opened again while it still fades out stops fading.
  if (canvasGroup) engine::Tween::Kill(canvasGroup->GetSceneObject());
  Pop.In(canvasGroup.Get(), content.Get());
  // The callback that ends a fade-out checks this flag, so a selector opened again in the meantime
  // keeps its panel on.
  open = true;
  if (GameUIController* ui = gameUI.Get()) ui->NoteOpened(*this);
  Refresh();
  OnShown();
  engine::Tasks::Start(*this, CoScrollToCurrent());
}

void SelectorScreen::Hide() {
  open = false;
  if (GameUIController* ui = gameUI.Get()) ui->NoteClosed(*this);
  if (!canvasGroup) return;
  engine::Tween::Kill(canvasGroup->GetSceneObject());
  engine::Ref<SelectorScreen> self = this;
  Pop.Out(canvasGroup.Get(), nullptr, GetSceneObject(), [self] {
    // Faded out and still closed: the panel goes off until the next opening.
    if (self && !self->open && self->content) self->content->SetActive(false);
  });
}

engine::Task SelectorScreen::CoScrollToCurrent() {
  co_await engine::NextFrame();
  DataController* data = saveData.Get();
  StageController* stage = stageFlow.Get();
  engine::ScrollView* view = scroll.Get();
  if (!data || !stage || !view) co_return;
  const float target = ScrollTarget(CurrentLevel(data->Data), LevelCount(),
                                    static_cast<int>(listNativeAdsObject.size()), numColumns, isNativeAvailable);
  // The tween runs for 0.4 s and may outlast the view, so each step tests the reference before
  // moving it.
  engine::Ref<engine::ScrollView> weak = view;
  engine::Tween::Value(view->GetSceneObject(), view->VerticalNormalizedPosition(), target, ScrollSeconds,
                       [weak](float position) {
                         if (weak) weak->SetVerticalNormalizedPosition(position);
                       });
}

void SelectorScreen::Update() {
  if (listNativeAdsObject.empty()) return;
  NativeAds* ads = nativeAds.Get();
  if (!ads || !ads->HasNativeAd(AdSlot())) return;
  engine::Ref<engine::SceneObject> cell = listNativeAdsObject.front();
  // The cell leaves the queue whether or not it still exists; a destroyed one is dropped without
  // an ad being drawn.
  listNativeAdsObject.erase(listNativeAdsObject.begin());
  if (cell) FillNativeCell(*ads, *cell);
}

void SelectorScreen::RequestNativeAd() {
  if (NativeAds* ads = nativeAds.Get()) ads->RequestNativeAdFor(AdSlot());
}

void SelectorScreen::FillNativeCell(NativeAds& ads, engine::SceneObject& cell) {
  if (NativeAdsObject* frame = cell.GetComponentInChildren<NativeAdsObject>(true))
    ads.ParseNativeAdTo(AdSlot(), *frame);
}

// Takes a zero-based index, so level 1 is at 0. Outside the list it gives an empty reference,
// which lets a grid have more levels than pictures.
engine::AssetRef<engine::Sprite> SelectorScreen::PictureOf(int index) const {
  return index >= 0 && index < static_cast<int>(levelAvatars.size()) ? levelAvatars[index]
                                                                     : engine::AssetRef<engine::Sprite>();
}

void SelectorScreen::WarnMissingPictures(int count) const {
  if (static_cast<int>(levelAvatars.size()) < count)
    engine::Log::Error(std::string(TypeName()) + ": " + std::to_string(levelAvatars.size()) + " level pictures for " +
                       std::to_string(count) + " levels; the rest show none");
}

void SelectorScreen::ReportBadTemplate(const char* component) const {
  engine::Log::Error(std::string(TypeName()) + ": the cell template has no " + component);
}

void SelectorScreen::ClearGrid() {
  built = true;
  listNativeAdsObject.clear();
  nativeAfter.clear();
  nativeAdsObject.Reset();
  const DataController* data = saveData.Get();
  // Native cells are off only when save data is present and says ads are removed; without save
  // data they stay available.
  isNativeAvailable = !(data && data->Stats.NoAds);
  engine::SceneObject* cells = grid.Get();
  if (!cells) return;
  for (size_t i = 0; i < cells->ChildCount(); ++i) GetSceneObject().GetWorld().Destroy(*cells->Child(i));
}

std::unique_ptr<engine::ObjectCopier> SelectorScreen::CopierOf(const engine::Ref<engine::SceneObject>& prefab) {
  engine::SceneObject* source = prefab.Get();
  if (!source) return nullptr;
  auto copier = std::make_unique<engine::ObjectCopier>(*source);
  for (const std::string& error : copier->Errors()) engine::Log::Error(error);
  return copier;
}

engine::SceneObject* SelectorScreen::MakeCell(engine::ObjectCopier* copier, const std::string& name) {
  engine::SceneObject* cells = grid.Get();
  // Null makes the caller stop or skip: BuildGrid reports a bad template and ends, while
  // AddNativeCellAfter leaves the native cell out.
  if (!cells || !copier) return nullptr;
  engine::SceneObject& cell = copier->Copy(cells);
  cell.Name = name;
  cell.SetActive(true);
  if (engine::ScrollView* view = scroll.Get())
    for (UIBaseInteractive* widget : cell.GetComponentsInChildren<UIBaseInteractive>(true))
      widget->draggableRoot = view->GetSceneObject();
  return &cell;
}

void SelectorScreen::AddNativeCellAfter(int index) {
  // At least 1, as a rate of 0 would divide by zero in the remainder. With rate 3 the indexes 0, 3
  // and 6 are due, so nativeAfter gets 1, 4 and 7.
  const int rate = std::max(nativeAppearanceRate, 1);
  if (!isNativeAvailable || index % rate != 0) return;
  engine::SceneObject* cell = MakeCell(natives.get(), "NativeAd_" + std::to_string(index + 1));
  if (!cell) return;
  nativeAdsObject = cell;
  nativeAfter.push_back(index + 1);
  if (NativeAds* ads = nativeAds.Get()) FillNativeCell(*ads, *cell);
  // Queued even after the fill above, so Update draws into the cell again once the network reports
  // an ad.
  listNativeAdsObject.emplace_back(cell);
}

}  // namespace game
