#pragma once
// A small level for the tests of the endings, movers and hints: a launched
// game with input, a stage whose own flow is off (tests end it by setting
// IsOver), a GamePlayController that holds the outcome, and animated figures
// made from a tiny skeleton written here.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "game/gameplay/GamePlayController.h"
#include "game/gameplay/SpineAnimController.h"
#include "game/stage/StageController.h"
#include "tests/game/GameTestWorld.h"

namespace figuretest {

using gametest::Frame;

// Animations without timelines, only lengths; "wave" turns the hand.
inline const char* const FigureFile = R"({
  "bones": [{"name": "root"}, {"name": "hand", "parent": "root", "x": 1, "y": 2}],
  "skins": {"default": {}, "party": {}},
  "animations": {
    "idle": {"duration": 2},
    "win": {"duration": 1}, "end": {"duration": 0.5}, "final": {"duration": 0.5},
    "lose": {"duration": 1}, "endLose": {"duration": 0.5}, "endLose2": {"duration": 0.5},
    "sec": {"duration": 0.5}, "secEnd": {"duration": 0.5},
    "wave": {"duration": 1, "bones": {"hand": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 90}]}}}
  }
})";

inline std::shared_ptr<engine::SkeletonData> FigureData() {
  std::string error;
  auto data = engine::ParseSkeletonData(FigureFile, "figure.json", nullptr, error);
  EXPECT_TRUE(data) << error;
  return data;
}

// An animated figure: its skeleton and the wrapper the game drives it through.
struct Figure {
  engine::SceneObject* Object = nullptr;
  engine::SkeletonAnimation* Skeleton = nullptr;
  game::SpineAnimController* Spine = nullptr;
};

// What played on a figure's track 0, one name per animation started (a
// restart of the same animation counts again).
class TrackLog {
 public:
  explicit TrackLog(engine::SkeletonAnimation& skeleton) : skeleton(&skeleton) { Look(); }

  void Look() {
    std::shared_ptr<engine::TrackEntry> now = skeleton->GetState().GetCurrent(0);
    if (now && now != last) Names.push_back(now->AnimationName());
    last = now;
  }

  std::vector<std::string> Names;

 private:
  engine::SkeletonAnimation* skeleton;
  std::shared_ptr<engine::TrackEntry> last;  // held, so a new entry never shares its address
};

class FigureLevel {
 public:
  FigureLevel() {
    test.Launch();
    input = &World().AddSystem<engine::Input>();
    engine::World::ConstructionScope scope(World());
    stage = &Scene().CreateObject("Stage").AddComponent<game::StageController>();
    stage->SetEnabled(false);
    play = &Scene().CreateObject("Level").AddComponent<game::GamePlayController>();
  }

  Figure MakeFigure(const std::string& name, const std::string& startAnimation = "idle") {
    Figure f;
    f.Object = &Scene().CreateObject(name);
    f.Skeleton = &f.Object->AddComponent<engine::SkeletonAnimation>();
    f.Skeleton->AnimationName = startAnimation;
    f.Skeleton->SetSkeletonData(FigureData());
    f.Spine = &f.Object->AddComponent<game::SpineAnimController>();
    f.Spine->SkeletonData = f.Skeleton;
    return f;
  }

  engine::SceneObject& Object(const std::string& name) { return Scene().CreateObject(name); }

  // Ends the stage with an outcome, as the judging does.
  void End(bool win) {
    play->isWin = win;
    stage->IsOver = true;
  }

  void Tick(int frames = 1) { test.Tick(frames); }
  void Seconds(float seconds) { Tick(static_cast<int>(seconds * 60 + 0.5f)); }
  // Runs frames, noting what each figure's track 0 shows after every one.
  void Tick(int frames, std::vector<TrackLog*> logs) {
    for (int i = 0; i < frames; ++i) {
      Tick();
      for (TrackLog* log : logs) log->Look();
    }
  }

  engine::World& World() { return test.World(); }
  engine::Scene& Scene() { return World().Scenes().ActiveScene(); }

  gametest::GameTestWorld test;
  engine::Input* input = nullptr;
  game::StageController* stage = nullptr;
  game::GamePlayController* play = nullptr;
};

}  // namespace figuretest
