// The rate-us popup, the special-level offer, the hint by rewarded video and
// the shop marker.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "game/core/GameState.h"
#include "game/core/GlobalController.h"
#include "game/services/AnalyticsController.h"
#include "game/stage/LevelAsset.h"
#include "game/ui/PanelPop.h"
#include "game/ui/UIRateUs.h"
#include "game/ui/UISpecialLevelOffer.h"
#include "tests/game/UiTestScene.h"

using game::GameState;
using game::GlobalController;

namespace {

// The fixture builds the popup by hand and hands it to the UI through rateUI, so the tests open it
// by the UI's own request and then call its star handler directly. Time moves only by Tick, in
// frames of 1/60 s.
class UiPopupsTest : public ::testing::Test, public uitest::UiTestScene {
 protected:
  UiPopupsTest() {
    engine::SceneObject& popup = Make("RateUs");
    rate = &popup.AddComponent<game::UIRateUs>();
    rate->canvas = popup.AddComponent<engine::CanvasGroup>();
    game::SetGroup(*rate->canvas, 0, false);
    engine::SceneObject& content = Make("Content", {540, 960}, {800, 600}, &popup);
    rate->content = content;
    rate->txtSay = Make("Say", {540, 1100}, {600, 100}, &content).AddComponent<engine::Text>();
    for (int i = 0; i < 5; ++i) rate->stars.push_back(Make("Star", {300.0f + 100 * i, 900}, {80, 80}, &content));
    ui->rateUI = *rate;
    Tick();
  }

  // Each callback appends its name, so a test can tell which one ran and also how many times.
  void Open() {
    ui->ShowRateUs([this] { closed.push_back("close"); }, [this] { closed.push_back("positive"); });
  }
  // Opens the popup and lets its fade-in end.
  void Opened() {
    Open();
    // 12 frames are 0.2 s, the frame on which the popup starts to take touches.
    Tick(12);
  }

  // Counts each star's own active flag, so the result still holds after the popup has closed and
  // switched its object off.
  int ActiveStars() const {
    int n = 0;
    for (const auto& s : rate->stars) n += s->ActiveSelf() ? 1 : 0;
    return n;
  }

