// The menus' rules in small worlds: the selectors' scroll formula, the cell
// state tables, unlocking by a rewarded video, the native cell queue, the
// level-number widget's parsing, the special-levels button's weighted pick and
// shuffle, the settings popup's handlers and the generic popup.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiate.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRegistration.h"
#include "game/audio/SoundController.h"
#include "game/core/AdNetworks.h"
#include "game/core/Extensions.h"
#include "game/core/GameState.h"
#include "game/core/GlobalController.h"
#include "game/services/AnalyticsController.h"
#include "game/services/GoogleAdsController.h"
#include "game/services/NativeAdsObject.h"
#include "game/services/ServicesComponents.h"
#include "game/stage/StageController.h"
#include "game/ui/ButtonShowSpecialLevels.h"
#include "game/ui/LevelNumber.h"
#include "game/ui/LevelSelectorUI.h"
#include "game/ui/LevelSelectorWidget.h"
#include "game/ui/LevelSpecialItem.h"
#include "game/ui/PopUp.h"
#include "game/ui/UISettings.h"
#include "game/ui/UiComponents.h"
#include "sdk/CallbackQueue.h"
#include "sdk/ServiceConfig.h"
#include "sdk/local/AdScreen.h"
#include "sdk/local/LocalSecondNetwork.h"
#include "tests/game/UiTestScene.h"

using game::GlobalController;
using game::SelectorScreen;

namespace {

// The position is 1 at the top and 0 at the bottom, and is 1 - row / rows. Without native cells
// the row is (level - 1) / columns in whole numbers, so level 31 in 3 columns is on row 10. With
// native cells the level is first moved on by level / columns to make room for them, and the
// queued cells are added to the number of rows. The result is held between 0 and 1.
TEST(SelectorScroll, TheCurrentLevelsRowAsAShareOfAllRows) {
  struct Case {
    int LevelIndex, LevelLimit, Queued, Columns;
    bool Native;
    float Expected;
  };
  const std::vector<Case> cases = {
      {31, 60, 0, 3, false, 0.5f},  // row 10 of 20
      {1, 60, 0, 3, false, 1},      // the first row stays at the top
      {60, 60, 0, 3, false, 1 - 19 / 20.0f},
      {5, 20, 7, 3, true, 1 - 1 / 9.0f},      // k = 5 + 5 / 3 = 6: row 1 of (20 + 7) / 3
      {10, 20, 7, 3, true, 1 - 4 / 9.0f},     // k = 13: row 4
      {0, 60, 0, 3, false, 1},                // no level yet: (0 - 1) / 3 is row 0
      {-9, 60, 0, 3, false, 1},               // a broken index stays inside the list
      {500, 60, 0, 3, false, 0},              // beyond the end: the bottom, not past it
      {31, 60, 0, 0, false, 1 - 30 / 60.0f},  // no columns counts as one
      {3, 0, 0, 3, false, 1},                 // an empty grid stays at the top
  };
  for (const Case& c : cases)
    EXPECT_NEAR(SelectorScreen::ScrollTarget(c.LevelIndex, c.LevelLimit, c.Queued, c.Columns, c.Native), c.Expected,
                1e-5f)
        << "level " << c.LevelIndex << " of " << c.LevelLimit;
}

// Each count is 3 * weight / sum, rounded to the nearest whole number with halves going to the
// even one: 1.5 becomes 2 but 0.5 becomes 0. The rounded counts need not add up to three, and a
// sum above three is kept as it is.
TEST(SpecialButtonPick, SharesOfThreeDrawsRoundHalfToEven) {
  struct Case {
    std::vector<float> Weights;
    std::vector<int> Counts;
  };
  const std::vector<Case> cases = {
      {{1, 1}, {2, 2}},  // 1.5 each goes up to 2: four draws, more than three stay
      {{1, 1, 1}, {1, 1, 1}},
      {{1, 3}, {1, 2}},        // 0.75 and 2.25
      {{2, 0, 1}, {2, 0, 1}},  // a weight of 0 is never drawn
      {{5}, {3}},
  };
  // The seed does not matter for these cases, because rounding alone already decides the counts.
  engine::Random random(3);
  for (const Case& c : cases)
    EXPECT_EQ(game::ButtonShowSpecialLevels::SubjectCounts(c.Weights, random), c.Counts) << c.Weights.size();

  // Six equal weights: 0.5 each rounds to 0, so three random subjects get one each.
  for (int seed = 0; seed < 20; ++seed) {
    // Several seeds are tried because the picks are random here; only their total is fixed.
    engine::Random draw(seed);
    std::vector<int> counts = game::ButtonShowSpecialLevels::SubjectCounts({1, 1, 1, 1, 1, 1}, draw);
    ASSERT_EQ(counts.size(), 6u);
    int total = 0;
    for (int n : counts) total += n;
    EXPECT_EQ(total, 3);
  }
  // When no weight is positive there is nothing to share out, and the answer is an empty list and
  // not a list of zeros. A negative weight counts as 0, so {-1, 1} gives all three draws to the
  // second subject.
  EXPECT_TRUE(game::ButtonShowSpecialLevels::SubjectCounts({0, 0}, random).empty());
  EXPECT_TRUE(game::ButtonShowSpecialLevels::SubjectCounts({-1, 1}, random) == std::vector<int>({0, 3}));
}

TEST(Shuffle, KeepsTheItemsAndDrawsEveryOrderAlike) {
  engine::Random random(11);
  // An empty list and a list of one are the edges where a shuffle could ask for a random index in
  // an empty range.
  std::vector<int> none, one{7};
  game::Shuffle(none, random);
  game::Shuffle(one, random);
  EXPECT_TRUE(none.empty());
  EXPECT_EQ(one, std::vector<int>{7});

  std::map<std::vector<int>, int> seen;
  // With 6000 runs each of the six orders is expected 1000 times, with a standard deviation of
  // about 29. The tolerance of 150 is therefore more than five deviations wide, yet a biased
  // shuffle that favours some orders clearly would miss it. The fixed seed makes the outcome
  // repeatable.
  constexpr int Runs = 6000;
  for (int i = 0; i < Runs; ++i) {
    std::vector<int> list{1, 2, 3};
    game::Shuffle(list, random);
    ++seen[list];
  }
  // All six orders have to turn up; one that never occurs would have no entry in the map and so
  // escape the loop below.
  ASSERT_EQ(seen.size(), 6u);
  for (const auto& [order, count] : seen) EXPECT_NEAR(count, Runs / 6, 150) << order[0] << order[1] << order[2];
}

// The whole text must be a number once the outer spaces are dropped, so "12a" gives 0 and not 12.
// One past the largest int also gives 0 and does not wrap to a negative number. Since 0 stands for
// every failure, a caller cannot tell it from a typed 0.
TEST(LevelWidgetParsing, DecimalWholeNumbersOrZero) {
  struct Case {
    const char* Text;
    int Level;
  };
  for (Case c :
       {Case{"12", 12}, Case{" 7 ", 7}, Case{"+3", 3}, Case{"-4", -4}, Case{"", 0}, Case{"abc", 0}, Case{"12a", 0},
        Case{"1.5", 0}, Case{"-", 0}, Case{"2147483647", 2147483647}, Case{"2147483648", 0}, Case{"99999999999", 0}})
    EXPECT_EQ(game::ParseLevelNumber(c.Text), c.Level) << "'" << c.Text << "'";
}

// The ad mediation stand-in: rewarded videos are granted at once, or never come.
class FakeMediation : public engine::Component, public game::AdMediation {
 public:
  // When true, the reward callback runs inside ShowRewarded, before that call returns. Code under
  // test therefore sees the reward before anything it does after asking for the video.
  bool Grants = true;
  // Every request is recorded here in order, whether or not it is granted.
  std::vector<std::string> Placements;
  void ShowBanner() override {}
  void HideBanner() override {}
  void ShowMREC() override {}
  void HideMREC() override {}
  void ShowInter(const std::string&, bool) override {}
  void ShowRewarded(std::function<void()> onRewarded, const std::string& placement) override {
    Placements.push_back(placement);
    if (Grants && onRewarded) onRewarded();
  }
  bool ShowAOA(std::function<void()>) override { return false; }
  bool IsShowingFullscreenAds() const override { return false; }
};

// A game scene with the level selector built as the scene authors it: a
// scroll view over a grid, a cell template with its marks and buttons, and a
// native cell template.
class MenusTest : public ::testing::Test, public uitest::UiTestScene {
 protected:
  // Everything the stage flow reads at its start has to be in place before the Tick at the end:
  // the entered key, the start scene name and the level limit.
  MenusTest() {
    // A returning player: the stage flow opens on the home screen.
    game.Settings().SetInt(game::StageController::PlayerEnteredKey, 1);
    // GameState is shared between tests, and several of them check that playing a cell turns this
    // flag on.
    game::GameState::Current().IsStart = false;
    game::GameState::Current().StartSceneName = "Splash";  // as after the start-up scene
    // Cells are copies of their templates: the registry knows the component types.
    auto& registry = world->AddSystem<engine::ComponentRegistry>();
    // All three sets are needed, because a cell mixes engine interface parts, game components and,
    // for the native cell, a services component.
    engine::RegisterUiComponents(registry);
    game::RegisterUiComponents(registry);
    game::RegisterServicesComponents(registry);
    Make("Analytics").AddComponent<game::AnalyticsController>();
    auto& stageObject = Make("Stage");
    stage = &stageObject.AddComponent<game::StageController>();
    stage->LevelLimit = 10;
    Tick();
  }

