// Screen switching behind the fade cover, the HUD, the result screen, the coin
// counter and the settings panel of GameUIController.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/Screen.h"
#include "game/core/GameState.h"
#include "game/core/GlobalController.h"
#include "game/services/MrecPlacement.h"
#include "game/stage/StageController.h"
#include "game/ui/CoinCounter.h"
#include "tests/game/UiTestScene.h"

using game::GameState;
using game::GlobalController;
using game::StageScreen;

namespace {

class UiScreensTest : public ::testing::Test, public uitest::UiTestScene {
 protected:
  // Every test starts with the cover opaque and catching touches, whatever the controller's first
  // frame did to it. Tests that need a clear cover set its alpha to 0 themselves.
  UiScreensTest() {
    Tick();  // the controller runs its first frame
    cover().SetColor({1, 1, 1, 1});
    cover().RaycastTarget = true;
  }
  // The screen size is static and outlives the scene, so a test that changes it would otherwise
  // hand its size to the next one. Restoring it in the destructor also covers a test that stops
  // early on a failed ASSERT.
  ~UiScreensTest() override { engine::Screen::SetSize(engine::Screen::DefaultWidth, engine::Screen::DefaultHeight); }

  engine::Image& cover() { return *ui->cover; }
  // The stage flow of a scene, with the level over or not.
  game::StageController& Stage(bool isOver) {
    // The stage is made on the first call and kept, so later calls change only IsOver.
    if (!stage) stage = &Make("Stage").AddComponent<game::StageController>();
    stage->IsOver = isOver;
    return *stage;
  }
  // Alpha is cut to three characters, not rounded: 0.5 gives "0.500000" and reads "0.5", while
  // 0.99 reads "0.9". An unfinished fade-in is therefore not mistaken for "1.0", but 0.04 also
  // reads "0.0", so use a direct comparison where exact zero matters. Interactable is not part of
  // the text.
  static std::string Touches(const engine::CanvasGroup& g) {
    return std::to_string(g.Alpha).substr(0, 3) + (g.BlocksRaycasts ? " touches" : " none");
  }

  game::StageController* stage = nullptr;
};

TEST_F(UiScreensTest, EachScreenSetsHomeAndHudAndTheCoverFadesOutOverPointFourSeconds) {
  // Home and Hud hold the expected state of startUI and inGameUI, in the format Touches returns.
  struct Case {
    StageScreen Screen;
    std::string Home, Hud;
  };
  const std::vector<Case> cases = {
      {StageScreen::LevelSelector, "0.0 none", "0.0 none"},
      {StageScreen::InGame, "0.0 none", "1.0 touches"},
      {StageScreen::Home, "1.0 touches", "0.0 none"},
      {StageScreen::None, "0.5 touches", "0.5 none"},  // left as they were
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.Screen));
    // Half alpha is a value that none of the other rows expects, so a group the switch wrote to
    // can be told from one it left alone. That is how the None row shows that home and HUD stay
    // untouched.
    game::SetGroup(*ui->startUI, 0.5f, true);
    game::SetGroup(*ui->inGameUI, 0.5f, false);
    // The result widgets start visible so that the checks below prove the switch hides them. This
    // holds for all four rows, None included.
    game::SetGroup(*ui->resultButtons, 1, true);
    ui->resultLabel->SetActive(true);
    // The previous row ended with a transparent cover that lets touches through, so both values
    // are put back before the next fade.
    cover().SetColor({1, 1, 1, 1});
    cover().RaycastTarget = true;
    confetti->Play();
    // SwitchStageUI receives only the fade flag and takes the screen from CurrentStage, so the
    // stage has to be assigned before the call.
    GameState::Current().CurrentStage = c.Screen;

    ui->SwitchStageUI(true);
    EXPECT_EQ(c.Home, Touches(*ui->startUI));
    EXPECT_EQ(c.Hud, Touches(*ui->inGameUI));
    EXPECT_EQ("0.0 none", Touches(*ui->resultButtons));
    EXPECT_EQ("0.0 none", Touches(*ui->resultButtonsFail));
    EXPECT_FALSE(ui->resultLabel->ActiveSelf());
    EXPECT_FALSE(confetti->IsEmitting()) << "a screen switch stops the confetti";

