/*
 * Exercises the components that act when a stage ends, together with the skeleton controller they
 * play through. The tests build a small level, add a component to an object, call End with a win
 * or a loss, and step frames of a sixtieth of a second until the result can be read from the
 * skeleton, the transform or the active flag. Delays are pinned by checking just before and just
 * after they run out. The moment the outcome is read differs by component: the animation chain
 * looks when its delay is over, the rotation when the stage ends. The last test checks which
 * animation names a scene's components refer to.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "game/gameplay/FigureAnimations.h"
#include "game/gameplay/ObjectsMovement.h"
#include "game/gameplay/SetAnimEnd.h"
#include "game/gameplay/SetBackground.h"
#include "game/gameplay/SetDisableEnd.h"
#include "game/gameplay/SetRotateEnd.h"
#include "game/gameplay/SetSpineSlot.h"
#include "game/gameplay/StartAnimations.h"
#include "tests/game/FigureTestWorld.h"

using figuretest::Figure;
using figuretest::FigureLevel;
using figuretest::TrackLog;
using Names = std::vector<std::string>;

namespace {

// Fills in only the steps that the chain tests share. The final, lose, second lose and secondary
// names stay empty, and an empty name means that step is absent, so a test that needs one must set
// it itself.
game::SetAnimEnd& Ending(Figure& f) {
  auto& end = f.Object->AddComponent<game::SetAnimEnd>();
  end.spineAnim = f.Spine;
  end.animWin = "win";
  end.animEnd = "end";
  end.animEndLose = "endLose";
  return end;
}

// Reads track 0, the one these tests look at. The result is a reference, so the empty answer has
// to be a static string; a local one would be gone by the time the caller compares it.
const std::string& Playing(const Figure& f) {
  static std::string none;
  auto e = f.Skeleton->GetState().GetCurrent(0);
  return e ? e->AnimationName() : none;
}

// An empty track counts as not looping, so a true result also proves that something is playing.
bool Looping(const Figure& f) {
  auto e = f.Skeleton->GetState().GetCurrent(0);
  return e && e->Loop;
}

}  // namespace

// Each entry carries its own end callback. With half a second of delay and a one second animation,
// the ends fall at 1.5 and 2.5 seconds; the checks at 1.45, 1.55 and 2.55 seconds see 0, 1 and 2.
TEST(SpineAnimController, PlayAnimCutsInWithItsDelayAndRaisesEachEnd) {
  FigureLevel level;
  Figure f = level.MakeFigure("Girl");
  level.Tick();
  int ends = 0;
  auto entry = f.Spine->PlayAnim("win", true, false, 0.5f, [&](engine::TrackEntry&) { ++ends; });
  ASSERT_TRUE(entry);
  // The third argument is false here, so the new animation cuts in without a blend. The same call
  // with true, further down, takes the state's default mix instead.
  EXPECT_EQ(entry->MixDuration, 0);
  EXPECT_EQ(entry->Delay, 0.5f);
  EXPECT_EQ(f.Spine->CurrentAnimationName(), "win");
  level.Seconds(1.45f);
  EXPECT_EQ(ends, 0) << "the delay comes first";
  level.Seconds(0.1f);
  EXPECT_EQ(ends, 1);
  level.Seconds(1);
  EXPECT_EQ(ends, 2) << "a looping entry ends every cycle";
  // Replacing the looping entry must silence its callback. Two more seconds would otherwise have
  // added about two ends to the count.
  f.Spine->PlayAnim("idle", false);
  level.Seconds(2);
  EXPECT_EQ(ends, 2) << "a replaced entry raises nothing more";

  // An unusual default makes the origin of the mix time visible: 0.3 can only have come from the
  // state.
  f.Skeleton->GetState().DefaultMix = 0.3f;
  EXPECT_EQ(f.Spine->PlayAnim("win", false, true)->MixDuration, 0.3f) << "mixPrevious keeps the blend";
  EXPECT_FALSE(f.Spine->PlayAnim("no such animation", false));
}

// The time scale of 2 set in the first half stays in force for everything after it, so every wait
// below covers twice its length in animation time.
TEST(SpineAnimController, SkinFlipQueueTimeScaleDrawOrderAndStop) {
  FigureLevel level;
  Figure f = level.MakeFigure("Girl");
  f.Spine->ChangeSkin("party");
  EXPECT_EQ(f.Skeleton->GetSkeleton().CurrentSkin().Name, "party");
  f.Spine->FlipX(true);
  EXPECT_EQ(f.Skeleton->GetSkeleton().ScaleX, -1);
  f.Spine->FlipX(false);
  EXPECT_EQ(f.Skeleton->GetSkeleton().ScaleX, 1);
  f.Spine->SetDrawOrder(7);
  EXPECT_EQ(f.Skeleton->SortingOrder, 7);
  EXPECT_EQ(f.Spine->meshRenderer.Get(), f.Skeleton);
  f.Spine->SetTimeScale(2);
  EXPECT_EQ(f.Skeleton->TimeScale, 2);

  f.Spine->PlayAnim("win", false);
  // The queued entry waits for "win" to finish, and its last argument becomes its mix time. "win"
  // needs 0.5 real seconds at this speed, so at 0.55 the queue has just moved on.
  auto queued = f.Spine->AddAnimToQueue("end", true, 0, 0.2f);
  ASSERT_TRUE(queued);
  EXPECT_EQ(queued->MixDuration, 0.2f);
  level.Seconds(0.55f);  // one second of "win" at double speed
  EXPECT_EQ(f.Spine->CurrentAnimationName(), "end");

  f.Spine->SetCurrentAnimationName("wave");
  level.Seconds(0.25f);  // half of "wave" at double speed: the hand has turned
  EXPECT_GT(f.Skeleton->GetSkeleton().FindBone("hand")->Rotation, 10);
  // Passing true also resets the pose. The check above first makes sure the hand has turned, so
  // that a rotation of 0 afterwards means something.
  f.Spine->StopAllAnimations(true);
  EXPECT_EQ(f.Spine->CurrentAnimationName(), "");
  EXPECT_EQ(f.Skeleton->GetSkeleton().FindBone("hand")->Rotation, 0) << "back in the setup pose";
}

// The game clock is stopped while real time goes on. With the flag set, the animation advances by
// the real half second; without it, the track time stays at exactly 0.
TEST(SpineAnimController, IgnoreTimescaleKeepsTheFigureMovingWhileTheGameIsPaused) {
  for (bool ignore : {false, true}) {
    SCOPED_TRACE(ignore ? "ignores the time scale" : "follows the time scale");
    FigureLevel level;
    Figure f = level.MakeFigure("Girl");
    f.Spine->IgnoreTimescale = ignore;
    level.Tick();
    f.Spine->PlayAnim("idle", true);
    // The controller's time stamp is set to the present real time, so that the half second is
    // measured from here and not from an older stamp.
    f.Spine->lastRecordTime = static_cast<float>(level.World().GetClock().RealTime);
    level.World().GetClock().TimeScale = 0;
    level.Seconds(0.5f);
    const double played = f.Skeleton->GetState().GetCurrent(0)->TrackTime;
    if (ignore) {
      EXPECT_NEAR(played, 0.5, 1e-3);
      EXPECT_NEAR(f.Spine->deltaTime, 1.0f / 60, 1e-4f);
    } else {
      EXPECT_EQ(played, 0);
    }
    level.World().GetClock().TimeScale = 1;
  }
}

// With isGraphic set, the same calls go to animatorGraphic. The figure's own skeleton is checked
// as well, still playing "idle" at full alpha, to show that the calls reach one target and not
// both.
TEST(SpineAnimController, UiModeDrivesTheInterfaceSkeleton) {
  FigureLevel level;
  Figure f = level.MakeFigure("Girl");
  auto& graphic = level.Object("Portrait").AddComponent<engine::SkeletonGraphic>();
  graphic.SetSkeletonData(figuretest::FigureData());
  f.Spine->animatorGraphic = graphic;
  f.Spine->isGraphic = true;
  f.Spine->PlayAnim("win", false);
  f.Spine->ChangeSkin("party");
  f.Spine->SetTimeScale(3);
  // The first argument is the alpha to reach and the second the seconds it takes, so the check
  // half a second later falls at the end of the fade.
  f.Spine->Fade(0.25f, 0.5f);
  EXPECT_EQ(graphic.CurrentAnimationName(), "win");
  EXPECT_EQ(f.Skeleton->CurrentAnimationName(), "idle");
  EXPECT_EQ(graphic.GetSkeleton().CurrentSkin().Name, "party");
  EXPECT_EQ(graphic.TimeScale, 3);
  level.Seconds(0.5f);
  EXPECT_FLOAT_EQ(graphic.GetColor().A, 0.25f);
  EXPECT_FLOAT_EQ(f.Skeleton->GetColor().A, 1);
}

// The fade may touch alpha and nothing else. Green and blue start at values other than 0 and 1, so
// a fade that wrote a plain white or black would be noticed.
TEST(SpineAnimController, FadeKeepsTheColour) {
  FigureLevel level;
  Figure f = level.MakeFigure("Girl");
  f.Skeleton->SetColor({1, 0.5f, 0.25f, 1});
  f.Spine->Fade(0, 1);
  level.Seconds(0.5f);
  const float half = f.Skeleton->GetColor().A;
  EXPECT_GT(half, 0);
  EXPECT_LT(half, 1);
  level.Seconds(0.5f);
  const engine::Color c = f.Skeleton->GetColor();
  EXPECT_FLOAT_EQ(c.A, 0);
  EXPECT_FLOAT_EQ(c.G, 0.5f);
  EXPECT_FLOAT_EQ(c.B, 0.25f);
}

// Each row gives the step names and the full list of animations that must have started, beginning
// with the "idle" the figure has from the start. A chain stops at its first empty name, and
// whatever it reached last must loop.
TEST(SetAnimEnd, EachOutcomePlaysItsChainToALoopingEnd) {
  struct Case {
    const char* Name;
    bool Win;
    bool LoopWin;
    std::string Final, Lose, EndLose2;
    Names Expected;
  };
  // The looping win raises an end on every cycle, yet "end" appears once in its row, so only the
  // first cycle may lead on. In the last row the first lose step is empty: "endLose" and
  // "endLose2" are both set but neither is reached, and the figure stays in "idle".
  const Case cases[] = {
      {"win, three steps", true, false, "final", "", "", {"idle", "win", "end", "final"}},
      {"win looping: end still follows the first cycle", true, true, "final", "", "", {"idle", "win", "end", "final"}},
      {"win without a final: end loops for good", true, false, "", "", "", {"idle", "win", "end"}},
      {"lose, two steps", false, false, "", "lose", "", {"idle", "lose", "endLose"}},
      {"lose, three steps", false, false, "", "lose", "endLose2", {"idle", "lose", "endLose", "endLose2"}},
      {"no lose chain", false, false, "", "", "endLose2", {"idle"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    FigureLevel level;
    Figure f = level.MakeFigure("Girl");
    game::SetAnimEnd& end = Ending(f);
    end.isLoopAnimWin = c.LoopWin;
    end.animFinal = c.Final;
    end.animLose = c.Lose;
    end.animEndLose2 = c.EndLose2;
    // The log is handed to every Tick from before the ending, so that short steps in the middle of
    // a chain are recorded and not just the last one.
    TrackLog log(*f.Skeleton);
    level.Tick(2, {&log});
    level.End(c.Win);
    // Ten seconds of frames, enough for the longest chain to reach its looping step and for a
    // wrong extra step to show up in the log.
    level.Tick(600, {&log});
    EXPECT_EQ(log.Names, c.Expected);
    // The flag is set even when no lose chain exists: it says the ending has been dealt with, not
    // that something was played.
    EXPECT_TRUE(end.isDone);
    EXPECT_TRUE(Looping(f)) << "the chain ends looping " << Playing(f);
  }
}

// isDone turns true on the first frame after the stage ends, while the delay is still running, so
// it can't be used to tell that the chain has begun. The lose animation is set so that a chain
// that kept the earlier loss would visibly play it.
TEST(SetAnimEnd, WaitsItsDelayAndReadsTheOutcomeWhenItRuns) {
  FigureLevel level;
  Figure f = level.MakeFigure("Girl");
  game::SetAnimEnd& end = Ending(f);
  end.animLose = "lose";
  end.delayTime = 1;
  level.Tick();
  level.End(false);
  level.Tick();
  EXPECT_TRUE(end.isDone);
  level.play->isWin = true;  // the outcome that counts is the one when the chain starts
  // One frame has already passed since the end, so this makes 59 of the 60 that a one second delay
  // takes. Two more cross the limit without depending on the exact frame.
  level.Tick(58);
  EXPECT_EQ(Playing(f), "idle");
  level.Tick(2);
  EXPECT_EQ(Playing(f), "win");
}

// The "before" lists are switched at the request itself, the "after" lists when the first
// secondary animation ends. The objects start in the opposite state to the one their list gives
// them, otherwise a switch could not be seen.
TEST(SetAnimEnd, TheSecondaryChainRestartsOnEveryRequestAndSwitchesItsLists) {
  FigureLevel level;
  Figure f = level.MakeFigure("Girl");
  game::SetAnimEnd& end = Ending(f);
  end.animSecondary = "sec";
  end.animSecondaryEnd = "secEnd";
  engine::SceneObject& before = level.Object("ShownBefore");
  engine::SceneObject& hiddenBefore = level.Object("HiddenBefore");
  engine::SceneObject& after = level.Object("ShownAfter");
  engine::SceneObject& hiddenAfter = level.Object("HiddenAfter");
  before.SetActive(false);
  after.SetActive(false);
  end.listEnableBefore_whenrunSecondaryAnim = {&before};
  end.listDisableBefore_whenrunSecondaryAnim = {&hiddenBefore};
  end.listEnableAfter_whenrunSecondaryAnim = {&after};
  end.listDisableAfter_whenrunSecondaryAnim = {&hiddenAfter};
  TrackLog log(*f.Skeleton);
  level.Tick(1, {&log});

  end.RunSecndaryAnim();
  EXPECT_TRUE(before.ActiveSelf());
  EXPECT_FALSE(hiddenBefore.ActiveSelf());
  EXPECT_FALSE(after.ActiveSelf());
  level.Tick(15, {&log});
  end.RunSecndaryAnim();  // a second release over the threshold, half way through
  // The first request is now 40 frames old, the second 25. The animation runs for about 30 frames,
  // so an end left over from the first request would already have switched the "after" lists.
  level.Tick(25, {&log});
  EXPECT_FALSE(after.ActiveSelf()) << "the restarted animation has not ended yet";
  level.Tick(10, {&log});
  EXPECT_TRUE(after.ActiveSelf());
  EXPECT_FALSE(hiddenAfter.ActiveSelf());
  level.Tick(120, {&log});
  // "sec" is listed twice because the restart creates a new entry under the same name. "secEnd"
  // follows once, from the second run.
  EXPECT_EQ(log.Names, (Names{"idle", "sec", "sec", "secEnd"}));
  EXPECT_TRUE(Looping(f));

  level.End(true);  // the end chain takes over the track
  level.Tick(120, {&log});
  EXPECT_EQ(log.Names, (Names{"idle", "sec", "sec", "secEnd", "win", "end"}));
}

// The secondary chain needs both of its names. If either one is empty the request does nothing at
// all: the object in the disable list stays active and the figure keeps its animation.
TEST(SetAnimEnd, AnEmptySecondaryStepSwitchesNothing) {
  for (const char* missing : {"animSecondary", "animSecondaryEnd"}) {
    SCOPED_TRACE(missing);
    FigureLevel level;
    Figure f = level.MakeFigure("Girl");
    game::SetAnimEnd& end = Ending(f);
    end.animSecondary = std::string(missing) == "animSecondary" ? "" : "sec";
    end.animSecondaryEnd = std::string(missing) == "animSecondaryEnd" ? "" : "secEnd";
    engine::SceneObject& hidden = level.Object("Hidden");
    end.listDisableBefore_whenrunSecondaryAnim = {&hidden};
    level.Tick();
    end.RunSecndaryAnim();
    level.Tick();
    EXPECT_TRUE(hidden.ActiveSelf());
    EXPECT_EQ(Playing(f), "idle");
  }
}

// Unlike the animation chain, this component keeps the outcome it saw when the stage ended, even
// though it turns half a second later.
TEST(SetRotateEnd, TurnsByTheOutcomeFoundWhenTheStageEnds) {
  struct Case {
    const char* Name;
    bool Win;
    bool IsZ;
    engine::Vec3 Expected;
  };
  // The first row sets isZ together with a win and still expects the turn about Y, so the flag
  // matters for a loss alone. In the third row Y has to stay 0, which shows that the Z turn
  // replaces the Y turn and is not added to it.
  const Case cases[] = {
      {"win turns about Y", true, true, {0, 40, 0}},
      {"loss turns about Y", false, false, {0, 90, 0}},
      {"loss with isZ turns about Z only", false, true, {0, 0, 30}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    FigureLevel level;
    auto& turn = level.Object("Door").AddComponent<game::SetRotateEnd>();
    turn.delayTime = 0.5f;
    turn.rotateToY = 40;
    turn.rotateToY_Lose = 90;
    turn.isZ = c.IsZ;
    turn.rotateToZ = 30;
    turn.timeToZ = 1;
    level.Tick();
    level.End(c.Win);
    level.Tick();
    level.play->isWin = !c.Win;  // too late: the outcome was read when the stage ended
    // Frame 29 of the 30 that the half second delay takes. The two frames that follow bring the
    // turn.
    level.Tick(28);
    EXPECT_EQ(turn.GetTransform().EulerAngles().Y, 0) << "still waiting";
    level.Tick(2);
    // Only this case needs more time. The turns about Y are compared right after the delay, so
    // they must arrive in one step.
    if (c.IsZ && !c.Win) {
      level.Seconds(0.5f);
      const float halfway = turn.GetTransform().EulerAngles().Z;
      EXPECT_GT(halfway, 1);
      EXPECT_LT(halfway, 29) << "the turn about Z is tweened over timeToZ";
      level.Seconds(0.5f);
    }
    const engine::Vec3 e = turn.GetTransform().EulerAngles();
    EXPECT_NEAR(e.X, c.Expected.X, 1e-3f);
    EXPECT_NEAR(e.Y, c.Expected.Y, 1e-3f);
    EXPECT_NEAR(e.Z, c.Expected.Z, 1e-3f);
  }
}

// The countdown belongs to the component's first frame, not to its creation. Two seconds pass
// under an inactive parent, twice the delay, and the object must still be on 59 frames after the
// parent is shown.
TEST(SetDisableEnd, SwitchesItsObjectTheDelayAfterItFirstRuns) {
  for (bool isSet : {false, true}) {
    SCOPED_TRACE(isSet ? "switches on" : "switches off");
    FigureLevel level;
    engine::SceneObject& holder = level.Object("Holder");
    holder.SetActive(false);
    engine::SceneObject& flag = level.Object("Flag");
    flag.SetParent(&holder);
    auto& timer = flag.AddComponent<game::SetDisableEnd>();
    timer.timeDelay = 1;
    timer.isSet = isSet;
    level.Seconds(2);        // inactive in the hierarchy: its first frame has not come
    holder.SetActive(true);  // as an end list does
    level.Tick(59);
    EXPECT_TRUE(flag.ActiveSelf());
    level.Tick(2);
    // The object is already active, so with isSet true the check is that the timer leaves it on;
    // with false it must have gone off.
    EXPECT_EQ(flag.ActiveSelf(), isSet);
  }
}

// The sprite sits on an object of its own, not under the figure, so its position and angle can
// only come from the component copying the bone. The copy must be made after the skeleton has
// moved in the same frame, or the sprite would trail the bone by a frame.
TEST(SetSpineSlot, TheSpriteFollowsTheBoneAfterTheSkeletonMoves) {
  FigureLevel level;
  Figure f = level.MakeFigure("Girl", "wave");
  f.Object->GetTransform().LocalPosition = {10, 0, 0};
  auto& sprite = level.Object("Balloon").AddComponent<engine::SpriteRenderer>();
  auto& glue = f.Object->AddComponent<game::SetSpineSlot>();
  glue.skeletonAnimation = f.Skeleton;
  glue.spriteRenderer = sprite;
  glue.boneName = "hand";
  level.Seconds(0.5f);
  const engine::Bone* hand = f.Skeleton->GetSkeleton().FindBone("hand");
  const engine::Vec3 bone = hand->WorldPosition(f.Object->GetTransform());
  const engine::Vec3 at = sprite.GetTransform().Position();
  EXPECT_NEAR(at.X, bone.X, 1e-4f);
  EXPECT_NEAR(at.Y, bone.Y, 1e-4f);
  // Worked by hand as a check on the two lines above: the figure stands at x = 10 and the hand is
  // 1 further on.
  EXPECT_NEAR(at.X, 11, 1e-4f);
  EXPECT_NEAR(sprite.GetTransform().EulerAngles().Z, hand->Rotation, 1e-3f);
  EXPECT_GT(hand->Rotation, 10) << "the bone has turned this frame and the sprite with it";
}

// The component sits on a second, active object because one on the hidden backdrop would get no
// frame and could not show it.
TEST(SetBackground, ShowsItsImageOnItsFirstFrame) {
  FigureLevel level;
  engine::SceneObject& backdrop = level.Object("Backdrop");
  auto& image = backdrop.AddComponent<engine::Image>();
  backdrop.SetActive(false);
  level.Object("Scene").AddComponent<game::SetBackground>().image = image;
  level.Tick();
  EXPECT_TRUE(backdrop.ActiveSelf());
}

// The content validator learns which animations a level names from the
// components' own authored fields: every text field named anim* of a component
// with a figure, and a skeleton's own starting animation.
TEST(NamedAnimations, FoundThroughTheComponentsOwnFieldsWithTheirFigure) {
  figuretest::FigureLevel level;
  engine::SceneObject& root = level.Object("Root");
  figuretest::Figure girl = level.MakeFigure("Girl", "idle");
  figuretest::Figure dog = level.MakeFigure("Dog", "");
  girl.Object->SetParent(&root);
  dog.Object->SetParent(&root);

  auto& end = girl.Object->AddComponent<game::SetAnimEnd>();
  end.spineAnim = girl.Spine;
  end.animWin = "win";
  end.animEnd = "cartwheel";  // empty ones (animFinal, ...) name nothing
  auto& walker = dog.Object->AddComponent<game::ObjectsMovement>();
  walker.animEnd = "run";  // no figure: named, with none to check against
  auto& start = dog.Object->AddComponent<game::RandomAnimationStart>();
  start.skeletonAnimation = dog.Skeleton;
  start.AnimationName = "wave";

  struct Expected {
    const char* Type;
    const char* Field;
    const char* Name;
    const engine::SkeletonAnimation* Figure;
  };
  // The last row shows that a field spelled with a capital A is found too. The walker's entry
  // carries a null figure, and callers must allow for that.
  const std::vector<Expected> expected = {{"SkeletonAnimation", "animationName", "idle", girl.Skeleton},
                                          {"SetAnimEnd", "animWin", "win", girl.Skeleton},
                                          {"SetAnimEnd", "animEnd", "cartwheel", girl.Skeleton},
                                          {"ObjectsMovement", "animEnd", "run", nullptr},
                                          {"RandomAnimationStart", "AnimationName", "wave", dog.Skeleton}};
  const std::vector<game::NamedAnimation> named = game::NamedAnimations(root);
  // This has to stop the test on a mismatch, since the loop below indexes the expected list by the
  // size of the found one.
  ASSERT_EQ(named.size(), expected.size());
  for (size_t i = 0; i < named.size(); ++i) {
    EXPECT_STREQ(named[i].User->TypeName(), expected[i].Type) << i;
    EXPECT_EQ(named[i].Field, expected[i].Field) << i;
    EXPECT_EQ(named[i].Name, expected[i].Name) << i;
    EXPECT_EQ(named[i].Figure, expected[i].Figure) << i;
  }
}
