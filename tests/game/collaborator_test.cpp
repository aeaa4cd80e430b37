/*
 * Checks game::Collaborator, through which a component finds another one in its world and reports
 * its absence in the log a single time. Chime is a small component that asks for a SoundController
 * every frame and counts its successes; SetAnimEnd and GamePlayController show the same behaviour
 * in game components. Most tests read messages through Log::Capture, while the last needs LogFile,
 * because the severity prefix is looked for in the file's text.
 */
#include "game/core/Collaborator.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "game/audio/SoundController.h"
#include "game/gameplay/GamePlayController.h"
#include "game/gameplay/SetAnimEnd.h"
#include "game/stage/StageController.h"
#include "tests/game/GameTestWorld.h"

namespace {

// Counts, every frame, whether its sound player is there.
class Chime : public engine::Component {
  RUBOUT_COMPONENT(Chime)

 public:
  // The owner supplies the name at the front of the message and this text its end: "Chime: no
  // SoundController in this world; its sounds are skipped".
  game::Collaborator<game::SoundController> sound{*this, "its sounds are skipped"};
  game::SoundController* heard = nullptr;
  int framesWithSound = 0;

 protected:
  void Start() override { sound.Resolve(); }
  void Update() override {
    // Asks again each frame instead of keeping the pointer, which is how a replaced player is
    // picked up and a destroyed one is dropped; the result may be null.
    heard = sound.Get();
    if (heard) ++framesWithSound;
  }
};

// Counts lines, not occurrences: a line holding the fragment twice counts once.
int CountContaining(const engine::Log::Capture& log, const std::string& fragment) {
  return static_cast<int>(std::count_if(log.Lines().begin(), log.Lines().end(), [&](const std::string& line) {
    return line.find(fragment) != std::string::npos;
  }));
}

// The text a log file received while it was open, prefixes and all.
class LogFile {
 public:
  // The process id keeps test processes running side by side from writing to the same file.
  LogFile() : path(std::filesystem::temp_directory_path() / ("rubout-collaborator-" + std::to_string(getpid()))) {
    engine::Log::OpenFile(path.string());
  }
  ~LogFile() {
    engine::Log::OpenFile("");
    std::filesystem::remove(path);
  }
  // Reads through its own stream while the log is still open, so it sees only what has already
  // reached the file.
  std::string Text() const {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

 private:
  std::filesystem::path path;
};

}  // namespace

TEST(Collaborator, AMissingOneIsSaidOnceAtStartNamingTheOwnerAndWhatItLacks) {
  gametest::GameTestWorld game;
  engine::World& world = game.Open();
  engine::Log::Capture log;
  Chime& chime = world.Scenes().ActiveScene().CreateObject("Bell").AddComponent<Chime>();
  game.Tick();
  // Resolve in Start and Get in Update both find nothing in this first frame, yet there is one
  // line. Comparing the whole list also rules out any other output.
  EXPECT_EQ(log.Lines(), std::vector<std::string>{"Chime: no SoundController in this world; its sounds are skipped"});
  game.Tick(120);
  EXPECT_EQ(log.Lines().size(), 1u) << "said once, not every frame";
  EXPECT_EQ(chime.framesWithSound, 0);
}

TEST(Collaborator, APresentOneIsHandedOutAndReplacedOneFoundAgain) {
  gametest::GameTestWorld game;
  engine::World& world = game.Open();
  engine::Scene& scene = world.Scenes().ActiveScene();
  engine::Log::Capture log;
  engine::SceneObject& first = scene.CreateObject("Sound");
  game::SoundController& original = first.AddComponent<game::SoundController>();
  Chime& chime = scene.CreateObject("Bell").AddComponent<Chime>();
  game.Tick(3);
  EXPECT_EQ(chime.heard, &original);
  // Three ticks give three counted frames, so Start and the first Update share the first tick.
  EXPECT_EQ(chime.framesWithSound, 3);
  EXPECT_EQ(CountContaining(log, "Chime:"), 0);

  // The sound player replaced while the caller lives on (a reload of its scene).
  engine::Destroy(first);
  // No tick has passed since Destroy, so Get has to pass over the dying player and choose this
  // one.
  game::SoundController& replacement = scene.CreateObject("Sound again").AddComponent<game::SoundController>();
  EXPECT_EQ(chime.sound.Get(), &replacement) << "the old one is on its way out, in this very frame";
  game.Tick(2);
  EXPECT_EQ(chime.heard, &replacement);
  EXPECT_EQ(CountContaining(log, "Chime:"), 0);

  // Gone for good: said once, then quiet.
  engine::Destroy(replacement.GetSceneObject());
  game.Tick(30);
  EXPECT_EQ(chime.heard, nullptr);
  // Having found a player earlier does not silence the message: the loss is reported, once over
  // the 30 frames.
  EXPECT_EQ(CountContaining(log, "Chime: no SoundController in this world; its sounds are skipped"), 1);
}

// A game component that asks every frame: an ending on a level without the
// stage flow says so once and never plays; with it, it plays as before.
TEST(Collaborator, AnEndingWithoutTheStageFlowSaysSoOnceAndWithItStillEnds) {
  for (bool withStage : {false, true}) {
    SCOPED_TRACE(withStage ? "with the stage flow" : "without it");
    gametest::GameTestWorld game;
    engine::World& world = game.Launch();
    engine::Scene& scene = world.Scenes().ActiveScene();
    engine::Log::Capture log;
    game::StageController* stage = nullptr;
    {
      engine::World::ConstructionScope scope(world);
      if (withStage) {
        stage = &scene.CreateObject("Stage").AddComponent<game::StageController>();
        // A disabled stage still counts as present, since no missing line is expected for it; the
        // test sets IsOver by hand below.
        stage->SetEnabled(false);
      }
      scene.CreateObject("Level").AddComponent<game::GamePlayController>();
    }
    auto& ending = scene.CreateObject("Figure").AddComponent<game::SetAnimEnd>();
    game.Tick(60);
    // The message names StageFlow, though the component that satisfies it here is a
    // StageController.
    const std::string missing = "SetAnimEnd: no StageFlow in this world; its ending never plays";
    EXPECT_EQ(CountContaining(log, missing), withStage ? 0 : 1);
    if (stage) stage->IsOver = true;
    game.Tick(2);
    // Without the stage nothing can signal the end, so isDone has to stay false; with it, two
    // ticks after IsOver are enough.
    EXPECT_EQ(ending.isDone, withStage);
    EXPECT_EQ(CountContaining(log, missing), withStage ? 0 : 1);
  }
}

// What the game cannot work without is a warning; what tests and some scenes
// leave out on purpose is an info line.
TEST(Collaborator, ARequiredOneMissingIsAWarningAnOptionalOneAnInfoLine) {
  // Declared first so that the file is open before the world exists and is closed only after the
  // world is gone.
  LogFile file;
  gametest::GameTestWorld game;
  engine::World& world = game.Open();
  world.Scenes().ActiveScene().CreateObject("Level").AddComponent<game::GamePlayController>();
  world.Scenes().ActiveScene().CreateObject("Bell").AddComponent<Chime>();
  game.Tick();
  const std::string text = file.Text();
  EXPECT_NE(text.find("[warning] GamePlayController: no StageFlow in this world; the level never ends"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("[info] Chime: no SoundController in this world; its sounds are skipped"), std::string::npos)
      << text;
}