    // The 0.4 seconds are 24 frames at 60 a second. After 23 some cover is left and it still
    // blocks; the next frame brings alpha to 0 and lets touches through together.
    Tick(23);
    EXPECT_GT(cover().GetColor().A, 0.0f);
    EXPECT_TRUE(cover().RaycastTarget) << "the cover blocks touches until its fade ends";
    Tick();
    EXPECT_FLOAT_EQ(0, cover().GetColor().A);
    EXPECT_FALSE(cover().RaycastTarget);
  }
}

TEST_F(UiScreensTest, SwitchWithoutFadeLeavesTheCoverOpaque) {
  GameState::Current().CurrentStage = StageScreen::Home;
  ui->SwitchStageUI(false);
  // Thirty frames are more than the 24 a fade needs, so a fade started by mistake would have
  // finished by now.
  Tick(30);
  EXPECT_FLOAT_EQ(1, cover().GetColor().A);
  EXPECT_TRUE(cover().RaycastTarget);
}

TEST_F(UiScreensTest, LevelBreakFadesTheCoverInOverPointTwoSecondsThenRunsTheCallback) {
  // The label gets a text first, so that finding it empty after the break shows it was cleared.
  ui->levelCurrent->SetText("Lv.3");
  cover().SetColor({1, 1, 1, 0});
  cover().RaycastTarget = false;
  int calls = 0;
  // The arguments are the callback, the fade-in time in seconds, the delay before fading back, and
  // whether to fade back at all.
  ui->ShowLevelBreak([&calls] { ++calls; }, 0.2f, 0, false);
  EXPECT_TRUE(cover().RaycastTarget) << "the cover catches touches at once";
  // The 0.2 seconds are 12 frames. On the twelfth the cover is opaque and the callback has run, so
  // whatever the callback changes on screen happens behind a full cover.
  Tick(11);
  EXPECT_EQ(0, calls);
  EXPECT_LT(cover().GetColor().A, 1.0f);
  Tick();
  EXPECT_EQ(1, calls);
  EXPECT_FLOAT_EQ(1, cover().GetColor().A);
  EXPECT_EQ("", ui->levelCurrent->GetText());
  Tick(60);
  EXPECT_FLOAT_EQ(1, cover().GetColor().A) << "without hideCover the cover stays until the next switch";
  EXPECT_EQ(1, calls);
}

TEST_F(UiScreensTest, LevelBreakWithHideCoverFadesBackAfterTheDelayWithoutHoldingTheCallback) {
  cover().SetColor({1, 1, 1, 0});
  int calls = 0;
  // The whole run is 54 frames: 12 to cover, 30 for the half-second delay and 12 to clear. The
  // callback belongs to the end of the first part and does not wait for the other two.
  ui->ShowLevelBreak([&calls] { ++calls; }, 0.2f, 0.5f, true);
  Tick(12);
  EXPECT_EQ(1, calls);
  Tick(30);  // the delay
  EXPECT_FLOAT_EQ(1, cover().GetColor().A);
  // During the delay the cover still blocks touches. They get through again only once the fade
  // back has ended.
  EXPECT_TRUE(cover().RaycastTarget);
  Tick(12);
  EXPECT_FLOAT_EQ(0, cover().GetColor().A);
  EXPECT_FALSE(cover().RaycastTarget);
}

