#pragma once
// Turns a level number into a level template and the template into a live
// level under its own scene object. Main levels load by path,
// "StageLevel/Level_" + number, wrapping at the number of templates; special
// levels are entries of the authored ListLevelSpecials. It also owns the rule
// for which main level follows a finished one.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Template.h"
#include "engine/core/Ref.h"
#include "game/core/Collaborator.h"
#include "game/core/Singleton.h"
#include "game/core/StageLinks.h"
#include "game/stage/LevelAsset.h"
#include "game/stage/SingleLevelController.h"

namespace game {

class DataController;
class GlobalController;

class LevelController : public Singleton<LevelController>, public LevelLoading {
  RUBOUT_COMPONENT(LevelController)

 public:
  static constexpr const char* levelPrefix = "Level_";
  // Asset-loader folder of the main level templates.
  std::string levelPrefabPath = "StageLevel/";
  // The level number of the last LoadLevel (or of a pre-placed level's name).
  int CurrentLevel = 0;
  // The template chosen by the last LoadLevel; null when none was found.
  std::shared_ptr<const engine::Template> LoadedLevel;
  // The content path of that template's file ("StageLevel/Level_3.json"); empty when none was found.
  std::string LoadedLevelFile;
  bool HasLoadedLevel() const override { return LoadedLevel != nullptr; }
  // The live level under this object; absent until SetUpLevel, or once destroyed.
  engine::Ref<SingleLevelController> Level;
  // The template number actually loaded, after wrapping.
  int levelIndex = 0;
  // The special levels, in offer order; a position here is a special level's index.
  std::vector<LevelAsset> ListLevelSpecials;

  void Fields(engine::FieldVisitor& v) override;

  // Chooses the template for `level` (by GameState::CurrentLevelType)
  // and returns the level number it stands for. A level already placed under
  // this object is used as it is, unless `forcedChange` destroys it.
  int LoadLevel(int level, int levelLimit, bool forcedChange);
  // Creates the live copy of the loaded template when there is no live level.
  void SetUpLevel();
  // The loaded template's art is still on its way (the asset loader's IsStillArriving).
  bool IsLoadedLevelArriving() const;
  // The template path of main level template `number` (after wrapping):
  // levelPrefabPath + "Level_" + number.
  std::string MainLevelPath(int number) const;
  // The main level that follows a win: the lowest gap above the lowest finished level.
  int GetNextLevelInOrder();
  // -1 when x < y, otherwise 1: the order GameData::Levels is sorted in.
  static int SortLevelsAccending(int x, int y) { return x < y ? -1 : 1; }

 private:
  Collaborator<GlobalController> global{*this, "it cannot tell a test build"};
  Collaborator<DataController> data{*this, "the next level is always level 1", Need::Required};
};

}  // namespace game
