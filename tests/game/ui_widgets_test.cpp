// The touch widgets: press thresholds and drags of the base widget, the
// button's press animation and click sound, the sprite-swapping toggle and the
// settings toggles it drives, and the button action registry.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "game/audio/SoundController.h"
#include "game/core/ButtonActions.h"
#include "game/core/GameState.h"
#include "game/ui/UIButton.h"
#include "game/ui/UiComponents.h"
#include "tests/game/UiTestScene.h"

using engine::Vec2;
using game::GameState;

namespace {

// Counts what a widget fires.
struct Counts {
  int Press = 0, Down = 0, Up = 0;
  // The listeners keep a pointer to this object, so it must stay in place for as long as the
  // widget can fire. One Counts may listen to several widgets and then holds their total.
  void Listen(game::UIBaseInteractive& w) {
    w.onPress.AddListener([this] { ++Press; });
    w.onFingerDown.AddListener([this] { ++Down; });
    w.onFingerUp.AddListener([this] { ++Up; });
  }
};

// A stand-in scroll view that notes the drags handed to it.
class FakeScroll : public engine::Component,
                   public engine::BeginDragHandler,
                   public engine::DragHandler,
                   public engine::EndDragHandler {
 public:
  // Calls are kept in order of arrival, so a test can check the sequence as well as the number.
  std::vector<std::string> Calls;
  void OnBeginDrag(const engine::PointerEvent&) override { Calls.push_back("begin"); }
  void OnDrag(const engine::PointerEvent&) override { Calls.push_back("drag"); }
  void OnEndDrag(const engine::PointerEvent&) override { Calls.push_back("end"); }
};

class UiWidgetsTest : public ::testing::Test, public uitest::UiTestScene {
 protected:
  UiWidgetsTest() : UiTestScene(false) {}