TEST_F(UiScreensTest, InGameShowsTheLevelLabelAndMainLevelButtonsHidesThemForSpecialLevels) {
  GameState::Current().CurrentStage = StageScreen::InGame;
  // The level type is set before the HUD is shown because the HUD reads it from the shared state,
  // not from an argument.
  GameState::Current().CurrentLevelType = game::LevelType::Main;
  ui->ShowInGameUI(7);
  EXPECT_EQ("Lv.7", ui->levelCurrent->GetText());
  ui->ShowInGameUI(120);
  EXPECT_EQ("Lv.120", ui->levelCurrent->GetText());

  GameState::Current().CurrentLevelType = game::LevelType::Special;
  ui->SwitchStageUI(true);
  EXPECT_FALSE(ui->btnSkip->ActiveSelf());
  EXPECT_FALSE(ui->levelCurrent->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(ui->btnLevelSpecialSelector->ActiveSelf());

  // Going back to a main level has to undo the hiding, since the same HUD objects serve both level
  // types.
  GameState::Current().CurrentLevelType = game::LevelType::Main;
  ui->SwitchStageUI(true);
  EXPECT_TRUE(ui->btnSkip->ActiveSelf());
  EXPECT_TRUE(ui->levelCurrent->GetSceneObject().ActiveSelf());
  EXPECT_TRUE(ui->btnLevelSpecialSelector->ActiveSelf());
}

TEST_F(UiScreensTest, WhenTheLevelIsOverTheHudStopsTakingTouchesAtOnceAndFadesOverPointThreeSeconds) {
  GameState::Current().CurrentStage = StageScreen::InGame;
  ui->SwitchStageUI(false);
  // The fade below is only meaningful from a fully shown HUD, so the test stops here if the first
  // switch did not show it.
  ASSERT_EQ("1.0 touches", Touches(*ui->inGameUI));
  // An alpha of 0.7 serves as a marker: any write to the home group during the next switch would
  // change it.
  game::SetGroup(*ui->startUI, 0.7f, true);

  // The same SwitchStageUI call now takes another path: with IsOver set, the HUD is faded out
  // instead of shown.
  Stage(true);
  GameState::Current().CurrentStage = StageScreen::InGame;
  ui->SwitchStageUI(false);
  EXPECT_FALSE(ui->inGameUI->BlocksRaycasts);
  EXPECT_FALSE(ui->inGameUI->Interactable);
  // No frame has passed yet, so the HUD is still fully visible while it already ignores touches. A
  // late tap on a fading button therefore does nothing.
  EXPECT_FLOAT_EQ(1, ui->inGameUI->Alpha);
  EXPECT_EQ("0.7 touches", Touches(*ui->startUI)) << "the home screen is left alone";
  // The 0.3 seconds are 18 frames: 17 leave some alpha and the eighteenth reaches 0.
  Tick(17);
  EXPECT_GT(ui->inGameUI->Alpha, 0.0f);
  Tick();
  EXPECT_FLOAT_EQ(0, ui->inGameUI->Alpha);
}

// The level's end switches the screen first, as the stage flow does.
TEST_F(UiScreensTest, ResultScreenOfAWinShowsNextAndReplayAndItsButtonsTakeTouchesAfterTheirFade) {
  GameState::Current().CurrentStage = StageScreen::InGame;
  ui->SwitchStageUI(false);
  ui->ShowGameEnd(true);
  EXPECT_TRUE(ui->resultLabel->ActiveSelf());
  EXPECT_TRUE(ui->btnNext->ActiveSelf());
  EXPECT_TRUE(ui->btnReplay->ActiveSelf());
  EXPECT_FALSE(ui->btnNextByAds->ActiveSelf());
  EXPECT_FALSE(ui->inGameUI->BlocksRaycasts);
  // Frame 12 ends the 0.2-second fade. Until then the buttons are partly visible but cannot be
  // pressed.
  Tick(11);
  EXPECT_FALSE(ui->resultButtons->BlocksRaycasts) << "no touches before the 0.2 s fade-in ends";
  Tick();
  EXPECT_EQ("1.0 touches", Touches(*ui->resultButtons));
  EXPECT_FLOAT_EQ(1, ui->resultWin->Alpha);
  EXPECT_FLOAT_EQ(0, ui->resultFail->Alpha);
  EXPECT_EQ("0.0 none", Touches(*ui->resultButtonsFail));
  EXPECT_FLOAT_EQ(0, ui->inGameUI->Alpha);
  // By 24 frames after the result opened, the backdrop has settled at unit scale, later than the
  // buttons.
  Tick(12);
  EXPECT_FLOAT_EQ(1, ui->resultCover->GetTransform().LocalScale.X);
}

TEST_F(UiScreensTest, ResultScreenOfALossShowsOnlyNextByVideo) {
  GameState::Current().CurrentStage = StageScreen::InGame;
  ui->SwitchStageUI(false);
  ui->ShowGameEnd(false);
  Tick(11);
  // A loss uses its own button group, resultButtonsFail, with the same rule as a win: touches only
  // after the fade.
  EXPECT_FALSE(ui->resultButtonsFail->BlocksRaycasts);
  EXPECT_FALSE(ui->btnNext->ActiveSelf());
  EXPECT_FALSE(ui->btnReplay->ActiveSelf());
  EXPECT_TRUE(ui->btnNextByAds->ActiveSelf());
  Tick();
  EXPECT_EQ("1.0 touches", Touches(*ui->resultButtonsFail));
  EXPECT_FLOAT_EQ(1, ui->resultFail->Alpha);
  EXPECT_FLOAT_EQ(0, ui->resultWin->Alpha);
  // The group for a win must stay hidden and untouchable.
  EXPECT_EQ("0.0 none", Touches(*ui->resultButtons));
}

TEST_F(UiScreensTest, ClearingTheResultGrowsTheBackdropOffScreenAndClearsTheConfetti) {
  ui->ShowConfetti();
  ui->ShowGameEnd(true);
  Tick(30);
  // Without live particles the zero count after clearing would prove nothing, so the test stops if
  // none were emitted.
  ASSERT_GT(confetti->ParticleCount(), 0u);
  // Emission and live particles are both gone before another frame runs.
  ui->ClearResultScreen();
  EXPECT_FALSE(confetti->IsEmitting());
  EXPECT_EQ(confetti->ParticleCount(), 0u);
  // Six frames, or 0.1 seconds, take the backdrop from its settled scale of 1 up to 6.
  Tick(6);
  EXPECT_FLOAT_EQ(6, ui->resultCover->GetTransform().LocalScale.X);
}

TEST_F(UiScreensTest, ConfettiPlaysOnlyWhenTheEffectExists) {
  EXPECT_FALSE(confetti->IsPlaying());
  ui->ShowConfetti();
  EXPECT_TRUE(confetti->IsPlaying());
  // Emission is stopped first, so that a ShowConfetti call that still reached the effect would
  // show up below.
  confetti->Stop();
  // Only the controller's reference is emptied. The effect itself stays in the scene, which is why
  // it can still be queried afterwards.
  ui->eVictory.Reset();
  ui->ShowConfetti();  // nothing to play, and no fault
  EXPECT_FALSE(confetti->IsEmitting());
}

TEST_F(UiScreensTest, CoinCounterCountsOverTheDurationWhileTheLabelPulses) {
  bool done = false;
  ui->UpdateCoin(100, 500, 1, [&done] { done = true; });
  engine::Transform& label = ui->txtCoin->GetTransform();
  // The frames add up as 3 to grow, 15 to shrink and 41 more, which makes 59. The sixtieth
  // completes the one-second count and runs the callback.
  Tick(3);
  EXPECT_FLOAT_EQ(1.5f, label.LocalScale.X) << "up to 1.5 in 0.05 s";
  const int early = std::stoi(ui->txtCoin->GetText());
  EXPECT_GT(early, 100);
  EXPECT_LT(early, 500);
  Tick(15);
  EXPECT_FLOAT_EQ(1, label.LocalScale.X) << "back to unit scale 0.25 s later";
  Tick(41);
  EXPECT_FALSE(done) << "the count ends after one second, not before";
  Tick();
  EXPECT_TRUE(done);
  EXPECT_EQ("500", ui->txtCoin->GetText());
}

// Counted in integers: balances past 16,777,216, where a float skips whole
// numbers, end exactly and never step outside the two amounts.
TEST_F(UiScreensTest, TheCoinCounterEndsOnTheExactBalanceWhateverItsSize) {
  // The rows cover a large balance, the step over 16,777,216, the largest int and a count
  // downwards.
  const struct {
    int from, to;
  } cases[] = {{99999000, 99999623}, {16777215, 16777217}, {2147483000, 2147483647}, {500, 100}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
    ui->UpdateCoin(c.from, c.to, 0.5f, nullptr);
    // Both extremes start at the first amount and are kept in long long, so even a text beyond the
    // int range would be read and compared.
    long long lowest = c.from, highest = c.from;
    // Half a second is 30 frames. Watching 40 also catches a counter that moves on after its end.
    for (int frame = 0; frame < 40; ++frame) {
      Tick();
      const long long shown = std::stoll(ui->txtCoin->GetText());
      lowest = std::min(lowest, shown);
      highest = std::max(highest, shown);
    }
    EXPECT_EQ(std::to_string(c.to), ui->txtCoin->GetText());
    EXPECT_EQ(lowest, std::min(c.from, c.to));
    EXPECT_EQ(highest, std::max(c.from, c.to));
  }
  EXPECT_EQ(game::CountBetween(0, 2147483647, 1), 2147483647);
  // The two ends lie 4,294,967,295 apart, which does not fit an int, so the difference has to be
  // taken in a wider type. Halfway is -0.5, and 0 is expected. The lowest int is written as a
  // subtraction because 2147483648 is not an int literal.
  EXPECT_EQ(game::CountBetween(-2147483647 - 1, 2147483647, 0.5f), 0);
}

TEST_F(UiScreensTest, ANewCoinCountReplacesOneStillRunning) {
  int firstDone = 0;
  ui->UpdateCoin(0, 1000, 1, [&firstDone] { ++firstDone; });
  Tick(10);
  // Ten frames into the first count, its label is still shrinking back from 1.5. The new count has
  // to end at scale 1 all the same, and the first callback is dropped, not run early.
  ui->UpdateCoin(200, 300, 0.5f, nullptr);
  // Sixty frames outlast the new count's 30 and the 50 the first one had left, so a surviving
  // first count would show 1000 and run its callback.
  Tick(60);
  EXPECT_EQ(0, firstDone);
  EXPECT_EQ("300", ui->txtCoin->GetText());
  EXPECT_FLOAT_EQ(1, ui->txtCoin->GetTransform().LocalScale.X);
}

TEST_F(UiScreensTest, SettingsPanelClosesOnTheNextPressAnywhereIncludingOnThePanel) {
  ui->ShowSetting();
  // The value of set is 2 while the panel is open and 0 once it has closed.
  EXPECT_EQ(2, ui->set);
  EXPECT_EQ("1.0 touches", Touches(*ui->settingUI));
  // The press alone closes the panel; the release comes only after the checks.
  input->PointerDown({540, 1200});  // on the panel itself
  Tick();
  EXPECT_EQ(0, ui->set);
  EXPECT_EQ("0.0 none", Touches(*ui->settingUI));
  input->PointerUp();
  Tick();
}

TEST_F(UiScreensTest, SpecialLevelButtonPlacementFollowsTheLevelsSide) {
  // True selects index 1 and false index 0. btnLevelSpecialSelector is re-pointed at the chosen
  // button, so code using it must run after the side is set.
  ui->SetSideButtonSelectSpecialLevel(true);
  EXPECT_EQ(ui->btnSpecialLevelSelectors[1].Get(), ui->btnLevelSpecialSelector.Get());
  EXPECT_TRUE(ui->btnSpecialLevelSelectors[1]->ActiveSelf());
  EXPECT_FALSE(ui->btnSpecialLevelSelectors[0]->ActiveSelf());
  ui->SetSideButtonSelectSpecialLevel(false);
  EXPECT_EQ(ui->btnSpecialLevelSelectors[0].Get(), ui->btnLevelSpecialSelector.Get());
  EXPECT_FALSE(ui->btnSpecialLevelSelectors[1]->ActiveSelf());
  EXPECT_TRUE(ui->btnSpecialLevelSelectors[0]->ActiveSelf());
}

// What the HUD says a level shows (the content checks ask it) is what the level
// start then shows: the level's side picks the special-level button, then the screen switches.
TEST_F(UiScreensTest, TheHudWidgetsALevelShowsAreTheOnesItsStartShows) {
  struct Case {
    game::LevelType Type;
    bool Left;
    bool Label, Skip, SpecialRight, SpecialLeft;
  };
  const Case cases[] = {
      {game::LevelType::Main, false, true, true, true, false},
      {game::LevelType::Main, true, true, true, false, true},
      {game::LevelType::Special, false, false, false, false, false},
      {game::LevelType::Special, true, false, false, false, false},
  };
  ui->btnHint->SetActive(false);  // shown by its own action, not by the level
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.Type)) + (c.Left ? " left" : " right"));
    GameState::Current().CurrentStage = StageScreen::InGame;
    GameState::Current().CurrentLevelType = c.Type;
    // For special levels the switch must come last: setting the side can turn a button on, and
    // both have to be off at the end.
    ui->SetSideButtonSelectSpecialLevel(c.Left);
    ui->SwitchStageUI(false);
    const std::pair<const engine::SceneObject*, bool> widgets[] = {
        {&ui->levelCurrent->GetSceneObject(), c.Label},
        {ui->btnSkip.Get(), c.Skip},
        {ui->btnSpecialLevelSelectors[0].Get(), c.SpecialRight},
        {ui->btnSpecialLevelSelectors[1].Get(), c.SpecialLeft},
        {ui->btnHint.Get(), false},
        {&ui->txtCoin->GetSceneObject(), true}};
    for (const auto& [widget, shown] : widgets) {
      SCOPED_TRACE(widget->Name);
      // The prediction and the real widget state are compared with the same expected value, so a
      // change to one without the other fails here.
      EXPECT_EQ(shown, ui->ShowsInLevel(*widget, c.Type, c.Left));
      EXPECT_EQ(shown, widget->ActiveSelf());
    }
  }
}

