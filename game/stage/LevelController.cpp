/*
 * Chooses a level template, makes the live level from it and works out which main level comes
 * next. LoadLevel must run before SetUpLevel: it clears or adopts the level already under this
 * object and records the template that SetUpLevel copies. IsLoadedLevelArriving covers the time
 * between the two, using the file path LoadLevel stored.
 */
#include "game/stage/LevelController.h"

#include <algorithm>
#include <charconv>

#include "engine/assets/AssetLoader.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/core/DataController.h"
#include "game/core/GameState.h"
#include "game/core/GlobalController.h"

namespace game {

namespace {

// The number after the first "_" of a level root's name ("Level_12" gives 12); 0 when there is none.
int NumberInName(const std::string& name) {
  const size_t underscore = name.find('_');
  if (underscore == std::string::npos) return 0;
  const size_t end = name.find('_', underscore + 1);
  const std::string piece =
      name.substr(underscore + 1, end == std::string::npos ? std::string::npos : end - underscore - 1);
  int number = 0;
  const auto [rest, fault] = std::from_chars(piece.data(), piece.data() + piece.size(), number);
  // The whole piece must be a number: "Level_12_b" gives 12, but "Level_12b", "Level_" and a value
  // too large for int give 0.
  if (fault != std::errc() || rest != piece.data() + piece.size()) return 0;
  return number;
}

}  // namespace

void LevelController::Fields(engine::FieldVisitor& v) {
  Component::Fields(v);
  v.Field("ListLevelSpecials", ListLevelSpecials);
}

int LevelController::LoadLevel(int level, int levelLimit, bool forcedChange) {
  Level = nullptr;
  engine::SceneObject& self = GetSceneObject();
  for (size_t i = 0; i < self.ChildCount() && !Level; ++i) {
    engine::SceneObject& child = *self.Child(i);
    // Destroyed children can still be listed here, so they are skipped and the first live level
    // wins.
    if (!child.IsDestroyed()) Level = child.GetComponent<SingleLevelController>();
  }
  if (Level) {
    if (!forcedChange) {
      // A level placed in the scene while authoring is used as it is.
      const std::string& name = Level->GetSceneObject().Name;
      CurrentLevel = NumberInName(name);
      if (CurrentLevel == 0) engine::Log::Warning("placed level \"" + name + "\" has no \"_\" and number in its name");
      // With no template recorded, a later SetUpLevel creates nothing beside the placed level.
      LoadedLevel = nullptr;
      LoadedLevelFile.clear();
      return CurrentLevel;
    }
    engine::Destroy(Level->GetSceneObject());
    Level = nullptr;
  }

  if (levelLimit == 0) {
    levelIndex = level;
  } else {
    // Template numbers start at 1, so a remainder of 0 stands for the last one: with a limit of
    // 20, level 45 loads template 5 and level 40 loads template 20.
    const int r = level % levelLimit;
    levelIndex = r != 0 ? r : levelLimit;
  }

  LoadedLevel = nullptr;
  LoadedLevelFile.clear();
  engine::AssetLoader* loader = engine::AssetLoader::Find();
  std::string path;  // the chosen template's content path
  if (GameState::Current().CurrentLevelType == LevelType::Special) {
    const int special = GameState::Current().CurrentLevelSpecialIndex;
    if (special >= 0 && special < static_cast<int>(ListLevelSpecials.size())) {
      LoadedLevel = ListLevelSpecials[special].Prefab.Asset;
      path = ListLevelSpecials[special].Prefab.Path;
    }
    if (!LoadedLevel)
      engine::Log::Error("special level " + std::to_string(special) + " has no template in ListLevelSpecials (" +
                         std::to_string(ListLevelSpecials.size()) + " entries)");
  } else {
    path = MainLevelPath(levelIndex);
    // This text is logged when there is no loader; otherwise Load can replace it with its own
    // reason.
    std::string error = "no asset loader";
    if (loader) LoadedLevel = loader->Load<engine::Template>(path, &error);
    if (!LoadedLevel) engine::Log::Error("level template " + path + " not loaded: " + error);
  }
  if (LoadedLevel && loader) LoadedLevelFile = loader->FilePath(typeid(engine::Template), path);
  // Keeps the number asked for, not the wrapped one, which stays in levelIndex.
  CurrentLevel = level;
  return level;
}

std::string LevelController::MainLevelPath(int number) const {
  return levelPrefabPath + levelPrefix + std::to_string(number);
}

void LevelController::SetUpLevel() {
  if (!LoadedLevel || Level) return;
  engine::SceneObject& copy = engine::Instantiate(*LoadedLevel, &GetSceneObject());
  Level = copy.GetComponent<SingleLevelController>();
  if (Level) return;
  engine::Log::Error(LoadedLevel->Label + ": the level's root has no SingleLevelController");
  // A copy without the controller could not be found again through Level, so it is removed at
  // once.
  engine::Destroy(copy);
}

bool LevelController::IsLoadedLevelArriving() const {
  const engine::AssetLoader* loader = engine::AssetLoader::Find();
  return loader && LoadedLevel && !Level && loader->IsStillArriving(LoadedLevelFile);
}

// For finished levels 1, 2 and 4, with LevelAfter giving the next number, 2 is already in the list
// and 3 is not, so 3 is returned. With nothing finished the answer is 1.
int LevelController::GetNextLevelInOrder() {
  const GlobalController* core = global.Get();
  // The test build goes on from the main level just played; a special level's
  // win leaves it where it was, to be played next.
  if (core && core->ForTesting) {
    const GameState& state = GameState::Current();
    return state.CurrentLevelType == LevelType::Special ? state.CurrentLevelIndex
                                                        : GameData::LevelAfter(state.CurrentLevelIndex);
  }
  DataController* saved = data.Get();
  if (!saved) return 1;
  std::vector<int>& levels = saved->Data.Levels;
  // Sorts the saved list itself, in place; both the walk and the binary search below rely on
  // ascending order. Equal numbers compare as not less, as std::sort requires, so duplicates do no
  // harm.
  std::sort(levels.begin(), levels.end(), [](int x, int y) { return SortLevelsAccending(x, y) < 0; });
  int candidate = 1;
  for (int finished : levels) {
    candidate = GameData::LevelAfter(finished);
    // The list is sorted: a binary search keeps a long list cheap at the level end.
    if (candidate == finished || !std::binary_search(levels.begin(), levels.end(), candidate)) break;
  }
  return candidate;
}

}  // namespace game