  // A cell with its marks, its tap button and a video button, like the authored template.
  template <class Item>
  Item& MakeCell(engine::SceneObject& parent, const char* name) {
    // The marks, label and picture are children of the cell, while the tap button sits on the cell
    // object itself. The copy test relies on this shape when it checks where each reference
    // points.
    engine::SceneObject& cell = Make(name, {540, 960}, {300, 400}, &parent);
    cell.AddComponent<engine::Image>();
    Item& item = cell.AddComponent<Item>();
    item.buttonScript = cell.AddComponent<game::UIButton>();
    item.currentMark = Make("Current", {540, 960}, {300, 400}, &cell);
    item.checkMark = Make("Check", {540, 960}, {90, 90}, &cell);
    item.lockMark = Make("Lock", {540, 960}, {300, 400}, &cell);
    item.txtLevel = Make("Label", {540, 800}, {300, 80}, &cell).AddComponent<engine::Text>();
    item.avatar = Make("Picture", {540, 1000}, {200, 200}, &cell).AddComponent<engine::Image>();
    return item;
  }
  // The video button hangs under the lock mark, so it appears and disappears with the lock and
  // needs no state of its own.
  game::LevelItem& MakeLevelItem(engine::SceneObject& parent, const char* name = "LevelItem") {
    game::LevelItem& item = MakeCell<game::LevelItem>(parent, name);
    Make("Watch", {540, 900}, {100, 100}, &*item.lockMark).AddComponent<game::UIButton>();
    return item;
  }
  // Here the video button and the alert are direct children of the cell, since each of them is
  // shown or hidden by a separate rule.
  game::LevelSpecialItem& MakeSpecialItem(engine::SceneObject& parent, const char* name = "SpecialItem") {
    game::LevelSpecialItem& item = MakeCell<game::LevelSpecialItem>(parent, name);
    engine::SceneObject& playNow = Make("PlayNow", {540, 900}, {100, 100}, &item.GetSceneObject());
    playNow.AddComponent<engine::Image>();
    item.buttonPlayNow = playNow.AddComponent<game::UIButton>();
    item.txtAlert = Make("Alert", {540, 900}, {300, 100}, &item.GetSceneObject()).AddComponent<engine::Text>();
    return item;
  }