  // A 300 x 300 button centred at (540, 960), with its picture at local height 20.
  game::UIButton& MakeButton() {
    engine::Image& image = ImageAt("Button", {540, 960}, {300, 300});
    // The height and the tint differ from the defaults, so a release that went back to 0 or to
    // white instead of the button's own values would be noticed. Both are set before the frame on
    // which the button starts.
    image.GetTransform().LocalPosition.Y = 20;
    image.SetColor({0.8f, 0.6f, 0.4f, 1});
    auto& button = image.GetSceneObject().AddComponent<game::UIButton>();
    button.spritePressed = uitest::MakeSprite();
    Tick();  // Start
    return button;
  }
  // Presses at the button's centre, moves `by` in steps of 10 pixels, releases.
  void Swipe(Vec2 by) {
    const Vec2 from{540, 960};
    input->PointerDown(from);
    Tick();
    // The longer axis decides the number of moves: 120 pixels give 12. A zero move gives 0, so the
    // loop is skipped and its division by steps is not reached. A distance under 10 pixels would
    // not move the pointer at all.
    const int steps = static_cast<int>(std::max(std::abs(by.X), std::abs(by.Y)) / 10);
    for (int i = 1; i <= steps; ++i) {
      // Each position is computed from the starting point and not from the previous one, so
      // rounding does not add up and the last move lands on the full distance.
      input->PointerMove(from + by * (static_cast<float>(i) / static_cast<float>(steps)));
      Tick();
    }
    input->PointerUp();
    Tick();
  }
};

TEST_F(UiWidgetsTest, PressFiresOnlyWhenTheTouchMovedLessThanThePressThreshold) {
  struct Case {
    Vec2 Move;
    int Presses, Ups;
  };
  // The widget spans 0 to 1080 across and 760 to 1160 upwards, so every swipe here ends on it. The
  // results therefore depend on distance alone, not on leaving the widget. In the last row the
  // first lift comes during the moves, once past 400 pixels, and the second with PointerUp.
  const std::vector<Case> cases = {
      {{0, 0}, 1, 1},     // a tap
      {{60, 0}, 1, 1},    // a small slide still presses
      {{120, 0}, 0, 1},   // beyond 100 pixels it is a drag
      {{0, -120}, 0, 1},  // vertically too
      {{450, 0}, 0, 2},   // beyond 400 the finger counts as lifted, then the real release
  };
  for (const Case& c : cases) {
    // Each row moves along one axis at most, so the sum is enough to name the row.
    SCOPED_TRACE(c.Move.X + c.Move.Y);
    auto& widget = ImageAt("Widget", {540, 960}, {1080, 400}).GetSceneObject().AddComponent<game::UIBaseInteractive>();
    Counts counts;
    counts.Listen(widget);
    Swipe(c.Move);
    EXPECT_EQ(c.Presses, counts.Press);
    EXPECT_EQ(1, counts.Down);
    EXPECT_EQ(c.Ups, counts.Up);
    // The widget goes at once, so it cannot take the next row's touches, and it goes before the
    // counts its listeners point to.
    world->DestroyImmediate(widget.GetSceneObject());
  }
}

TEST_F(UiWidgetsTest, MovingBackUnderThePressThresholdCountsAsAPressAgain) {
  auto& widget = ImageAt("Widget", {540, 960}, {1080, 400}).GetSceneObject().AddComponent<game::UIBaseInteractive>();
  Counts counts;
  counts.Listen(widget);
  input->PointerDown({540, 960});
  Tick();
  // What matters is the distance from where the touch began. At 690 it is 150 pixels, past the
  // threshold of 100; back at 560 it is 20, although the finger has travelled 280 in all.
  input->PointerMove({690, 960});
  Tick();
  EXPECT_TRUE(widget.isDragged);
  input->PointerMove({560, 960});
  Tick();
  EXPECT_FALSE(widget.isDragged);
  input->PointerUp();
  Tick();
  EXPECT_EQ(1, counts.Press);
}

TEST_F(UiWidgetsTest, AOneTimeWidgetPressesOnceAndADragStillSpendsIt) {
  auto& widget = ImageAt("Widget", {540, 960}, {1080, 400}).GetSceneObject().AddComponent<game::UIBaseInteractive>();
  // Both taps reach the widget, but only the first may fire a press.
  widget.IsOneTimeInteractable = true;
  Counts counts;
  counts.Listen(widget);
  Tap({540, 960});
  Tap({540, 960});
  EXPECT_EQ(1, counts.Press);

  // This widget spans 1300 to 1700 upwards, clear of the first one, which ends at 1160 and is
  // still in the scene.
  auto& other = ImageAt("Other", {540, 1500}, {1080, 400}).GetSceneObject().AddComponent<game::UIBaseInteractive>();
  other.IsOneTimeInteractable = true;
  Counts otherCounts;
  otherCounts.Listen(other);
  input->PointerDown({540, 1500});
  Tick();
  // A move of 150 pixels makes this a drag, so the release fires no press.
  input->PointerMove({690, 1500});
  Tick();
  input->PointerUp();
  Tick();
  EXPECT_TRUE(other.isTapped) << "the suppressed press spends it all the same";
  // This tap would be a valid press on a fresh widget. It fires nothing because the drag has
  // already used up the single chance.
  Tap({540, 1500});
  EXPECT_EQ(0, otherCounts.Press);
}

TEST_F(UiWidgetsTest, DragsArePassedToTheScrollViewAndACellDoesNotPressOnceTheDragReachesTheThreshold) {
  auto& scroll = Make("Scroll").AddComponent<FakeScroll>();
  auto& cell = ImageAt("Cell", {540, 960}, {300, 300}).GetSceneObject().AddComponent<game::UIBaseInteractive>();
  // Drags that begin on the cell are handed to the handlers on this object.
  cell.draggableRoot = scroll.GetSceneObject();
  int rootBegins = 0;
  cell.rootOnBeginDrag = [&rootBegins](const engine::PointerEvent&) { ++rootBegins; };
  Counts counts;
  counts.Listen(cell);
  input->PointerDown({540, 960});
  Tick();
  // Six moves of 20 pixels take the finger 120 from its start, past the press threshold but still
  // inside the cell, which reaches down to 810.
  for (float y = 940; y >= 840; y -= 20) {
    input->PointerMove({540, y});
    Tick();
  }
  input->PointerUp();
  Tick();
  // The size is checked with ASSERT because the lines below index into the list.
  ASSERT_GE(scroll.Calls.size(), 3u);
  EXPECT_EQ("begin", scroll.Calls.front());
  EXPECT_EQ("drag", scroll.Calls[1]);
  EXPECT_EQ("end", scroll.Calls.back());
  // The callback runs once for the whole drag, not once for each move.
  EXPECT_EQ(1, rootBegins);
  EXPECT_EQ(0, counts.Press);
}

TEST_F(UiWidgetsTest, AVerticalDragStartingOnACellScrollsTheGridAndTheCellDoesNotPress) {
  // A 900 x 1000 view over a column of tall cells; each cell is a button that hands its drags on.
  engine::SceneObject& view = Make("Scroll", {540, 960}, {900, 1000});
  view.AddComponent<engine::Image>().SetColor(engine::Color::Clear());
  view.AddComponent<engine::RectMask>();
  auto& scroll = view.AddComponent<engine::ScrollView>();
  engine::SceneObject& content = Make("Content", {540, 960}, {900, 1000}, &view);
  auto& contentRect = *content.GetComponent<engine::RectTransform>();
  // These anchors stretch the content across the view and pin it to the top edge. With the pivot
  // at the top as well, a change in height extends it downwards.
  contentRect.AnchorMin = {0, 1};
  contentRect.AnchorMax = {1, 1};
  contentRect.Pivot = {0.5f, 1};
  contentRect.AnchoredPosition = {};
  contentRect.SizeDelta = {};
  auto& grid = content.AddComponent<engine::GridLayout>();
  // Six cells of 400 make at least 2400 pixels in a view of 1000, which leaves ample room for the
  // 300-pixel scroll below.
  grid.CellSize = {900, 400};
  grid.ConstraintCount = 1;
  scroll.Content = contentRect;
  Counts counts;
  for (int i = 0; i < 6; ++i) {
    engine::SceneObject& cell = Make("Cell", {540, 960}, {900, 400}, &content);
    cell.AddComponent<engine::Image>();
    auto& button = cell.AddComponent<game::UIButton>();
    button.draggableRoot = view;
    // All the cells share one set of counts, so a press on any of them would be noticed.
    counts.Listen(button);
  }
  // The layout gets two frames to settle before the top edge is measured as the reference.
  Tick(2);
  const float top = contentRect.ScreenRect().Y + contentRect.ScreenRect().Height;
  input->PointerDown({540, 1000});
  Tick();
  // Fifteen moves of 20 pixels carry the finger 300 upwards, and the content's top edge has to
  // follow by the same amount.
  for (int i = 1; i <= 15; ++i) {
    input->PointerMove({540, 1000 + 20.0f * static_cast<float>(i)});
    Tick();
  }
  Tick(30);  // held still: no glide after the release
  input->PointerUp();
  Tick(30);
  EXPECT_NEAR(contentRect.ScreenRect().Y + contentRect.ScreenRect().Height - top, 300, 5);
  EXPECT_EQ(0, counts.Press);
  EXPECT_EQ(1, counts.Down);
  // The position is 1 at the top of the content, so a lower value confirms that the view has left
  // the top.
  EXPECT_LT(scroll.VerticalNormalizedPosition(), 1);
  // A plain tap on a cell still presses it.
  Tap({540, 1000});
  EXPECT_EQ(1, counts.Press);
}

TEST_F(UiWidgetsTest, DisabledWidgetGetsNoEvents) {
  auto& widget = ImageAt("Widget", {540, 960}, {1080, 400}).GetSceneObject().AddComponent<game::UIBaseInteractive>();
  Counts counts;
  counts.Listen(widget);
  widget.SetEnabled(false);
  Tap({540, 960});
  // The counters only grow, so a sum of 0 means that none of the three events fired.
  EXPECT_EQ(0, counts.Press + counts.Down + counts.Up);
}

TEST_F(UiWidgetsTest, ButtonPressDarkensLowersAndShrinksItsPictureAndReleaseRestoresIt) {
  game::UIButton& button = MakeButton();
  engine::Image& image = *button.avatar;
  // The resting sprite is remembered here, because the press replaces it on the same image.
  const auto normal = image.Sprite.Asset;
  input->PointerDown({540, 960});
  Tick();
  // The sprite changes on the first frame, while colour, height and scale need several frames to
  // arrive.
  EXPECT_EQ(button.spritePressed.Asset, image.Sprite.Asset);
  Tick(6);
  const engine::Color pressed = image.GetColor();
  // The press halves red, green and blue, so 0.8, 0.6 and 0.4 become 0.4, 0.3 and 0.2, and leaves
  // alpha alone. The picture also sinks by 5, from 20 to 15.
  EXPECT_FLOAT_EQ(0.4f, pressed.R);
  EXPECT_FLOAT_EQ(0.3f, pressed.G);
  EXPECT_FLOAT_EQ(0.2f, pressed.B);
  EXPECT_FLOAT_EQ(1, pressed.A);
  EXPECT_FLOAT_EQ(15, image.GetTransform().LocalPosition.Y);
  EXPECT_FLOAT_EQ(0.98f, image.GetTransform().LocalScale.X);

  input->PointerUp();
  Tick(7);
  EXPECT_EQ(normal, image.Sprite.Asset);
  EXPECT_EQ((engine::Color{0.8f, 0.6f, 0.4f, 1}), image.GetColor());
  EXPECT_FLOAT_EQ(20, image.GetTransform().LocalPosition.Y);
  EXPECT_FLOAT_EQ(1, image.GetTransform().LocalScale.X);
}

TEST_F(UiWidgetsTest, ButtonAnimationRunsWhileTheGameIsPaused) {
  game::UIButton& button = MakeButton();
  // At time scale 0 an animation driven by game time would stay at height 20. Reaching 15 and
  // coming back shows that it runs on unscaled time, as buttons on a pause screen need.
  world->GetClock().TimeScale = 0;
  input->PointerDown({540, 960});
  Tick(7);
  EXPECT_FLOAT_EQ(15, button.avatar->GetTransform().LocalPosition.Y);
  input->PointerUp();
  Tick(7);
  EXPECT_FLOAT_EQ(20, button.avatar->GetTransform().LocalPosition.Y);
  world->GetClock().TimeScale = 1;
}

TEST_F(UiWidgetsTest, AQuickSecondPressStartsFromTheRestingHeight) {
  game::UIButton& button = MakeButton();
  // The second press starts while the picture may still be below its resting height. If the button
  // took that height as its new rest, it would sink a little further with each quick tap.
  Tap({540, 960});  // released before the press animation ended
  Tap({540, 960});
  Tick(10);
  EXPECT_FLOAT_EQ(20, button.avatar->GetTransform().LocalPosition.Y);
}

TEST_F(UiWidgetsTest, ButtonClickPlaysOnlyOverThePressedButtonAndOnlyWithSoundOn) {
  // The sound controller and one effect source.
  engine::SceneObject& soundObject = Make("Sound");
  auto& source = soundObject.AddComponent<engine::AudioSource>();
  auto& sound = soundObject.AddComponent<game::SoundController>();
  sound.efxSource1 = source;
  // This is the shared click, used by buttons without a clip of their own.
  sound.SfxButton.Asset = std::make_shared<engine::AudioClip>("click", 0.2f);
  Tick();
  game::UIButton& button = MakeButton();
  auto own = std::make_shared<engine::AudioClip>("own", 0.2f);

  // A stopped source and one without a clip both read "none", so a single comparison tells which
  // sound plays, if any.
  auto playedClip = [&source]() -> std::string {
    return source.IsPlaying() && source.Clip() ? source.Clip()->Name() : std::string("none");
  };
  // The button covers 390 to 690 across and 810 to 1110 upwards, so this touch misses it.
  input->PointerDown({100, 100});  // beside the button
  Tick();
  EXPECT_EQ("none", playedClip());
  input->PointerUp();
  Tick();

  input->PointerDown({540, 960});
  Tick();
  EXPECT_EQ("click", playedClip());
  input->PointerUp();
  Tick(20);

  // Stopping the source first means that the next reading can only come from the next tap.
  source.Stop();
  // A clip set on the button takes the place of the shared click.
  button.sfxPress.Asset = own;
  Tap({540, 960});
  EXPECT_EQ("own", playedClip());

  source.Stop();
  // The button still has its own clip, so the silence comes from soundOn alone.
  button.soundOn = false;
  Tap({540, 960});
  EXPECT_EQ("none", playedClip());
}

TEST_F(UiWidgetsTest, TappingAToggleSwapsItsSpriteAndReportsTheNewValueSettingItFromCodeDoesNot) {
  engine::SceneObject& panel = Make("Panel");
  game::UIToggleSpriteSwap& toggle = Toggle("Toggle", {540, 960}, &panel);
  std::vector<bool> reported;
  // The values are stored in order, which shows both how often the toggle reported and what it
  // said.
  toggle.OnValueChange.AddListener([&reported](bool v) { reported.push_back(v); });
  Tick();
  engine::Image& image = *toggle.avatar;
  EXPECT_EQ(toggle.spriteOn.Asset, image.Sprite.Asset);

  Tap({540, 960});
  EXPECT_FALSE(toggle.IsOn());
  EXPECT_EQ(toggle.spriteOff.Asset, image.Sprite.Asset);
  EXPECT_EQ(std::vector<bool>{false}, reported);

  // SetIsOn and Toggle update the picture at once but call no listeners, so code can show a stored
  // state without setting off the action behind the toggle.
  toggle.SetIsOn(true);
  EXPECT_EQ(toggle.spriteOn.Asset, image.Sprite.Asset);
  toggle.Toggle();
  EXPECT_EQ(toggle.spriteOff.Asset, image.Sprite.Asset);
  EXPECT_EQ(std::vector<bool>{false}, reported) << "setting from code fires nothing";

  // A drag suppresses the press but still flips the toggle.
  input->PointerDown({540, 960});
  Tick();
  input->PointerMove({540, 1000});
  Tick();
  input->PointerUp();
  Tick();
  // Toggle had left it off, so this touch turns it on and adds true as the second report.
  EXPECT_TRUE(toggle.IsOn());
  EXPECT_EQ((std::vector<bool>{false, true}), reported);
}

TEST_F(UiWidgetsTest, ToggleShrinksAndGreysWhilePressed) {
  engine::SceneObject& panel = Make("Panel");
  game::UIToggleSpriteSwap& toggle = Toggle("Toggle", {540, 960}, &panel);
  Tick();
  input->PointerDown({540, 960});
  Tick(7);
  // The tint is multiplied by 0.8, so white turns to light grey with alpha unchanged. A button
  // halves its colour instead; the drop of 5 and the scale of 0.98 are the same for both.
  EXPECT_EQ((engine::Color{0.8f, 0.8f, 0.8f, 1}), toggle.avatar->GetColor());
  EXPECT_FLOAT_EQ(-5, toggle.avatar->GetTransform().LocalPosition.Y);
  EXPECT_FLOAT_EQ(0.98f, toggle.avatar->GetTransform().LocalScale.Y);
  input->PointerUp();
  Tick(7);
  EXPECT_EQ(engine::Color::White(), toggle.avatar->GetColor());
  EXPECT_FLOAT_EQ(0, toggle.avatar->GetTransform().LocalPosition.Y);
  EXPECT_FLOAT_EQ(1, toggle.avatar->GetTransform().LocalScale.Y);
}

// The toggle presses like the button: from and back to its own resting scale
// and colour, whatever they are authored as.
TEST_F(UiWidgetsTest, ToggleReturnsToItsAuthoredScaleAndTint) {
  engine::SceneObject& panel = Make("Panel");
  game::UIToggleSpriteSwap& toggle = Toggle("Toggle", {540, 960}, &panel);
  engine::SceneObject& picture = *panel.Find("Toggle");
  engine::Transform& t = picture.GetTransform();
  // Scale and tint are changed before the toggle's first frame, so it starts with them as its
  // resting values.
  t.LocalScale = {1.5f, 1.5f, 1};
  const engine::Color tint{1, 0.5f, 0.25f, 1};
  picture.GetComponent<engine::Image>()->SetColor(tint);
  Tick();
  input->PointerDown({540, 960});
  Tick(7);
  // The press multiplies the resting values: the scale becomes 1.5 x 0.98 = 1.47, and the tint 1,
  // 0.5, 0.25 becomes 0.8, 0.4, 0.2. A toggle that assumed unit scale and white would fail here
  // and again after the release.
  EXPECT_FLOAT_EQ(1.5f * 0.98f, t.LocalScale.X);
  EXPECT_EQ((engine::Color{0.8f, 0.4f, 0.2f, 1}), toggle.avatar->GetColor());
  input->PointerUp();
  Tick(7);
  EXPECT_FLOAT_EQ(1.5f, t.LocalScale.X);
  EXPECT_EQ(tint, toggle.avatar->GetColor());
}

class UiSettingsTogglesTest : public ::testing::Test, public uitest::UiTestScene {};

TEST_F(UiSettingsTogglesTest, TogglesShowTheStoredFlagsAndEachTapFlipsAndStoresItsFlag) {
  // The flags are set before the first frame, when the toggles take their state from them. Sound
  // differs from the other two, so a toggle wired to the wrong flag is easier to notice.
  GameState::Current().IsSoundOn = false;
  GameState::Current().IsHapticOn = true;
  GameState::Current().IsMusicOn = true;
  Tick();
  EXPECT_FALSE(ui->btnSound->IsOn());
  EXPECT_TRUE(ui->btnHaptic->IsOn());
  EXPECT_TRUE(ui->btnMusic->IsOn());

  // While it is a raycast target the cover catches touches, and the taps below would not reach the
  // toggles.
  ui->cover->RaycastTarget = false;  // the scene has faded in
  Tap({300, 960});
  EXPECT_TRUE(GameState::Current().IsSoundOn);
  // The fallback of -1 separates a flag that was not stored from one stored as 0.
  EXPECT_EQ(1, game.Settings().GetInt("IsSoundOn", -1));
  Tap({300, 960});
  EXPECT_FALSE(GameState::Current().IsSoundOn) << "two taps restore the starting flag";
  EXPECT_EQ(0, game.Settings().GetInt("IsSoundOn", -1));

  // The toggle at 780 drives haptics and the one at 540 music, each with its own flag and key.
  Tap({780, 960});
  EXPECT_FALSE(GameState::Current().IsHapticOn);
  EXPECT_EQ(0, game.Settings().GetInt("IsHapticOn", -1));
  Tap({540, 960});
  EXPECT_FALSE(GameState::Current().IsMusicOn);
  EXPECT_EQ(0, game.Settings().GetInt("IsMusicOn", -1));
}

TEST_F(UiSettingsTogglesTest, TheHandlerFlipsTheFlagWhateverValueTheToggleReports) {
  GameState::Current().IsSoundOn = true;
  // The handler ignores its argument and inverts the flag, so true here ends in false. Toggle and
  // flag therefore stay in step only if they start out equal.
  ui->ButtonSound(true);
  EXPECT_FALSE(GameState::Current().IsSoundOn);
  ui->ButtonSound(false);
  EXPECT_TRUE(GameState::Current().IsSoundOn);
}

TEST_F(UiSettingsTogglesTest, EachToggleHandlerIsRegisteredOnce) {
  Tick();
  // As the handlers invert their flags, a second registration would undo the first, and a tap
  // would seem to do nothing.
  EXPECT_EQ(1u, ui->btnSound->OnValueChange.ListenerCount());
  EXPECT_EQ(1u, ui->btnMusic->OnValueChange.ListenerCount());
  EXPECT_EQ(1u, ui->btnHaptic->OnValueChange.ListenerCount());
}

class UiButtonActionsTest : public ::testing::Test, public uitest::UiTestScene {
 protected:
  // The fixture is built anew for each test, so registering the same actions repeatedly in one
  // process has to work.
  UiButtonActionsTest() { game::RegisterUiButtonActions(); }
};

TEST_F(UiButtonActionsTest, ABoundButtonRunsItsOperationOnItsTarget) {
  Tick();
  engine::Image& image = ImageAt("SettingsButton", {540, 200}, {200, 200});
  auto& button = image.GetSceneObject().AddComponent<game::UIButton>();
  // A binding holds the target component, the operation's name and its argument as text, which is
  // empty for operations that take none.
  button.onPress.Bindings.push_back({engine::Ref<engine::Component>(ui), "GameUIController.ShowSetting", ""});
  Tick();
  Tap({540, 200});
  EXPECT_EQ(2, ui->set);

  // The same binding can be looked up from both sides: the button lists its operations, and the
  // registry search finds the button by the operation's name.
  EXPECT_EQ(std::vector<std::string>{"GameUIController.ShowSetting"}, button.BoundOperations());
  const auto found = game::FindWidgetsBoundTo("GameUIController.ShowSetting");
  ASSERT_EQ(1u, found.size());
  EXPECT_EQ(&button, found[0]);
  EXPECT_TRUE(game::FindWidgetsBoundTo("StageController.NextLevel").empty());
}

TEST_F(UiButtonActionsTest, BadBindingsAreErrorLinesNamingTheOperation) {
  // The capture has to exist before the calls, as it collects the lines logged from here on.
  engine::Log::Capture log;
  // The first three calls fail for different reasons: an unknown name, a missing target and a
  // target of another class. Each is logged instead of ending the program.
  game::ButtonActions::Run({engine::Ref<engine::Component>(ui), "GameUIController.NoSuchThing", ""});
  game::ButtonActions::Run({nullptr, "GameUIController.ShowSetting", ""});
  game::ButtonActions::Run({engine::Ref<engine::Component>(ui->btnSound.Get()), "GameUIController.ShowSetting", ""});
  game::ButtonActions::Run({engine::Ref<engine::Component>(ui->rateUI.Get()), "UIRateUs.OnStarChosen", "four"});
  EXPECT_TRUE(log.Contains("GameUIController.NoSuchThing: no such operation"));
  EXPECT_TRUE(log.Contains("GameUIController.ShowSetting: its target is missing"));
  EXPECT_TRUE(log.Contains("target UIToggleSpriteSwap is not a GameUIController"));
  // Two of the bad bindings name ShowSetting, so a value still at 0 shows that neither of them
  // opened the panel.
  EXPECT_EQ(0, ui->set);
}

TEST_F(UiButtonActionsTest, ArgumentsReachTheOperation) {
  // The button starts visible so that "false" has something to change. Running the same operation
  // with "true" then brings it back, which shows that the text argument decides the outcome.
  ui->btnHint->SetActive(true);
  game::ButtonActions::Run({engine::Ref<engine::Component>(ui), "GameUIController.SetBtnHintActive", "false"});
  EXPECT_FALSE(ui->btnHint->ActiveSelf());
  game::ButtonActions::Run({engine::Ref<engine::Component>(ui), "GameUIController.SetBtnHintActive", "true"});
  EXPECT_TRUE(ui->btnHint->ActiveSelf());
}

}  // namespace