TEST_F(UiScreensTest, MatchWidthOnlyOnScreensNarrowerThanTheDesign) {
  struct Case {
    int Width, Height;
    bool MatchWidth;
  };
  // The width-to-height ratios are 0.45, 0.75 and 0.5625. The last row shows that a 1080 by 1920
  // screen does not count as narrower, so the limit lies above 0.45 and no higher than 0.5625.
  for (const Case& c : {Case{1080, 2400, true}, Case{1536, 2048, false}, Case{1080, 1920, false}}) {
    engine::Screen::SetSize(c.Width, c.Height);
    EXPECT_EQ(c.MatchWidth, game::GameUIController::IsUIMatchWidth()) << c.Width << "x" << c.Height;
  }
}

TEST_F(UiScreensTest, RemoveAdsButtonsHideOnceAdsAreRemoved) {
  EXPECT_TRUE(ui->btnNoAds[0]->ActiveSelf());
  // The flag is written directly here, and UpdateNoAdsButtons is then called to bring both buttons
  // in line with it.
  game.Data().Stats.NoAds = true;
  ui->UpdateNoAdsButtons();
  EXPECT_FALSE(ui->btnNoAds[0]->ActiveSelf());
  EXPECT_FALSE(ui->btnNoAds[1]->ActiveSelf());
}