  // Builds the selector's objects and sets its references, but no level cells: those are copied
  // from the templates at the first Show. A test that wants another number of levels sets
  // stage->LevelLimit first, because the avatars below are counted from it.
  game::LevelSelectorUI& MakeSelector() {
    engine::SceneObject& root = Make("LevelSelector");
    auto& selector = root.AddComponent<game::LevelSelectorUI>();
    selector.canvasGroup = root.AddComponent<engine::CanvasGroup>();
    engine::SceneObject& panel = Make("Panel", {540, 960}, {1080, 1920}, &root);
    selector.content = panel;
    engine::SceneObject& view = Make("Scroll", {540, 960}, {1000, 1200}, &panel);
    view.AddComponent<engine::Image>();
    view.AddComponent<engine::RectMask>();
    auto& scroll = view.AddComponent<engine::ScrollView>();
    engine::SceneObject& grid = Make("Grid", {540, 960}, {1000, 0}, &view);
    auto& gridRect = *grid.GetComponent<engine::RectTransform>();
    // The grid is tied to the top edge of the view, stretches over its full width and has its
    // pivot at the top, so added rows extend it downwards and the first row stays in place.
    gridRect.AnchorMin = {0, 1};
    gridRect.AnchorMax = {1, 1};
    gridRect.Pivot = {0.5f, 1};
    gridRect.AnchoredPosition = {};
    gridRect.SizeDelta = {};
    // Cells 300 wide fit three times into the view's width of 1000, which gives the three columns
    // the scroll checks count with.
    grid.AddComponent<engine::GridLayout>().CellSize = {300, 400};
    scroll.Content = gridRect;
    selector.scroll = scroll;
    selector.grid = grid;
    engine::SceneObject& templates = Make("Templates", {540, 960}, {10, 10}, &root);
    // The templates' parent is inactive, so the templates themselves are not shown; their copies
    // go under the grid and are.
    templates.SetActive(false);
    selector.levelItemPrefab = MakeLevelItem(templates).GetSceneObject();
    engine::SceneObject& native = Make("NativeAd", {540, 960}, {300, 400}, &templates);
    auto& frame = native.AddComponent<game::NativeAdsObject>();
    frame.bg = native.AddComponent<engine::Image>();
    frame.image = Make("Picture", {540, 960}, {280, 380}, &native).AddComponent<engine::RawImage>();
    frame.adchoice = Make("AdChoices", {540, 960}, {40, 40}, &native).AddComponent<engine::Image>();
    frame.noAdCover = Make("NoAdCover", {540, 960}, {300, 400}, &native);
    selector.nativeAdsObjectPrefab = native;
    // One native cell goes after the first level and then after every third one: 1, 4, 7 and 10
    // for ten levels.
    selector.nativeAppearanceRate = 3;
    for (int i = 0; i < stage->LevelLimit; ++i) selector.levelAvatars.push_back(uitest::MakeSprite());
    return selector;
  }

  // The second ad network on its local stand-in, as the start-up scene makes it.
  game::GoogleAdsController& AddSecondNetwork() {
    std::ifstream in(std::string(RUBOUT_SOURCE_DIR) + "/content/config/services.json");
    const std::string defaults{std::istreambuf_iterator<char>(in), {}};
    config = *sdk::ServiceConfig::Load("services.json", defaults, "test.json", "{}").Config;
    // The queue and the ad screen come first because the network is built on them, and the
    // controller comes last, once the network is there for it to find.
    auto& queue = world->AddSystem<sdk::CallbackQueue>(*world);
    auto& screen = world->AddSystem<sdk::AdScreen>(*world);
    world->AddSystem<sdk::LocalSecondNetwork>(config, queue, screen);
    return Make("Ads").AddComponent<game::GoogleAdsController>();
  }

  // The selector lone cells belong to, as the cells of a built grid belong to
  // theirs: a cell reaches the save data, the stage and the ads through it.
  game::LevelSelectorUI& CellOwner() {
    // Made at the first call and then shared, so all lone cells in a test have the same owner. The
    // world owns the object; the fixture keeps just a pointer.
    if (!cellOwner) cellOwner = &Make("CellOwner").AddComponent<game::LevelSelectorUI>();
    return *cellOwner;
  }

  game::DataController& Data() { return *game::DataController::Instance(); }
  // The save as raw text from the settings store. Comparing it with Data() tells a change in
  // memory from one that was really saved.
  std::string Stored() { return game.Settings().GetString("com.rubout.game.gamedata"); }