  game::UIRateUs* rate = nullptr;
  std::vector<std::string> closed;
};

// The panel pop with the scales and timings the popups give it: touches at
// once, after the fade or after the pop; a delayed close that keeps taking
// touches; a body that shrinks back on unscaled time while the game's time
// scale is 0.
class PanelPopTest : public ::testing::Test, public uitest::UiTestScene {};

TEST_F(PanelPopTest, OpensAndClosesOnItsOwnScaleAndTimings) {
  using game::PanelTouches;
  const struct {
    game::PanelPop pop;
    // The delay is an argument of Out, not a field of PanelPop, so each case carries it beside the
    // pop.
    float closeDelay;
  } cases[] = {
      {{.PopFrom = 0.7f, .PopSeconds = 0.2f, .FadeInSeconds = 0.1f, .FadeOutSeconds = 0.2f}, 0},
      {{.PopFrom = 0.5f, .FadeOutSeconds = 0.1f, .Touches = PanelTouches::AfterPop}, 0},
      {game::ResultPopup, 0.2f},
      {{.PopFrom = 1 / 1.1f,
        .PopSeconds = 0.1f,
        .FadeInSeconds = 0.05f,
        .FadeOutSeconds = 0.1f,
        .ShrinksOnClose = true,
        .Unscaled = true},
       0},
  };
  // Rounds instead of truncating, because a float product can land just under a whole number and
  // lose a frame. For example, 0.05 s gives 3 frames and 0.2 s gives 12.
  auto frames = [](float seconds) { return static_cast<int>(std::lround(seconds * 60)); };
  int n = 0;
  for (const auto& [pop, closeDelay] : cases) {
    SCOPED_TRACE(n);
    engine::SceneObject& panel = Make(("Panel" + std::to_string(n++)).c_str());
    engine::CanvasGroup& group = panel.AddComponent<engine::CanvasGroup>();
    game::SetGroup(group, 0, false);
    engine::SceneObject& content = Make("Content", {540, 960}, {800, 600}, &panel);
    // With the time scale at 0, the unscaled case can only move if it really ignores the game's
    // time. The scale is global, so it is set for each case and put back to 1 after the loop.
    engine::Time::SetTimeScale(pop.Unscaled ? 0 : 1);

    pop.In(&group, &content);
    // In applies the starting scale and the touch state at once, before any frame has passed.
    EXPECT_FLOAT_EQ(content.GetTransform().LocalScale.X, pop.PopFrom);
    EXPECT_EQ(group.BlocksRaycasts, pop.Touches == PanelTouches::AtOnce);
    const int fadeIn = frames(pop.FadeInSeconds), popIn = frames(pop.PopSeconds);
    // Each timing is checked on both sides of its last frame. In the first case the fade takes 6
    // frames and the pop 12: after 5 the alpha is below 1, after 6 it is 1, after 11 the scale is
    // below 1 and after 12 it is 1.
    Tick(fadeIn - 1);
    EXPECT_LT(group.Alpha, 1);
    Tick();
    EXPECT_FLOAT_EQ(group.Alpha, 1);
    // When the fade ends, only AfterPop may still hold touches back, and only if the pop lasts
    // longer than the fade.
    EXPECT_EQ(group.BlocksRaycasts, pop.Touches != PanelTouches::AfterPop || popIn <= fadeIn);
    // A pop no longer than the fade is already over here, and the frame count below would go
    // negative.
    if (popIn > fadeIn) {
      Tick(popIn - fadeIn - 1);
      EXPECT_LT(content.GetTransform().LocalScale.X, 1);
      Tick();
    }
    EXPECT_FLOAT_EQ(content.GetTransform().LocalScale.X, 1);
    EXPECT_TRUE(group.BlocksRaycasts);

    int done = 0;
    pop.Out(
        &group, &content, panel, [&done] { ++done; }, closeDelay);
    // Out decides the touches immediately, even when a close delay still has to run.
    EXPECT_EQ(group.BlocksRaycasts, pop.TouchesWhileClosing);
    // The delay and the fade-out are added before rounding, as one stretch of time. The callback
    // must come on its last frame: in the first case not after 11 frames, but after 12.
    Tick(frames(closeDelay + pop.FadeOutSeconds) - 1);
    EXPECT_EQ(done, 0);
    EXPECT_GT(group.Alpha, 0);
    Tick();
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(group.Alpha, 0);
    // Without ShrinksOnClose the body keeps its full size while it fades.
    EXPECT_FLOAT_EQ(content.GetTransform().LocalScale.X, pop.ShrinksOnClose ? pop.PopFrom : 1);
  }
  engine::Time::SetTimeScale(1);
}

// The pop from 0.6 and the fade both finish by frame 12, and touches stay off through frame 11.
TEST_F(UiPopupsTest, RateUsPopsInAndTakesTouchesAfterItsFade) {
  Open();
  EXPECT_FLOAT_EQ(0.6f, rate->content->GetTransform().LocalScale.X);
  Tick(11);
  EXPECT_FALSE(rate->canvas->BlocksRaycasts);
  Tick();
  EXPECT_FLOAT_EQ(1, rate->canvas->Alpha);
  EXPECT_TRUE(rate->canvas->BlocksRaycasts);
  EXPECT_FLOAT_EQ(1, rate->content->GetTransform().LocalScale.X);
}

// Four and five stars are a positive rating, none to three a negative one; either
// way the popup closes 0.4 s after the tap with the chosen stars shown.
TEST_F(UiPopupsTest, EachRatingClosesAfterPointFourSecondsWithItsAction) {
  const struct {
    int stars;
    const char* action;
  } cases[] = {{0, "close"}, {1, "close"}, {2, "close"}, {3, "close"}, {4, "positive"}, {5, "positive"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.stars) + " stars");
    const bool positive = std::string(c.action) == "positive";
    // A rating sets this flag, and a set flag makes the next request do nothing, so later cases
    // would never open without the reset. Deleting the saved key makes the check below prove that
    // this case wrote it.
    GameState::Current().IsRated = false;
    game.Settings().DeleteKey("RateUs");
    closed.clear();
    // The positive cases expect an empty text and run after the negative ones, whose thanks would
    // otherwise still be there.
    rate->txtSay->SetText("");
    // The previous case ended with the popup switching its own object off.
    rate->GetSceneObject().SetActive(true);
    Opened();
    rate->OnStarChosen(c.stars);
    EXPECT_TRUE(GameState::Current().IsRated);
    EXPECT_EQ(1, game.Settings().GetInt("RateUs", 0));
    EXPECT_EQ(c.stars, ActiveStars());
    EXPECT_EQ(positive ? "" : "Thank you for your rating!", rate->txtSay->GetText());
    EXPECT_EQ(positive, rate->canvas->BlocksRaycasts) << "a negative rating takes no more touches";
    // 0.4 s is 24 frames: after 23 nothing has been called and the popup is still partly visible,
    // and the next frame finishes the close.
    Tick(23);
    EXPECT_TRUE(closed.empty());
    EXPECT_GT(rate->canvas->Alpha, 0.0f);
    Tick();
    // Comparing the whole list also fails if the action runs twice or the other one runs as well.
    EXPECT_EQ(std::vector<std::string>{c.action}, closed);
    EXPECT_FLOAT_EQ(0, rate->canvas->Alpha);
    EXPECT_FALSE(rate->GetSceneObject().ActiveSelf());
  }
}