TEST_F(UiScreensTest, HidingTheMainSelectorReturnsHome) {
  engine::SceneObject& selector = Make("Selector");
  ui->levelSelectorUI = selector;
  selector.SetActive(false);
  ui->ShowLevelSelector();
  EXPECT_TRUE(selector.ActiveSelf());
  // The stage is set by hand, so that ending on Home can only come from HideLevelSelector.
  GameState::Current().CurrentStage = StageScreen::LevelSelector;
  ui->HideLevelSelector();
  EXPECT_FALSE(selector.ActiveSelf());
  EXPECT_EQ(StageScreen::Home, GameState::Current().CurrentStage);
}

}  // namespace

namespace {

class UiTestBuildSwitchTest : public ::testing::Test, public uitest::UiTestScene {
 protected:
  // The parts are assigned before any frame runs, so the controller finds them when it starts.
  UiTestBuildSwitchTest() { ui->uiToToggles = {Make("DebugA"), Make("DebugB")}; }
};

TEST_F(UiTestBuildSwitchTest, TheDebugSwitchShowsOnlyInATestBuildAndTogglesItsParts) {
  Tick();
  EXPECT_FALSE(ui->btnToggleUI->ActiveSelf());
  EXPECT_TRUE(ui->isUION);

  // The flag is raised before the second controller exists, because the first has already started
  // as a normal build. The list of parts is copied as well, since it goes away with the first
  // controller, and ui must not be used after that.
  GlobalController::Instance()->ForTesting = true;
  // The screen controller is a single instance: the first one goes before a second comes.
  const auto toggles = ui->uiToToggles;
  engine::Destroy(*ui);
  Tick();
  auto& second = Make("GameUI2").AddComponent<game::GameUIController>();
  second.btnToggleUI = Make("ToggleUI2");
  second.uiToToggles = toggles;
  Tick();
  EXPECT_TRUE(second.btnToggleUI->ActiveSelf());
  // In a test build the switch starts off, so the first ToggleUI call shows the parts and the
  // second hides them.
  EXPECT_FALSE(second.isUION);
  second.ToggleUI();
  EXPECT_TRUE(second.isUION);
  EXPECT_TRUE(second.uiToToggles[0]->ActiveSelf());
  second.ToggleUI();
  EXPECT_FALSE(second.uiToToggles[1]->ActiveSelf());
  // SetUIEnd acts on the parts only, so afterwards they can be visible while isUION is false.
  second.SetUIEnd(true);
  EXPECT_TRUE(second.uiToToggles[1]->ActiveSelf());
  EXPECT_FALSE(second.isUION) << "SetUIEnd leaves the switch's own state alone";
}

TEST_F(UiTestBuildSwitchTest, ResultTitleShowsWithAFadeAndHidesWithItsGroupSetAtOnce) {
  Tick();
  // The first argument shows or hides the title and the second picks the win or fail group, here
  // win with its 12-frame fade.
  ui->SetEndResultLabelActive(true, true);
  EXPECT_TRUE(ui->resultLabel->ActiveSelf());
  Tick(11);
  EXPECT_LT(ui->resultWin->Alpha, 1.0f);
  Tick();
  EXPECT_FLOAT_EQ(1, ui->resultWin->Alpha);
  // Even when hiding, the group picked by the second argument is set to full alpha, with no frame
  // in between.
  ui->SetEndResultLabelActive(false, false);
  EXPECT_FALSE(ui->resultLabel->ActiveSelf());
  EXPECT_FLOAT_EQ(1, ui->resultFail->Alpha);
}

}  // namespace

namespace {

// An ad mediation controller's MREC placement, counting its placements.
class FakeMrec : public engine::Component, public game::MrecPlacement {
 public:
  int Placements = 0;
  // The answer turns true with the first placement, which tells the controller that the work is
  // done.
  bool IsMRECAdsResizedByUI() const override { return Placements > 0; }
  void InitializeMRecAds() override { ++Placements; }
  engine::Rect MrecPixels() const override { return {}; }
};

class UiMrecTest : public ::testing::Test, public uitest::UiTestScene {};

TEST_F(UiMrecTest, TheMrecIsPlacedOnceByTheInterfacePass) {
  auto& mrec = Make("Ads").AddComponent<FakeMrec>();
  // Over five frames, a pass that ignored that answer would place the ad more than once.
  Tick(5);
  EXPECT_EQ(1, mrec.Placements);
}

}  // namespace