  game::StageController* stage = nullptr;
  game::LevelSelectorUI* cellOwner = nullptr;
  sdk::ServiceConfig config;
};

// The three marks exclude each other and are tried in order: current when the level equals
// LevelIndex, checked when it is in Levels, locked otherwise. Level 6 with LevelIndex 5 and {1, 2,
// 3, 4} done is neither, so it is locked even though it comes next.
TEST_F(MenusTest, MainCellStateFollowsTheCurrentAndTheCompletedLevels) {
  engine::SceneObject& holder = Make("Cells");
  game::LevelItem& item = MakeLevelItem(holder);
  item.BelongTo(CellOwner());
  Tick();
  struct Case {
    int Level, LevelIndex;
    std::vector<int> Levels;
    bool Current, Check, Lock;
  };
  const std::vector<Case> cases = {
      {1, 1, {1}, true, false, false},  // the current mark wins over the check mark
      {5, 5, {}, true, false, false},           {3, 5, {1, 2, 3}, false, true, false},
      {3, 5, {3, 3}, false, true, false},  // repeated entries count once
      {6, 5, {1, 2, 3, 4}, false, false, true}, {12, 5, {}, false, false, true},
  };
  for (const Case& c : cases) {
    // The saved data is changed before SetUp, which is the call that reads it and sets the marks.
    // One cell serves all cases, so marks left over from the case before would show up as
    // failures.
    Data().Data.LevelIndex = c.LevelIndex;
    Data().Data.Levels = c.Levels;
    item.SetUp(c.Level, uitest::MakeSprite());
    SCOPED_TRACE(c.Level);
    EXPECT_EQ(item.IsCurrent(), c.Current);
    EXPECT_EQ(item.IsChecked(), c.Check);
    EXPECT_EQ(item.IsLocked(), c.Lock);
    EXPECT_EQ(item.IsPlayable(), !c.Lock);
    EXPECT_EQ(item.txtLevel->GetText(), "Lv." + std::to_string(c.Level));
    EXPECT_EQ(item.avatar->Sprite.Asset, item.sprite.Asset);
  }
  // The cell still holds the last case, level 12, which was locked. In a test build a Refresh
  // alone turns it into a finished, playable level.
  GlobalController::Instance()->ForTesting = true;
  item.Refresh();
  EXPECT_TRUE(item.IsChecked());
  EXPECT_FALSE(item.IsCurrent());
  EXPECT_FALSE(item.IsLocked());
  EXPECT_TRUE(item.IsPlayable());
}

// Two facts decide the state: whether the level was played, and whether LevelIndex has reached its
// unlock level. Played alone gives the check mark, the removed lock and play by tap. The video
// button needs a level that is reached but not played, and the alert needs one that is not
// reached, played or not.
TEST_F(MenusTest, SpecialCellStateFollowsItsUnlockLevelAndWhatWasPlayed) {
  engine::SceneObject& holder = Make("Cells");
  game::LevelSpecialItem& item = MakeSpecialItem(holder);
  item.BelongTo(CellOwner());
  Tick();
  struct Case {
    int Level, LevelIndex;
    std::vector<int> Played;
    bool Check, PlayNow, Alert;
  };
  const std::vector<Case> cases = {
      {1, 6, {}, false, true, false},   // unlock at 3, reached: watch to play
      {2, 6, {}, false, true, false},   // unlock at 6 exactly
      {3, 6, {}, false, false, true},   // "Unlock at level 9"
      {1, 6, {0}, true, false, false},  // played: replay with a tap
      {4, 6, {3}, true, false, true},   // played yet above the player's level: the alert still shows
  };
  for (const Case& c : cases) {
    Data().Data.LevelIndex = c.LevelIndex;
    // Played levels are stored by zero-based index, while cells show numbers from one: level 1 is
    // entry 0 and level 4 is entry 3.
    Data().Data.ListLevelSpecialPlayed = c.Played;
    // The unlock level is three times the number, so with LevelIndex 6 level 2 is just reached and
    // level 3, at 9, is not.
    item.SetUp(c.Level, uitest::MakeSprite(), 3 * c.Level);
    SCOPED_TRACE(c.Level);
    EXPECT_EQ(item.IsChecked(), c.Check);
    EXPECT_EQ(item.IsLocked(), !c.Check);
    EXPECT_EQ(item.PlayNowShown(), c.PlayNow);
    EXPECT_EQ(item.AlertShown(), c.Alert);
    EXPECT_EQ(item.IsPlayable(), c.Check);
    EXPECT_EQ(item.txtAlert->GetText(), "Unlock at level " + std::to_string(3 * c.Level));
  }
}

// A selector's cells are copies of its template: both kinds of cell carry the
// fields they share (and the special cell its own) into the copy, and a tap
// on a copy plays its own kind of level.
TEST_F(MenusTest, ACopiedCellOfEitherKindKeepsItsFieldsAndPlaysItsOwnKindOfLevel) {
  engine::SceneObject& templates = Make("Templates");
  game::LevelItem& main = MakeLevelItem(templates);
  main.level = 4;
  game::LevelSpecialItem& special = MakeSpecialItem(templates);
  special.level = 2;
  special.levelUnlock = 6;
  engine::SceneObject& grid = Make("Grid");
  // Copies the whole object under the grid, children included, so the references between its parts
  // have to be redirected into the copy.
  auto copy = [&grid](engine::Component& cell) -> engine::SceneObject& {
    return engine::ObjectCopier(cell.GetSceneObject()).Copy(&grid);
  };
  auto& mainCopy = *copy(main).GetComponent<game::LevelItem>();
  auto& specialCopy = *copy(special).GetComponent<game::LevelSpecialItem>();
  // A copy belongs to no selector until the grid build hands it one.
  mainCopy.BelongTo(CellOwner());
  specialCopy.BelongTo(CellOwner());
  // Both cells are looked at through their common base, which holds the shared fields, so one set
  // of checks does for both kinds.
  for (game::LevelCell* cell :
       {static_cast<game::LevelCell*>(&mainCopy), static_cast<game::LevelCell*>(&specialCopy)}) {
    SCOPED_TRACE(cell->TypeName());
    // Each reference must lead to a child of the copy. One still aimed at the template would leave
    // the copy's marks unchanged and alter the template's instead.
    const engine::SceneObject* own = &cell->GetSceneObject();
    ASSERT_TRUE(cell->currentMark && cell->checkMark && cell->lockMark && cell->avatar && cell->txtLevel);
    EXPECT_EQ(cell->currentMark->Parent(), own);
    EXPECT_EQ(cell->checkMark->Parent(), own);
    EXPECT_EQ(cell->lockMark->Parent(), own);
    EXPECT_EQ(cell->avatar->GetSceneObject().Parent(), own);
    EXPECT_EQ(cell->txtLevel->GetSceneObject().Parent(), own);
    EXPECT_EQ(&cell->buttonScript->GetSceneObject(), own);
  }
  // Plain values have to survive the copy as well; they were set to something other than what a
  // fresh cell would hold.
  EXPECT_EQ(mainCopy.level, 4);
  EXPECT_EQ(specialCopy.level, 2);
  EXPECT_EQ(specialCopy.levelUnlock, 6);
  ASSERT_TRUE(specialCopy.buttonPlayNow && specialCopy.txtAlert);
  EXPECT_EQ(specialCopy.buttonPlayNow->GetSceneObject().Parent(), &specialCopy.GetSceneObject());
  EXPECT_EQ(specialCopy.txtAlert->GetSceneObject().Parent(), &specialCopy.GetSceneObject());

  // The special cell's number 2 becomes the zero-based index 1.
  specialCopy.OnPlay();
  EXPECT_EQ(game::GameState::Current().CurrentLevelType, game::LevelType::Special);
  EXPECT_EQ(game::GameState::Current().CurrentLevelSpecialIndex, 1);
  EXPECT_TRUE(game::GameState::Current().IsStart);
  // Gives the first start time to play out before the second one is asked for.
  Tick(60);
  // Cleared so that the check at the end is answered by the main cell's start and not by the one
  // before.
  game::GameState::Current().IsStart = false;
  mainCopy.OnPlay();
  EXPECT_EQ(game::GameState::Current().CurrentLevelType, game::LevelType::Main);
  EXPECT_EQ(game::GameState::Current().CurrentLevelIndex, 4);
  EXPECT_TRUE(game::GameState::Current().IsStart);
}

TEST_F(MenusTest, AVideoUnlocksALockedLevelMovesProgressToItAndStartsIt) {
  auto& ads = Make("Ads").AddComponent<FakeMediation>();
  engine::SceneObject& holder = Make("Cells");
  game::LevelItem& item = MakeLevelItem(holder);
  item.BelongTo(CellOwner());
  // The player is at level 5 with 1 to 4 done, so level 9 is locked and several levels ahead.
  Data().Data.LevelIndex = 5;
  Data().Data.Levels = {1, 2, 3, 4};
  item.SetUp(9, uitest::MakeSprite());
  Tick();
  ASSERT_TRUE(item.IsLocked());

  // A request alone must change nothing: progress and the start of the level both belong in the
  // reward callback.
  ads.Grants = false;  // a video that never comes
  item.WatchAdsPlayNow();
  EXPECT_EQ(Data().Data.LevelIndex, 5);
  EXPECT_EQ(game::GameState::Current().CurrentStage, game::StageScreen::Home);

  ads.Grants = true;
  item.WatchAdsPlayNow();
  // Both requests used the same placement name, including the one that was never granted.
  EXPECT_EQ(ads.Placements, (std::vector<std::string>{"UnlockNewLevel", "UnlockNewLevel"}));
  EXPECT_EQ(Data().Data.LevelIndex, 9);
  // The search is in the stored text, because a change in Data() alone would be lost if the player
  // quit during the level.
  EXPECT_NE(Stored().find("\"LevelIndex\":9"), std::string::npos) << "saved at once";
  EXPECT_EQ(game::GameState::Current().CurrentLevelIndex, 9);
  EXPECT_EQ(game::GameState::Current().CurrentStage, game::StageScreen::InGame);
  EXPECT_TRUE(game::GameState::Current().IsStart);
  // The levels between stay locked; those done stay done.
  EXPECT_EQ(Data().Data.Levels, (std::vector<int>{1, 2, 3, 4}));
  // Level 7 lies between the old position and the new one. It is neither current nor in the list
  // of finished levels, so paying for 9 does not open it.
  game::LevelItem& between = MakeLevelItem(holder, "Between");
  between.BelongTo(CellOwner());
  between.SetUp(7, uitest::MakeSprite());
  EXPECT_TRUE(between.IsLocked());
  std::vector<std::string> events = game.Lines("analytics.jsonl");
  // Two events in all, although the video was asked for twice. The count is asserted so that the
  // indexing after it is valid.
  ASSERT_EQ(events.size(), 2u);
  EXPECT_NE(events[0].find("\"reward_unlock_level_009\""), std::string::npos) << events[0];
  // The level number is padded to three digits both in the event's name and in its parameter.
  EXPECT_NE(events[0].find("\"level\":\"009\""), std::string::npos) << events[0];
}

TEST_F(MenusTest, ASpecialLevelsVideoPlaysItAndLogsTheRequestAndTheReward) {
  Make("Ads").AddComponent<FakeMediation>();
  engine::SceneObject& holder = Make("Cells");
  game::LevelSpecialItem& item = MakeSpecialItem(holder);
  item.BelongTo(CellOwner());
  Data().Data.LevelIndex = 9;
  // An older index is left in place on purpose: if the events read 001, the request would have
  // been logged with the previous level's index.
  game::GameState::Current().CurrentLevelSpecialIndex = 1;  // the special level started last
  // Level 3 opens at 9, which is exactly the player's level, so the video button is offered. Its
  // zero-based index is 2, the number seen in both events.
  item.SetUp(3, uitest::MakeSprite(), 9);
  Tick();
  ASSERT_TRUE(item.PlayNowShown());
  item.WatchAdsPlayNow();
  EXPECT_EQ(game::GameState::Current().CurrentLevelType, game::LevelType::Special);
  EXPECT_EQ(game::GameState::Current().CurrentLevelSpecialIndex, 2);
  std::vector<std::string> events = game.Lines("analytics.jsonl");
  ASSERT_EQ(events.size(), 2u);
  // Granted at once, the reward has started this cell's level before the request's
  // event is written, so both carry its index.
  EXPECT_NE(events[0].find("special_level_rewarded_selector_002"), std::string::npos) << events[0];
  EXPECT_NE(events[1].find("special_level_play_selector_002"), std::string::npos) << events[1];
}

// Follows the queue of native cells from four to two. Show makes all cells and queues the native
// ones, and then each ad that arrives is taken by the cell at the front, which leaves the queue.
// Cells still waiting show their cover.
TEST_F(MenusTest, TheGridIsBuiltOnceWithNativeCellsFilledOneAtATimeAsAdsArrive) {
  // The network is in place before the selector, so the grid is built with native cells, as it
  // would be in a normal start.
  game::GoogleAdsController& ads = AddSecondNetwork();
  game::LevelSelectorUI& selector = MakeSelector();
  Tick();
  selector.Show();  // before any native ad has loaded
  ASSERT_EQ(selector.listLevels.size(), 10u);
  // These are the level numbers that a native cell follows. Ten levels and four native cells make
  // the 14 children checked below.
  EXPECT_EQ(selector.NativeAfter(), (std::vector<int>{1, 4, 7, 10}));
  ASSERT_EQ(selector.listNativeAdsObject.size(), 4u);
  // Grid order: level 1, its native cell, level 2, ...
  engine::SceneObject& grid = *selector.grid;
  ASSERT_EQ(grid.ChildCount(), 14u);
  EXPECT_EQ(grid.Child(0)->Name, "Level_1");
  EXPECT_EQ(grid.Child(1)->Name, "NativeAd_1");
  EXPECT_EQ(grid.Child(13)->Name, "NativeAd_10");
  // Looks cells up by name in the grid and not through listNativeAdsObject, since a filled cell is
  // no longer in that list.
  auto frameOf = [&](const char* name) { return grid.Find(name)->GetComponent<game::NativeAdsObject>(); };
  // Each was drawn at once from an empty slot: its no-ad cover shows.
  for (const char* name : {"NativeAd_1", "NativeAd_4", "NativeAd_7", "NativeAd_10"}) {
    EXPECT_FALSE(frameOf(name)->ShowsAd()) << name;
    EXPECT_TRUE(frameOf(name)->noAdCover->ActiveSelf()) << name;
  }

  // The selector's ad arrives: the first queued cell takes it the next frame, the slot refills later.
  int frames = 0;
  while (!ads.HasNativeAd(game::NativeAdSlot::LevelSelector) && frames++ < 180) Tick();
  // The wait above gives up after 180 frames, so an ad that never arrives ends the test here and
  // does not hang it.
  ASSERT_TRUE(ads.HasNativeAd(game::NativeAdSlot::LevelSelector));
  // A single frame is enough for the cell at the front to take the loaded ad.
  Tick();
  EXPECT_TRUE(frameOf("NativeAd_1")->ShowsAd());
  EXPECT_FALSE(frameOf("NativeAd_4")->ShowsAd()) << "one ad, one cell";
  EXPECT_EQ(selector.listNativeAdsObject.size(), 3u);
  // The counter starts again, because the second ad has to load from the beginning and deserves
  // the same number of frames.
  frames = 0;
  while (selector.listNativeAdsObject.size() == 3 && frames++ < 180) Tick();
  EXPECT_TRUE(frameOf("NativeAd_4")->ShowsAd());
  EXPECT_EQ(selector.listNativeAdsObject.size(), 2u);

  // Closing and opening again refreshes the cells but builds nothing.
  selector.Hide();
  // The fade needs a number of frames, and the content is switched off only at its end.
  Tick(30);
  EXPECT_FALSE(selector.content->ActiveSelf()) << "a closed grid is switched off once faded";
  // Changed while the selector is closed, so that the second Show has something to refresh. Level
  // 3 is entry 2 of the list.
  Data().Data.LevelIndex = 3;
  selector.Show();
  // The count stays at 14: a second build would have doubled the cells.
  EXPECT_EQ(grid.ChildCount(), 14u);
  EXPECT_TRUE(selector.listLevels[2]->IsCurrent());
  EXPECT_TRUE(frameOf("NativeAd_1")->ShowsAd()) << "the cells keep their ads";
}

TEST_F(MenusTest, WithAdsRemovedNoNativeCellIsMade) {
  // Set before the grid exists, since the decision about native cells is made when it is built.
  Data().Stats.NoAds = true;
  game::LevelSelectorUI& selector = MakeSelector();
  Tick();
  selector.Show();
  EXPECT_EQ(selector.listLevels.size(), 10u);
  EXPECT_TRUE(selector.NativeAfter().empty());
  EXPECT_FALSE(selector.isNativeAvailable);
  EXPECT_EQ(selector.grid->ChildCount(), 10u);
}

TEST_F(MenusTest, OpeningScrollsToTheCurrentLevelsRow) {
  Data().Stats.NoAds = true;
  // Raised before MakeSelector, and well before the first Show, which reads it to build the grid.
  stage->LevelLimit = 60;
  game::LevelSelectorUI& selector = MakeSelector();
  for (int i = 10; i < 60; ++i) selector.levelAvatars.push_back(uitest::MakeSprite());
  // Level 31 is on row 10 of 20, so the scroll should come to rest at 0.5.
  Data().Data.LevelIndex = 31;
  Tick();
  selector.Show();
  Tick(2);  // the scroll waits one frame, then tweens over 0.4 s
  // Still near the top at this point: the opening moves there gradually and does not jump.
  EXPECT_NEAR(selector.scroll->VerticalNormalizedPosition(), 1, 0.1f);
  // Enough frames for the tween to finish, after which the position must be exact to a thousandth.
  Tick(30);
  EXPECT_NEAR(selector.scroll->VerticalNormalizedPosition(), 0.5f, 1e-3f);
  // Row 10 sits inside the view.
  engine::Rect view = selector.scroll->GetSceneObject().GetComponent<engine::RectTransform>()->ScreenRect();
  engine::Rect cell = selector.listLevels[30]->GetSceneObject().GetComponent<engine::RectTransform>()->ScreenRect();
  // Both edges are compared, because a right scroll value alone would not show that the row is
  // fully visible.
  EXPECT_GE(cell.Y, view.Y);
  EXPECT_LE(cell.Y + cell.Height, view.Y + view.Height);
}

// The number lives in two places, selectedLevel and the input field, and each has to follow the
// other: altering writes the field, typing writes the number.
TEST_F(MenusTest, WidgetStartsAtTheSavedLevelAndAltersWithinRange) {
  engine::SceneObject& field = Make("Input", {540, 300}, {300, 120});
  field.AddComponent<engine::Image>();
  auto& input = field.AddComponent<engine::InputField>();
  input.TextComponent = Make("Text", {540, 300}, {300, 120}, &field).AddComponent<engine::Text>();
  input.ContentType = engine::InputContentType::IntegerNumber;
  Data().Data.LevelIndex = 7;
  auto& widget = Make("Widget").AddComponent<game::LevelSelectorWidget>();
  widget.inpLevel = input;
  Tick();
  EXPECT_EQ(widget.selectedLevel, 7);
  EXPECT_EQ(input.GetText(), "7");
  // 7 - 10 would be -3; the result is held at 1, the lowest level there is.
  widget.OnLevelAlter(-10);
  EXPECT_EQ(widget.selectedLevel, 1);
  EXPECT_EQ(input.GetText(), "1");
  // Adding 5 to the largest int would overflow, which is undefined for signed numbers, so the sum
  // has to be limited before it is stored.
  widget.selectedLevel = 2147483647;
  widget.OnLevelAlter(5);
  EXPECT_EQ(widget.selectedLevel, 2147483647) << "no overflow past the largest number";
  input.SetText("42");  // as typing does
  EXPECT_EQ(widget.selectedLevel, 42);
  // The level becomes current in GameState and in the data in memory, but the stored text stays as
  // it was, so a level tried this way does not overwrite the player's progress for good.
  widget.LoadSelectedLevel();
  EXPECT_EQ(game::GameState::Current().CurrentLevelIndex, 42);
  EXPECT_EQ(Data().Data.LevelIndex, 42);
  EXPECT_EQ(Stored().find("\"LevelIndex\":42"), std::string::npos) << "loading a typed level saves nothing";
}

TEST_F(MenusTest, SettingsHandlersSetStoreAndMuteTheMusicAtOnce) {
  engine::SceneObject& soundObject = Make("Sound");
  auto& music = soundObject.AddComponent<engine::AudioSource>();
  auto& sound = soundObject.AddComponent<game::SoundController>();
  sound.musicSource = music;
  engine::CanvasGroup& group = Group("SettingsPopup");
  auto& settings = group.GetSceneObject().AddComponent<game::UISettings>();
  settings.canvas = group;
  settings.tgSound = Toggle("TgSound", {300, 960}, &group.GetSceneObject());
  settings.tgBgm = Toggle("TgBgm", {540, 960}, &group.GetSceneObject());
  settings.tgHaptic = Toggle("TgHaptic", {780, 960}, &group.GetSceneObject());
  // The popup begins closed: invisible and not taking the pointer.
  game::SetGroup(group, 0, false);
  // The scene's cover would otherwise catch the taps meant for the switches.
  ui->cover->RaycastTarget = false;
  Tick();
  music.SetVolume(1);

  // The settings are given mixed values, and the music switch is turned the wrong way before Show,
  // so the popup has to copy the state into its switches to pass.
  game::GameState::Current().IsSoundOn = false;
  game::GameState::Current().IsHapticOn = true;
  game::GameState::Current().IsMusicOn = false;
  settings.tgBgm->SetIsOn(true);
  settings.Show();
  EXPECT_FLOAT_EQ(group.Alpha, 1);
  EXPECT_TRUE(group.BlocksRaycasts);
  EXPECT_FALSE(settings.tgSound->IsOn());
  EXPECT_TRUE(settings.tgHaptic->IsOn());
  EXPECT_FALSE(settings.tgBgm->IsOn()) << "the music switch shows the music setting";
  // Opening a popup also enters it in the shared list of open screens, and Hide has to take it out
  // again.
  EXPECT_EQ(ui->OpenScreens(), std::vector<engine::Component*>{&settings});

  Tap({540, 960});  // music on
  EXPECT_TRUE(game::GameState::Current().IsMusicOn);
  // The fallback of -1 tells a value that was never stored from a stored 0. The music setting is
  // written under two keys, which must agree.
  EXPECT_EQ(game.Settings().GetInt("IsBgmOn", -1), 1);
  EXPECT_EQ(game.Settings().GetInt("IsMusicOn", -1), 1);
  EXPECT_FLOAT_EQ(music.Volume(), 1);
  Tap({540, 960});  // and off again: silent at once
  EXPECT_FALSE(game::GameState::Current().IsMusicOn);
  EXPECT_EQ(game.Settings().GetInt("IsBgmOn", -1), 0);
  EXPECT_EQ(game.Settings().GetInt("IsMusicOn", -1), 0);
  // Read straight after the tap: the volume follows the switch itself and does not wait for the
  // popup to close.
  EXPECT_FLOAT_EQ(music.Volume(), 0);
  Tap({300, 960});
  EXPECT_TRUE(game::GameState::Current().IsSoundOn);
  EXPECT_EQ(game.Settings().GetInt("IsSoundOn", -1), 1);
  Tap({780, 960});
  EXPECT_FALSE(game::GameState::Current().IsHapticOn);
  EXPECT_EQ(game.Settings().GetInt("IsHapticOn", -1), 0);

  settings.Hide();
  EXPECT_FLOAT_EQ(group.Alpha, 0);
  EXPECT_FALSE(group.BlocksRaycasts);
  EXPECT_TRUE(ui->OpenScreens().empty());

  // After the level's end the popup does not open and asks for no interstitial.
  stage->IsOver = true;
  // The number of lines in the ad log is taken first, so that any ad request made by the refused
  // Show would be seen as growth.
  const size_t requests = game.Lines("ads.jsonl").size();
  settings.Show();
  EXPECT_FLOAT_EQ(group.Alpha, 0);
  EXPECT_EQ(game.Lines("ads.jsonl").size(), requests);
}

TEST_F(MenusTest, PopUpDisablesItsCallerAndRunsItsYesActionOnce) {
  engine::CanvasGroup& body = Group("Popup");
  auto& popup = body.GetSceneObject().AddComponent<game::PopUp>();
  popup.content = body;
  popup.bg = ImageAt("Shade", {540, 960}, {1080, 1920}, &body.GetSceneObject());
  popup.txtContent = Make("Message", {540, 960}, {600, 200}, &body.GetSceneObject()).AddComponent<engine::Text>();
  popup.callButton = ImageAt("Caller", {540, 200}, {200, 100}).GetSceneObject().AddComponent<game::UIButton>();
  int shown = 0, yes = 0;
  // Counts the shown event, which has to be raised during Show itself: it is checked before any
  // frame has passed.
  popup.onShown.AddListener([&shown] { ++shown; });
  Tick();

  popup.SetContent("Sure?");
  popup.Show();
  EXPECT_EQ(shown, 1);
  // The button that opened the popup is off while it is up, so it cannot be pressed a second time
  // underneath.
  EXPECT_FALSE(popup.callButton->Enabled());
  EXPECT_FLOAT_EQ(popup.bg->GetColor().A, 0.8f);
  EXPECT_TRUE(body.BlocksRaycasts);
  EXPECT_EQ(popup.txtContent->GetText(), "Sure?");
  // The opening animates the scale, and ten frames are enough for it to settle at 1.
  Tick(10);
  EXPECT_NEAR(body.GetTransform().LocalScale.X, 1, 1e-4f);

  // The action is handed over once and used up by the first OnCallback. The second call, like a
  // double tap on the button, finds nothing to run.
  popup.SetCallback([&yes] { ++yes; });
  popup.OnCallback();
  popup.OnCallback();
  EXPECT_EQ(yes, 1);

  popup.Hide();
  // Hiding works in two steps: the pointer is released at once, while the backdrop stays until the
  // fade is over. The caller is checked after the same frames.
  EXPECT_FALSE(body.BlocksRaycasts);
  EXPECT_TRUE(popup.bg->GetSceneObject().ActiveSelf()) << "the backdrop goes with the fade";
  Tick(10);
  EXPECT_FALSE(popup.bg->GetSceneObject().ActiveSelf());
  EXPECT_TRUE(popup.callButton->Enabled());
}

TEST_F(MenusTest, TheSpecialButtonPlaysItsDrawsAndRefusesMismatchedLists) {
  // Capturing begins before the Tick, because the draw and its error message come when the
  // components start.
  engine::Log::Capture log;
  auto& broken = Make("Broken").AddComponent<game::ButtonShowSpecialLevels>();
  broken.subjects = {"wave", "dance"};
  // One weight for two subjects: the lists cannot be paired, so the component logs the mismatch
  // and draws nothing.
  broken.subjectWeights = {1};
  auto& button = Make("Button").AddComponent<game::ButtonShowSpecialLevels>();
  button.subjects = {"wave", "dance"};
  button.subjectWeights = {1, 1};
  Tick();
  EXPECT_TRUE(log.Contains("Please provide subjects and weights with matching counts.")) << log.Lines().size();
  EXPECT_TRUE(broken.selectedSubjects.empty());
  // 1.5 and 1.5 round to 2 and 2: four draws, shuffled.
  ASSERT_EQ(button.selectedSubjects.size(), 4u);
  // The draws are shuffled, so the test counts the entries and does not look at their order. Two
  // of the four being "wave" leaves two for "dance".
  EXPECT_EQ(std::count(button.selectedSubjects.begin(), button.selectedSubjects.end(), "wave"), 2);
}

}  // namespace

namespace {

// The order is that of the latest opening. Closing removes a screen from its place, and opening it
// again adds it at the end.
TEST_F(MenusTest, OpenScreensAreListedInTheOrderTheyOpened) {
  game::LevelSelectorUI& selector = MakeSelector();
  engine::CanvasGroup& group = Group("SettingsPopup");
  auto& settings = group.GetSceneObject().AddComponent<game::UISettings>();
  settings.canvas = group;
  Tick();
  selector.Show();
  settings.Show();
  EXPECT_EQ(ui->OpenScreens(), (std::vector<engine::Component*>{&selector, &settings}));
  selector.Hide();
  selector.Show();  // opened again: now the last
  EXPECT_EQ(ui->OpenScreens(), (std::vector<engine::Component*>{&settings, &selector}));
  // The popup is destroyed while open, without a Hide, so the list itself must leave out screens
  // that no longer exist; a stale pointer in it would be dereferenced sooner or later.
  world->DestroyImmediate(group.GetSceneObject());
  EXPECT_EQ(ui->OpenScreens(), std::vector<engine::Component*>{&selector}) << "a popup gone is not listed";
}

}  // namespace