// A second star tapped while the popup fades out changes nothing: one action, the first rating's stars.
TEST_F(UiPopupsTest, OnlyTheFirstRatingOfAShowingCounts) {
  const struct {
    int first, second;
    const char* action;
  } cases[] = {{4, 4, "positive"}, {2, 5, "close"}, {5, 1, "positive"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.first) + " then " + std::to_string(c.second));
    // Only the flag is reset here. The saved key stays from the case before, and the popup is
    // still expected to open.
    GameState::Current().IsRated = false;
    closed.clear();
    rate->GetSceneObject().SetActive(true);
    Opened();
    rate->OnStarChosen(c.first);
    // Two frames put the second tap well inside the 24-frame close. The 60 frames after it leave
    // time for a wrongly started second close to show up in the list.
    Tick(2);
    rate->OnStarChosen(c.second);
    Tick(60);
    EXPECT_EQ(std::vector<std::string>{c.action}, closed);
    EXPECT_EQ(c.first, ActiveStars());
  }
}

TEST_F(UiPopupsTest, AfterARatingTheRateUsRequestDoesNothing) {
  Opened();
  rate->OnStarChosen(4);
  Tick(30);
  closed.clear();
  // Active but invisible and with an empty list, the popup would reveal any opening by a change of
  // alpha.
  rate->GetSceneObject().SetActive(true);
  rate->canvas->Alpha = 0;
  Open();
  Tick(60);
  EXPECT_FLOAT_EQ(0, rate->canvas->Alpha);
  EXPECT_TRUE(closed.empty());
}

// The constructor already opens the offer, so each test starts at frame 0 of the showing. The
// popup object is inactive before that, which lets the first test see that the request activates
// it.
class UiOfferTest : public ::testing::Test, public uitest::UiTestScene {
 protected:
  UiOfferTest() {
    engine::SceneObject& popup = Make("Offer");
    offer = &popup.AddComponent<game::UISpecialLevelOffer>();
    offer->canvas = popup.AddComponent<engine::CanvasGroup>();
    game::SetGroup(*offer->canvas, 0, false);
    offer->content = Make("Content", {540, 960}, {800, 800}, &popup);
    offer->levelAvatar = ImageAt("Avatar", {540, 1000}, {400, 400}, &*offer->content);
    offer->btnSkip = Make("Skip", {540, 300}, {200, 100}, &popup);
    offer->btnSkip->SetActive(false);
    popup.SetActive(false);
    ui->uiSpecialLevelOffer = *offer;
    level.ID = 2;
    level.Avatar = uitest::MakeSprite();
    Tick();
    ui->ShowSpecialLevelOffer(level, [this] { ++closes; });
  }
  game::UISpecialLevelOffer* offer = nullptr;
  game::LevelAsset level;
  int closes = 0;
};

TEST_F(UiOfferTest, OfferShowsTheLevelAndItsSkipButtonThreeSecondsAfterOpening) {
  EXPECT_TRUE(offer->GetSceneObject().ActiveSelf());
  EXPECT_EQ(level.Avatar.Asset, offer->levelAvatar->Sprite.Asset);
  Tick(12);
  EXPECT_TRUE(offer->canvas->BlocksRaycasts);
  EXPECT_FLOAT_EQ(1, offer->content->GetTransform().LocalScale.X);
  // 12 + 167 frames make 179, one short of the 180 that are 3 s, so the button must still be
  // hidden. The next frame shows it.
  Tick(167);
  EXPECT_FALSE(offer->btnSkip->ActiveSelf());
  Tick();
  EXPECT_TRUE(offer->btnSkip->ActiveSelf());
}

TEST_F(UiOfferTest, SkipClosesAndKeepsTheNextMainLevel) {
  Tick(12);
  // Called directly at frame 12, long before the skip button appears, so the test covers the close
  // without the three-second wait.
  offer->Skip();
  EXPECT_FALSE(offer->canvas->BlocksRaycasts);
  Tick(12);
  EXPECT_EQ(1, closes);
  EXPECT_FALSE(offer->GetSceneObject().ActiveSelf());
  EXPECT_EQ(game::LevelType::Main, GameState::Current().CurrentLevelType);
}

