/*
 * Drives a GamePlayController through scripted pointer input and checks how a release is judged,
 * what the outcome changes in the scene, what happens on the first frame and when the erase sound
 * is requested. A test builds a Level, fills the controller's lists by hand, runs one frame so the
 * controller can start, then presses and releases the pointer over two more frames. The release is
 * what triggers judging. Results are read back from the stage's IsOver flag, the controller's
 * flags, the cards' progress and the state of the scene objects. Lists and saved data have to be
 * in place before that first frame if the test depends on start-up work.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameTestWorld.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scratch/ScratchCard.h"
#include "game/audio/MusicPlaylistManager.h"
#include "game/audio/SoundManager.h"
#include "game/core/GameState.h"
#include "game/gameplay/GamePlayController.h"
#include "game/gameplay/HandleButtonEvent.h"
#include "game/gameplay/Movers.h"
#include "game/gameplay/SetAnimEnd.h"
#include "game/stage/CameraController.h"
#include "game/stage/StageController.h"

using game::GamePlayController;

namespace {

// A scripted ending that counts its secondary-animation requests.
class CountingEnd : public game::SetAnimEnd {
 public:
  // The odd spelling has to match the virtual in SetAnimEnd; with override, a mismatch stops the
  // build instead of leaving a counter that stays at 0.
  void RunSecndaryAnim() override { ++Requests; }
  int Requests = 0;
};

// One level in a launched game: a stage (disabled, so that its own flow does
// not run), a camera rig, and a GamePlayController whose cards are made
// with an exact erased share.
class Level {
 public:
  // The saved index is written after launch but before any frame runs, because the controller
  // decides on its first frame whether the tutorial stays.
  explicit Level(int savedLevelIndex = 0) {
    test.Launch();
    test.Data().Data.LevelIndex = savedLevelIndex;
    input = &World().AddSystem<engine::Input>();
    // Fixes the pixel space in which the tests give pointer positions such as {5, 5} and {300,
    // 400}.
    engine::Screen::SetSize(1080, 1920);

    // The scope lasts until the constructor returns, so stage, camera and controller are all built
    // inside it; cards and objects that a test adds later are not.
    engine::World::ConstructionScope scope(World());
    engine::SceneObject& stageObject = Scene().CreateObject("Stage");
    stage = &stageObject.AddComponent<game::StageController>();
    // IsOver still changes while the component is disabled, which is how the tests see that an
    // outcome was decided.
    stage->SetEnabled(false);
    engine::SceneObject& rig = Scene().CreateObject("Camera");
    rig.GetTransform().LocalPosition = {0, 0, -10};
    camera = &rig.AddComponent<engine::Camera>();
    rig.AddComponent<game::CameraController>().GameCamera = camera;
    controller = &Scene().CreateObject("Level").AddComponent<GamePlayController>();
  }

  // A card of 100 card pixels, far from the pointer, erased to `share`.
  engine::ScratchCard& Card(float share, bool active = true) {
    // The counter is raised before use, so names run Card1, Card2 and so on, and stay distinct
    // within one Level.
    engine::SceneObject& o = Scene().CreateObject("Card" + std::to_string(++cards));
    // The distance keeps the press in Release() from rubbing the card, which would shift a share
    // that was set exactly.
    o.GetTransform().LocalPosition = {100, 0, 0};
    o.AddComponent<engine::SpriteRenderer>().SetSprite(
        std::make_shared<engine::Sprite>(std::make_shared<engine::Texture>(100, 1, engine::Color32{9, 9, 9, 255})));
    engine::ScratchCard& card = o.AddComponent<engine::ScratchCard>();
    card.BrushRadius = 0.5f;  // one pixel at a time
    card.StampSpacing = 1;
    EXPECT_TRUE(card.ScratchTo(share));
    // Exact float equality is intended. With 100 pixels erased one at a time, 0.7 means 70 pixels
    // and 0.69 means 69, so the judging cases can sit right at a threshold or one pixel beside it.
    // A wider brush would overshoot and blur those cases.
    EXPECT_EQ(card.Progress(), share);
    // Deactivation comes last, so an inactive card still carries the share it was erased to and a
    // test can tell whether a reset reached it.
    o.SetActive(active);
    return card;
  }
  GamePlayController::RefList<engine::ScratchCard> Cards(const std::vector<float>& shares) {
    GamePlayController::RefList<engine::ScratchCard> list;
    // Cards are created in the order of the shares, so list index and share index match. No shares
    // give an empty list, which is a case of its own for the judging.
    for (float s : shares) list.emplace_back(&Card(s));
    return list;
  }

  engine::SceneObject& Object(const std::string& name) { return Scene().CreateObject(name); }

  // A finger pressed away from every card and released; a frame each.
  void Release() {
    // The press gets its own frame so that the controller sees the pointer held before it goes up;
    // judging then happens in the second frame.
    input->PointerDown({5, 5});
    Tick();
    input->PointerUp();
    Tick();
  }
  void Tick(int frames = 1) { test.Tick(frames); }

  engine::World& World() { return test.World(); }
  engine::Scene& Scene() { return World().Scenes().ActiveScene(); }

  // Holds the world that the raw pointers below point into. They own nothing and are valid no
  // longer than this Level, so references to cards or objects must not outlive it either.
  gametest::GameTestWorld test;
  engine::Input* input = nullptr;
  engine::Camera* camera = nullptr;
  game::StageController* stage = nullptr;
  GamePlayController* controller = nullptr;
  int cards = 0;
};

// TryAgain stands for a release that decides nothing: the stage is not over, and the player can go
// on erasing.
enum class Outcome { Win, Loss, TryAgain };

// One row of the judging table. Rows may stop early, in which case the trailing members take the
// defaults below: no secondary animation, not creative, and a threshold of 0.7.
struct JudgeCase {
  const char* Name;
  std::vector<float> Right, Fail, Lose, Secondary;
  Outcome Expected;
  bool SecondaryAnim = false;
  bool Creative = false;
  float Percent = 0.7f;
};

std::vector<float> Shares(const GamePlayController::RefList<engine::ScratchCard>& cards) {
  std::vector<float> out;
  for (const auto& c : cards) out.push_back(c->Progress());
  return out;
}

// Keeps the length of the input, so a reset list can be compared as a whole and an empty group
// compares equal to an empty result.
std::vector<float> Zeros(const std::vector<float>& shares) { return std::vector<float>(shares.size(), 0.0f); }

}  // namespace

// Runs each row in a fresh Level, since a decided level ignores later releases and would carry its
// result into the next row.
TEST(GamePlayJudging, EachReleaseIsJudgedByTheFourGroups) {
  // The rows pin down which comparisons are inclusive. Right cards count at 0.7 or more and a fail
  // card blocks at 0.3 or more, while a lose card must exceed 0.3 and a secondary card must exceed
  // 0.7. A blocking fail card comes first and voids both win and loss; after that, complete right
  // cards beat lose cards, so right 0.7 with lose 0.9 wins. Creative levels need all lose cards
  // above the limit, so an empty lose group counts as a loss.
  const JudgeCase cases[] = {
      {"right at its threshold wins", {0.7f}, {}, {}, {}, Outcome::Win},
      {"right just below its threshold tries again", {0.69f}, {}, {}, {}, Outcome::TryAgain},
      {"every right card must reach it", {0.7f, 0.69f}, {}, {}, {}, Outcome::TryAgain},
      {"a fail card at its limit voids a win", {0.7f}, {0.3f}, {}, {}, Outcome::TryAgain},
      {"a fail card below its limit lets it win", {0.7f}, {0.29f}, {}, {}, Outcome::Win},
      {"a lose card at its threshold does not lose", {0.5f}, {}, {0.3f}, {}, Outcome::TryAgain},
      {"a lose card above its threshold loses", {0.5f}, {}, {0.31f}, {}, Outcome::Loss},
      {"one lose card above is enough", {0.5f}, {}, {0.31f, 0.0f}, {}, Outcome::Loss},
      {"a fail card at its limit voids a loss", {0.5f}, {0.3f}, {0.31f}, {}, Outcome::TryAgain},
      {"right complete beats a lose card", {0.7f}, {}, {0.9f}, {}, Outcome::Win},
      {"no right cards and no fail at its limit wins", {}, {0.1f}, {}, {}, Outcome::Win},
      {"no right cards but a fail at its limit", {}, {0.3f}, {}, {}, Outcome::TryAgain},
      {"creative: one lose card above does not lose", {0.5f}, {}, {0.31f, 0.3f}, {}, Outcome::TryAgain, false, true},
      {"creative: every lose card above loses", {0.5f}, {}, {0.31f, 0.4f}, {}, Outcome::Loss, false, true},
      {"creative without lose cards loses", {0.5f}, {}, {}, {}, Outcome::Loss, false, true},
      {"secondary at its threshold plays nothing", {0.5f}, {}, {}, {0.7f}, Outcome::TryAgain, false},
      {"secondary above plays the side animations", {0.5f}, {}, {}, {0.71f}, Outcome::TryAgain, true},
      {"secondary above plays them on a win too", {0.7f}, {}, {}, {0.71f}, Outcome::Win, true},
      {"an authored threshold is used", {0.5f}, {}, {}, {}, Outcome::Win, false, false, 0.5f},
  };
  for (const JudgeCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Level level;
    GamePlayController& gp = *level.controller;
    gp.scratchCardManagers_right = level.Cards(c.Right);
    gp.scratchCardManagers = level.Cards(c.Fail);
    gp.scratchCardManagers_lose = level.Cards(c.Lose);
    gp.scratchCardManagers_secondary = level.Cards(c.Secondary);
    gp.isCreativeLevel = c.Creative;
    gp.Percent = c.Percent;
    auto& end = level.Object("Figure").AddComponent<CountingEnd>();
    level.Tick();  // first frame: the ending is registered

    level.Release();

    // Secondary animations don't depend on the outcome: a share of 0.71 requests them once on a
    // win as well as on a release that decides nothing.
    EXPECT_EQ(end.Requests, c.SecondaryAnim ? 1 : 0);
    EXPECT_EQ(level.stage->IsOver, c.Expected != Outcome::TryAgain);
    EXPECT_EQ(gp.isWin, c.Expected == Outcome::Win);
    EXPECT_EQ(gp.isDone, c.Expected != Outcome::TryAgain);
    // What each outcome restores, and what it leaves as the player left it.
    const bool keepRight = c.Expected == Outcome::Win;
    // A loss keeps the lose cards but clears the right ones. With right 0.5 and lose {0.31, 0},
    // the right card ends at 0 and the lose cards stay at {0.31, 0}. Fail cards go back to 0
    // whatever the outcome, even on a win with a fail share of 0.29.
    const bool keepLose = c.Expected == Outcome::Loss;
    // Secondary cards are cleared only when the player must try again; the row with 0.71 and no
    // outcome therefore both plays the animations and loses its progress.
    const bool keepSecondary = c.Expected != Outcome::TryAgain;
    EXPECT_EQ(Shares(gp.scratchCardManagers_right), keepRight ? c.Right : Zeros(c.Right));
    EXPECT_EQ(Shares(gp.scratchCardManagers), Zeros(c.Fail));
    EXPECT_EQ(Shares(gp.scratchCardManagers_lose), keepLose ? c.Lose : Zeros(c.Lose));
    EXPECT_EQ(Shares(gp.scratchCardManagers_secondary), keepSecondary ? c.Secondary : Zeros(c.Secondary));
  }
}

TEST(GamePlayJudging, ResetsSkipRemovedRightAndLoseAreas) {
  Level level;
  GamePlayController& gp = *level.controller;
  // All shares stay below their limits, with right cards at 0.4 and 0.5 and the lose card at 0.2,
  // so the release decides nothing and the resets run. An inactive right or lose card keeps its
  // share, whereas inactive fail and secondary cards are still cleared.
  engine::ScratchCard& removedRight = level.Card(0.5f, false);
  engine::ScratchCard& removedLose = level.Card(0.2f, false);
  engine::ScratchCard& inactiveFail = level.Card(0.1f, false);
  engine::ScratchCard& inactiveSecondary = level.Card(0.1f, false);
  gp.scratchCardManagers_right = {&level.Card(0.4f), &removedRight};
  gp.scratchCardManagers_lose = {&removedLose};
  gp.scratchCardManagers = {&inactiveFail};
  gp.scratchCardManagers_secondary = {&inactiveSecondary};
  level.Tick();
  level.Release();

  EXPECT_FALSE(level.stage->IsOver);
  EXPECT_EQ(gp.scratchCardManagers_right[0]->Progress(), 0);
  EXPECT_EQ(removedRight.Progress(), 0.5f);
  EXPECT_EQ(removedLose.Progress(), 0.2f);
  EXPECT_EQ(inactiveFail.Progress(), 0);
  EXPECT_EQ(inactiveSecondary.Progress(), 0);
}

TEST(GamePlayJudging, AReleaseOverAHudControlIsNotJudged) {
  Level level;
  GamePlayController& gp = *level.controller;
  gp.scratchCardManagers_right = level.Cards({0.5f});
  // At 0.9 this card would request the secondary animation if the release were judged, so a count
  // of 0 shows that judging was skipped altogether and not merely undecided.
  gp.scratchCardManagers_secondary = level.Cards({0.9f});
  auto& end = level.Object("Figure").AddComponent<CountingEnd>();
  auto& button = level.Object("Button").AddComponent<game::HandleButtonEvent>();
  auto& panel = level.Object("Panel").AddComponent<game::HandleButtonEvent>();
  level.Tick();

  // A control and the one it sits in are entered, only one is left.
  button.OnPointerEnter({});
  // Two enters and one exit leave one control still entered. A plain flag cleared by any exit
  // would report false here and let the release through.
  panel.OnPointerEnter({});
  panel.OnPointerExit({});
  EXPECT_TRUE(GamePlayController::IsOverButtons());
  level.Release();
  EXPECT_EQ(gp.scratchCardManagers_right[0]->Progress(), 0.5f);
  EXPECT_EQ(end.Requests, 0);
  EXPECT_FALSE(level.stage->IsOver);

  // The second exit balances the enters. The same cards are now judged: right 0.5 is short of 0.7
  // and is cleared, and secondary 0.9 requests the animation once.
  button.OnPointerExit({});
  EXPECT_FALSE(GamePlayController::IsOverButtons());
  level.Release();
  EXPECT_EQ(gp.scratchCardManagers_right[0]->Progress(), 0);
  EXPECT_EQ(end.Requests, 1);
}

// One outcome's switch, scale and fade lists, each holding one object.
struct EndLists {
  // These are pointers to members, not lists. They name which of the controller's fields to use,
  // so the same test body can serve both outcomes.
  GamePlayController::ObjectList GamePlayController::*Enable;
  GamePlayController::ObjectList GamePlayController::*Disable;
  GamePlayController::ObjectList GamePlayController::*ScaleUp;
  GamePlayController::ObjectList GamePlayController::*ScaleDown;
};

const EndLists WinLists{&GamePlayController::lsEnable, &GamePlayController::lsDisable,
                        &GamePlayController::lsScaleUpWin, &GamePlayController::lsScaleDownWin};
const EndLists LossLists{&GamePlayController::lsEnableLose, &GamePlayController::lsDisableLose,
                         &GamePlayController::lsScaleUpLose, &GamePlayController::lsScaleDownLose};

// The objects of one outcome's lists, each the other way round from what its list makes it.
struct EndObjects {
  EndObjects(Level& level, const std::string& outcome, const EndLists& lists)
      : shown(level.Object(outcome + "Shown")),
        hidden(level.Object(outcome + "Hidden")),
        grown(level.Object(outcome + "Grown")),
        shrunk(level.Object(outcome + "Shrunk")) {
    // Starting from the opposite state makes the checks meaningful: an object that was already
    // shown or already at full scale would pass even if its list never ran.
    shown.SetActive(false);
    grown.GetTransform().LocalScale = {0, 0, 0};
    GamePlayController& gp = *level.controller;
    (gp.*lists.Enable) = {&shown};
    (gp.*lists.Disable) = {&hidden};
    (gp.*lists.ScaleUp) = {&grown};
    (gp.*lists.ScaleDown) = {&shrunk};
  }
  // With applied false it expects the exact starting state, which is how the other outcome's lists
  // are shown to be untouched. Scales are compared exactly, so the change has to be complete by
  // the time of the call, not still animating.
  void ExpectApplied(bool applied) const {
    EXPECT_EQ(shown.ActiveSelf(), applied);
    EXPECT_EQ(hidden.ActiveSelf(), !applied);
    EXPECT_EQ(grown.GetTransform().LocalScale, applied ? engine::Vec3::One() : engine::Vec3());
    EXPECT_EQ(shrunk.GetTransform().LocalScale, applied ? engine::Vec3() : engine::Vec3::One());
  }
  // References into the Level's scene, so an EndObjects must be declared after its Level and go
  // away before it.
  engine::SceneObject &shown, &hidden, &grown, &shrunk;
};

// Each outcome applies its own lists once and leaves the other outcome's alone;
// the bodies turn dynamic either way. A win also fades its lists, fades away what
// is left of the rubbed-out right area and hides the tutorial; a loss leaves the
// right area as it is.
TEST(GamePlayEnd, EachOutcomeAppliesItsOwnListsOnce) {
  struct Case {
    const char* Name;
    bool Win;
    const EndLists& Own;
    const EndLists& Other;
  };
  const Case cases[] = {{"win", true, WinLists, LossLists}, {"loss", false, LossLists, WinLists}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Level level;
    GamePlayController& gp = *level.controller;
    // The loss still needs an unfinished right card: 0.2 is below 0.7, so the lose card at 0.5
    // decides. With no right cards at all, the level would count as won.
    gp.scratchCardManagers_right = level.Cards({c.Win ? 0.8f : 0.2f});
    if (!c.Win) gp.scratchCardManagers_lose = level.Cards({0.5f});
    const EndObjects own(level, "Own", c.Own);
    const EndObjects other(level, "Other", c.Other);
    auto& inRenderer = level.Object("FadedIn").AddComponent<engine::SpriteRenderer>();
    inRenderer.SetColor({1, 1, 1, 0});
    auto& outRenderer = level.Object("FadedOut").AddComponent<engine::SpriteRenderer>();
    gp.lsFadeIn = {&inRenderer.GetSceneObject()};
    gp.lsFadeOut = {&outRenderer.GetSceneObject()};
    auto& body = level.Object("Body").AddComponent<engine::Rigidbody2D>();
    // Uses a different starting type per outcome, so the change to dynamic is covered from both
    // kinematic and static.
    body.SetBodyType(c.Win ? engine::RigidbodyType2D::Kinematic : engine::RigidbodyType2D::Static);
    gp.lsRigid = {&body};
    engine::SceneObject& tutorial = level.Object("Tutorial");
    engine::SceneObject& hand = level.Object("Hand");
    if (c.Win) {
      gp.hasTutorial = true;
      gp.tutorial = &tutorial;
      gp.handMove = &hand;
    }
    level.Tick();
    if (c.Win) {
      EXPECT_TRUE(tutorial.ActiveSelf()) << "kept in the first levels";
    }

    level.Release();
    EXPECT_TRUE(level.stage->IsOver);
    EXPECT_EQ(gp.isWin, c.Win);
    own.ExpectApplied(true);
    other.ExpectApplied(false);
    EXPECT_EQ(body.BodyType(), engine::RigidbodyType2D::Dynamic);
    if (c.Win) {
      EXPECT_FALSE(tutorial.ActiveSelf());
      EXPECT_EQ(hand.GetTransform().LocalScale, engine::Vec3());
    }
    // Fades take time, unlike the switches and scales checked above, so enough frames pass for
    // alpha to reach its end value. On a loss the fade lists keep their starting alphas, 0 and 1.
    level.Tick(60);
    EXPECT_FLOAT_EQ(inRenderer.GetColor().A, c.Win ? 1 : 0);
    EXPECT_FLOAT_EQ(outRenderer.GetColor().A, c.Win ? 0 : 1);
    EXPECT_FLOAT_EQ(
        gp.scratchCardManagers_right[0]->GetSceneObject().GetComponent<engine::SpriteRenderer>()->GetColor().A,
        c.Win ? 0 : 1);

    // Decided: later releases change nothing and the lists never run again.
    own.hidden.SetActive(true);
    // Sets up a release that would leave traces if it were judged: the fail card at 0.5 is over
    // its 0.3 limit and would be cleared to 0. Its unchanged share shows that no judging took
    // place, and the re-shown object shows that the disable list did not run again.
    gp.scratchCardManagers_right[0]->ScratchTo(0.9f);
    gp.scratchCardManagers = level.Cards({0.5f});
    level.Release();
    level.Tick(5);
    EXPECT_TRUE(own.hidden.ActiveSelf());
    EXPECT_EQ(gp.scratchCardManagers[0]->Progress(), 0.5f);
  }
}

TEST(GamePlayEnd, MoversStartAfterTheirDelays) {
  for (bool win : {true, false}) {
    SCOPED_TRACE(win ? "win" : "loss");
    Level level;
    GamePlayController& gp = *level.controller;
    if (win) gp.scratchCardManagers_right = level.Cards({0.7f});
    else gp.scratchCardManagers_lose = level.Cards({0.7f});
    // Needed for the loss: an untouched right card keeps the right group incomplete, because an
    // empty group would win. On a win it is just a second complete card.
    gp.scratchCardManagers_right.emplace_back(&level.Card(win ? 0.7f : 0.0f));
    // Returns the same component by reference, so the controller's lists point at the real ones.
    // They start disabled, so being enabled later can only come from the delayed start.
    auto disabled = [](auto& c) -> auto& {
      c.SetEnabled(false);
      return c;
    };
    auto& mover = disabled(level.Object("Mover").AddComponent<game::Movement>());
    auto& loseMover = disabled(level.Object("LoseMover").AddComponent<game::MovementLose>());
    auto& pingPong = disabled(level.Object("PingPong").AddComponent<game::MovePingPong>());
    gp.listMoveObjects = {&mover};
    gp.listMoveObjects_Lose = {&loseMover};
    gp.listMovePingPong = {&pingPong};
    gp.timeDelayMove = 0.5f;
    gp.timeDelayMovePingPong = 1;
    level.Tick();

    level.Release();  // decided in the second of these two frames
    ASSERT_TRUE(level.stage->IsOver);
    // A frame is 1/60 s, so the 0.5 s delay is 30 frames after the deciding one. At 29 neither
    // mover runs; the next frame starts the one that belongs to the outcome.
    level.Tick(29);
    EXPECT_FALSE(mover.Enabled());
    EXPECT_FALSE(loseMover.Enabled());
    level.Tick();
    EXPECT_EQ(mover.Enabled(), win);
    EXPECT_EQ(loseMover.Enabled(), !win);
    EXPECT_FALSE(pingPong.Enabled());
    // Brings the total to 60 frames, matching the 1 s ping-pong delay, which is counted from the
    // decision and not from the start of the other movers. A loss never starts it.
    level.Tick(30);
    EXPECT_EQ(pingPong.Enabled(), win);
  }
}

TEST(GamePlayStart, TheTutorialIsKeptOnlyInTheFirstFiveLevels) {
  struct Case {
    int SavedIndex;
    bool HasTutorial;
    bool Shown;
  } cases[] = {{4, true, true}, {5, true, false}, {0, false, false}, {7, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE("saved level index " + std::to_string(c.SavedIndex));
    Level level(c.SavedIndex);
    engine::SceneObject& tutorial = level.Object("Tutorial");
    engine::SceneObject& hand = level.Object("Hand");
    level.controller->hasTutorial = c.HasTutorial;
    level.controller->tutorial = &tutorial;
    level.controller->handMove = &hand;
    level.Tick();
    EXPECT_EQ(tutorial.ActiveSelf(), c.Shown);
    // The hand is hidden by scaling it to zero, while the tutorial object is deactivated, so the
    // two need different checks.
    EXPECT_EQ(hand.GetTransform().LocalScale, c.Shown ? engine::Vec3::One() : engine::Vec3());
    // Past index 4 the controller clears its own flag too, so later code that reads hasTutorial
    // sees the tutorial as absent.
    EXPECT_EQ(level.controller->hasTutorial, c.HasTutorial && c.SavedIndex <= 4);
    // Each pass builds a new Level, so this also checks that the instance follows the current
    // controller and does not stick to an earlier one.
    EXPECT_EQ(GamePlayController::Instance(), level.controller);
  }
  Level noHelpers(9);
  noHelpers.Tick();  // no tutorial objects authored: nothing to hide, nothing breaks
  EXPECT_FALSE(noHelpers.controller->hasTutorial);
}

TEST(GamePlayStart, ActiveEndingsAreAppendedOnceAndThePlaylistIsFound) {
  Level level;
  auto& authored = level.Object("Authored").AddComponent<CountingEnd>();
  auto& first = level.Object("First").AddComponent<CountingEnd>();
  engine::SceneObject& off = level.Object("Off");
  off.AddComponent<CountingEnd>();
  off.SetActive(false);
  auto& second = level.Object("Second").AddComponent<CountingEnd>();
  auto& playlist = level.Object("Music").AddComponent<game::MusicPlaylistManager>();
  // This ending is both listed by hand and present in the scene, so the first-frame search finds
  // it again. The expected size of 3 covers that it is not added twice and that the inactive
  // ending is left out; authored entries keep their place ahead of the found ones.
  level.controller->lstSetEndAnim = {&authored};
  level.Tick();

  const auto& list = level.controller->lstSetEndAnim;
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].Get(), &authored);
  EXPECT_EQ(list[1].Get(), &first);
  EXPECT_EQ(list[2].Get(), &second);
  EXPECT_EQ(level.controller->playlistManager.Get(), &playlist);
}

TEST(GamePlayEraseSound, RequestedOnlyWhenTheHeldPointerMoves) {
  Level level;
  engine::SceneObject& soundObject = level.Object("Sound");
  auto& erase = soundObject.AddComponent<engine::AudioSource>();
  // A 0.1 s clip lasts 6 frames at 60 per second, so the 20 still frames below are more than
  // enough for it to run out.
  erase.SetClip(std::make_shared<engine::AudioClip>("erase", 0.1f));
  auto& sound = soundObject.AddComponent<game::SoundManager>();
  sound.audioDelete = &erase;
  game::GameState::Current().IsStart = true;
  // The cast is unchecked and relies on the test world running on the null backend, whose play
  // count stands in for audible sound.
  auto& backend = static_cast<engine::NullAudioBackend&>(engine::AudioSystem::Of(level.World()).Backend());
  level.Tick();

  level.input->PointerDown({300, 400});
  level.Tick();
  EXPECT_EQ(backend.PlayCount(), 1);
  // The controller stores the pointer in world units with depth dropped, so the expected value
  // goes through the same camera conversion instead of comparing pixels.
  engine::Vec3 world = level.camera->ScreenToWorldPoint({300, 400, 0});
  EXPECT_EQ(level.controller->lastPos, world.XY());
  level.Tick(20);  // held still: the sound runs out and is not asked for again
  EXPECT_FALSE(erase.IsPlaying());
  EXPECT_EQ(backend.PlayCount(), 1);

  // A shift of 10 pixels while still held is enough for a second request, which shows that
  // movement triggers the sound and holding alone does not.
  level.input->PointerMove({310, 400});
  level.Tick();
  EXPECT_EQ(backend.PlayCount(), 2);
  level.input->PointerUp();
  level.Tick();
}
