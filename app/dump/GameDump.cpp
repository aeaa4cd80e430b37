/*
 * Registers the game's sections of the state dump and writes the stage, record, card, widget and
 * figure sections itself. Registering runs nothing: each function here reads the live world, the
 * game state and the controllers' instances only when a dump is built, then adds its own top-level
 * keys to the object it is handed. No section passes data to another. A missing controller shows
 * as null, false or zero, so the keys stay in place.
 */
#include "app/dump/GameDump.h"

#include "app/AdsScript.h"
#include "app/ErrorScreen.h"
#include "app/Inspect.h"
#include "app/TapReach.h"
#include "app/dump/ItemDumps.h"
#include "app/dump/StateDump.h"
#include "engine/core/World.h"
#include "engine/scratch/ScratchCard.h"
#include "engine/skeleton/SkeletonPlayer.h"
#include "engine/storage/JsonRecord.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasOrder.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "game/core/DataController.h"
#include "game/core/GameState.h"
#include "game/gameplay/GamePlayController.h"
#include "game/gameplay/SpineAnimController.h"
#include "game/stage/LevelController.h"
#include "game/stage/StageController.h"
#include "game/ui/UIBaseInteractive.h"

namespace app {
namespace {

using Json = nlohmann::ordered_json;

const char* StageName(game::StageScreen stage) {
  switch (stage) {
    case game::StageScreen::None: return "None";
    case game::StageScreen::Home: return "Home";
    case game::StageScreen::InGame: return "InGame";
    case game::StageScreen::LevelSelector: return "LevelSelector";
  }
  // Reached only by a value outside the listed cases. With no default in the switch, a compiler
  // can still warn when a new stage has no name here.
  return "None";
}

// The loaded level: its template path, "special:<index>", or null.
Json LevelName() {
  // The live level, not the template last loaded: after going home there is none.
  game::LevelController* loader = game::LevelController::Instance();
  if (!loader || !loader->LoadedLevel || !loader->Level) return nullptr;
  // The special case goes first because it has an index of its own: special index 3 gives
  // "special:3". A main level is named by the loader's levelIndex, not by the CurrentLevelIndex
  // that AddStage writes.
  if (game::GameState::Current().CurrentLevelType == game::LevelType::Special)
    return "special:" + std::to_string(game::GameState::Current().CurrentLevelSpecialIndex);
  return loader->MainLevelPath(loader->levelIndex);
}

// One entry for each card in list order. An unset card becomes null instead of being skipped, so
// positions still match the list: 0.5, unset, 1 gives [0.5, null, 1].
Json CardFractions(const std::vector<engine::Ref<engine::ScratchCard>>& cards) {
  Json list = Json::array();
  for (const auto& card : cards) list.push_back(card ? Json(card->Progress()) : Json(nullptr));
  return list;
}

// The game state is there in any case, but the two controllers may be null, so what comes from
// them falls back to false or 0. A limit of 0 can therefore also mean that there is no stage
// controller.
void AddStage(Json& d) {
  const game::GameState& G = game::GameState::Current();
  game::StageController* stage = game::StageController::Instance();
  game::GamePlayController* play = game::GamePlayController::Instance();
  d["stage"] = StageName(G.CurrentStage);
  d["levelType"] = G.CurrentLevelType == game::LevelType::Special ? "Special" : "Main";
  d["currentLevelIndex"] = G.CurrentLevelIndex;
  d["currentLevelSpecialIndex"] = G.CurrentLevelSpecialIndex;
  d["replayCount"] = G.ReplayCount;
  d["replayingLevel"] = G.ReplayingLevel;
  d["isOver"] = stage && stage->IsOver;
  d["isStart"] = game::GameState::Current().IsStart;
  d["isWin"] = play && play->isWin;
  d["levelLimit"] = stage ? stage->LevelLimit : 0;
  d["specialLevelLimit"] = stage ? stage->SpecialLevelLimit() : 0;
  d["level"] = LevelName();
}

void AddRecords(Json& d) {
  game::DataController* data = game::DataController::Instance();
  d["gameData"] = data ? engine::JsonRecord::ToJson(data->Data) : Json(nullptr);
  d["gameStats"] = data ? engine::JsonRecord::ToJson(data->Stats) : Json(nullptr);
  const game::GameState& G = game::GameState::Current();
  // The flags come from the game state, so they are written even when there is no data controller
  // and both records above are null.
  d["flags"] = {{"isSoundOn", G.IsSoundOn}, {"isMusicOn", G.IsMusicOn},       {"isHapticOn", G.IsHapticOn},
                {"isRated", G.IsRated},     {"isDailyShown", G.IsDailyShown}, {"loginDay", G.LoginDay}};
}

void AddCards(Json& d) {
  game::GamePlayController* play = game::GamePlayController::Instance();
  if (!play) {
    d["cards"] = nullptr;
    return;
  }
  Json cards = Json::object();
  // The group names serve as the JSON keys, so a name added to CardGroupNames appears in the dump
  // without a change here. CardGroup must return a list for each of those names, since its result
  // is dereferenced at once.
  for (const char* name : game::GamePlayController::CardGroupNames) cards[name] = CardFractions(*play->CardGroup(name));
  d["cards"] = std::move(cards);
}

// The part of an interface object's rectangle that its masks let show (a scrolled cell's).
engine::Rect VisiblePart(const engine::RectTransform& rect) {
  // Starts with the whole rectangle and cuts it by each masked parent in turn, so nested masks add
  // up: a cell from 0 to 100 under masks from 20 to 200 and from 0 to 60 keeps 20 to 60. The walk
  // starts at the parent, so a mask on the object itself does not count.
  engine::Rect visible = rect.ScreenRect();
  for (const engine::SceneObject* o = rect.GetSceneObject().Parent(); o; o = o->Parent())
    if (o->GetComponent<engine::RectMask>())
      if (const auto* mask = o->GetComponent<engine::RectTransform>())
        visible = engine::Intersect(visible, mask->ScreenRect());
  return visible;
}

void AddWidgets(Json& d) {
  Json widgets = Json::array();
  for (game::UIBaseInteractive* widget : engine::World::Current().FindObjectsOfType<game::UIBaseInteractive>()) {
    engine::SceneObject& object = widget->GetSceneObject();
    if (engine::EffectiveAlpha(object) <= 0) continue;  // faded out: not visible
    std::vector<std::string> operations = widget->BoundOperations();
    // Only the first bound operation is written, or null when there is none. "interactable" is the
    // answer of the tap test for the object, not a flag read from the widget.
    widgets.push_back({{"path", object.Path()},
                       {"action", operations.empty() ? Json(nullptr) : Json(operations.front())},
                       {"interactable", ReachOfTap(engine::World::Current(), object).What == TapReach::Kind::Reaches}});
    // Added to the entry just pushed, so a widget without a RectTransform has no "rect" key at
    // all, rather than a null one.
    if (const auto* rect = object.GetComponent<engine::RectTransform>())
      widgets.back()["rect"] = ScriptRect(VisiblePart(*rect));
  }
  d["widgets"] = widgets;
}

// Every animated figure, what its track 0 plays (null for nothing) and what each slot shows
// (null for nothing), so the face a figure wears can be checked.
void AddFigures(Json& d) {
  Json figures = Json::array();
  for (game::SpineAnimController* figure : engine::World::Current().FindObjectsOfType<game::SpineAnimController>()) {
    engine::SkeletonPlayer* skeleton = figure->Driven();
    // A figure without a skeleton is still listed, with a null animation and an empty attachments
    // object. An empty name stands for nothing playing and is turned into null below.
    const std::string playing = skeleton ? skeleton->CurrentAnimationName() : std::string();
    Json attachments = Json::object();
    if (skeleton)
      for (const engine::Slot& slot : skeleton->GetSkeleton().Slots())
        attachments[slot.Name()] = slot.AttachmentName.empty() ? Json(nullptr) : Json(slot.AttachmentName);
    figures.push_back({{"path", figure->GetSceneObject().Path()},
                       {"animation", playing.empty() ? Json(nullptr) : Json(playing)},
                       {"attachments", attachments}});
  }
  d["figures"] = figures;
}

}  // namespace

// Sections run in this order and ordered_json keeps insertion order, so moving a line moves its
// keys in the file. AddAdsSection takes the dump itself instead of the JSON, so it is called here
// and not registered.
void AddGameSections(StateDump& dump) {
  dump.AddSection(AddStage);
  dump.AddSection(AddRecords);
  dump.AddSection(AddCards);
  dump.AddSection(AddWidgets);
  dump.AddSection(AddFigures);
  dump.AddSection(AddSceneError);
  dump.AddSection(AddShopSection);
  dump.AddSection(AddCollectionSection);
  dump.AddSection(AddCharacterSection);
  AddAdsSection(dump);
}

}  // namespace app