TEST_F(UiOfferTest, PlayingTheOfferedLevelSwitchesToSpecialAndLogsBothEvents) {
  GlobalController::Instance()->ForTesting = true;  // the reward comes at once
  // The index is padded to three digits in the event names, so 4 is logged as 004.
  GameState::Current().CurrentLevelSpecialIndex = 4;
  Make("Analytics").AddComponent<game::AnalyticsController>();
  Tick(12);
  offer->WatchAdsPlay();
  Tick(12);
  EXPECT_EQ(1, closes);
  EXPECT_EQ(game::LevelType::Special, GameState::Current().CurrentLevelType);
  const auto lines = game.Lines(game::AnalyticsController::FileName);
  std::string all;
  // The lines are joined because the test asks only that both events were logged, not in which
  // order or on which line.
  for (const auto& l : lines) all += l + "\n";
  EXPECT_NE(std::string::npos, all.find("special_level_rewarded_004"));
  EXPECT_NE(std::string::npos, all.find("special_level_play_004"));
}

class UiHintTest : public ::testing::Test, public uitest::UiTestScene {};

TEST_F(UiHintTest, HintEventIsLoggedWithTheThreeDigitLevelWhetherOrNotAVideoShows) {
  Make("Analytics").AddComponent<game::AnalyticsController>();
  Tick();
  for (int level : {7, 123}) {
    GameState::Current().CurrentLevelIndex = level;
    ui->WatchAdsHint();  // no ad network: no video, no reward
  }
  // Without a reward the button stays for another try and no hint is given, though the event is
  // still logged.
  EXPECT_TRUE(ui->btnHint->ActiveSelf());
  EXPECT_FALSE(ui->isHint);
  const auto lines = game.Lines(game::AnalyticsController::FileName);
  // An assert, not an expect: the checks below index both lines and must not run if one is absent.
  ASSERT_EQ(2u, lines.size());
  EXPECT_NE(std::string::npos, lines[0].find("\"hint_level_007\""));
  // The quotes pin the level as text with its leading zeros, not as the number 7.
  EXPECT_NE(std::string::npos, lines[0].find("\"level\":\"007\""));
  EXPECT_NE(std::string::npos, lines[1].find("\"hint_level_123\""));
}

TEST_F(UiHintTest, InATestBuildTheHintIsRevealedAtOnce) {
  GlobalController::Instance()->ForTesting = true;
  Tick();
  ui->WatchAdsHint();
  EXPECT_FALSE(ui->btnHint->ActiveSelf());
  EXPECT_TRUE(ui->isHint);
}

class UiShopMarkerTest : public ::testing::Test, public uitest::UiTestScene {};

TEST_F(UiShopMarkerTest, MarkerShowsForAnUnlockedUnownedSkinOrWeaponButNotForDecorations) {
  GlobalController::Instance()->ForTesting = true;  // every item counts as unlocked
  Tick();
  // Both are references, so the edits below change the very data the marker is worked out from.
  game::GameData& data = game.Data().Data;
  auto& assets = game.Assets();
  // Clears before filling, so a repeated call restores full ownership without duplicates.
  // Decorations are left out on purpose: they stay unowned throughout.
  auto ownAll = [&] {
    data.SkinIDs.clear();
    data.WeaponIDs.clear();
    for (auto& s : assets.ListSkinItemData) data.SkinIDs.push_back(s.ID);
    for (auto& w : assets.ListWeaponItemData) data.WeaponIDs.push_back(w.ID);
  };
  ownAll();
  ui->UpdateShopNoti();
  EXPECT_FALSE(ui->shopNoti->ActiveSelf()) << "only decoration items are new";

  data.WeaponIDs.pop_back();
  ui->UpdateShopNoti();
  EXPECT_TRUE(ui->shopNoti->ActiveSelf()) << "an unlocked weapon not yet owned";

  // Gives the weapon back first, so the marker can now come only from the missing skin.
  ownAll();
  data.SkinIDs.erase(data.SkinIDs.begin());
  ui->UpdateShopNoti();
  EXPECT_TRUE(ui->shopNoti->ActiveSelf());

  // With the test flag off, items no longer all count as unlocked. The skin locked below is the
  // first in the list, the same one just taken from the owned skins.
  GlobalController::Instance()->ForTesting = false;
  assets.ListSkinItemData.front().UCTotal = 1000;  // the unowned skin is still locked
  ui->UpdateShopNoti();
  EXPECT_FALSE(ui->shopNoti->ActiveSelf());
}

}  // namespace
