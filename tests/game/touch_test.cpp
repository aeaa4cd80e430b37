/*
 * Exercises the code that reacts to the pointer and to physics contacts: the count of controls
 * under the pointer, dragging, contact switches, the catcher that freezes an object, and the
 * fitting of a canvas to the screen. TouchLevel adds a canvas to a FigureLevel for the pointer
 * tests, while the physics tests build boxes in a plain FigureLevel. Input is queued on the
 * level's input object and takes effect in the Tick after it, so each press, move and release gets
 * its own frame. The screen size and GameState are shared by all tests in the process, so
 * TouchLevel sets them up again for each level.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameState.h"
#include "game/gameplay/CollisionActive.h"
#include "game/gameplay/CollisionHandle.h"
#include "game/gameplay/DragUIObject.h"
#include "game/gameplay/GamePlayController.h"
#include "game/gameplay/HandleButtonEvent.h"
#include "game/gameplay/UIMiniGameBase.h"
#include "game/stage/CameraController.h"
#include "tests/game/FigureTestWorld.h"

using figuretest::FigureLevel;
using game::GamePlayController;
using game::GameState;

namespace {

// A level with an interface canvas laid out for a 1080 x 1920 screen.
class TouchLevel : public FigureLevel {
 public:
  // The screen size is set before the canvas and its scaler exist, so they are laid out for it
  // from their first frame. The button count is cleared because GameState outlives a single level,
  // and a leftover count would make later releases look as if they were over a button.
  explicit TouchLevel(engine::Vec2 screen = {1080, 1920}) {
    engine::Screen::SetSize(static_cast<int>(screen.X), static_cast<int>(screen.Y));
    GameState::Current().OverButtonsCount = 0;
    canvasObject = &Object("Canvas");
    canvas = &canvasObject->AddComponent<engine::Canvas>();
    scaler = &canvasObject->AddComponent<engine::CanvasScaler>();
  }
  // Puts the reference size back, since Screen is global and a test may have chosen another one.
  ~TouchLevel() { engine::Screen::SetSize(1080, 1920); }

  // An image centred at `centre` in canvas units, under `parent` (the canvas by default).
  engine::SceneObject& Control(const std::string& name, engine::Vec2 centre, engine::Vec2 size,
                               engine::SceneObject* parent = nullptr) {
    // For a control with a parent, `centre` is not used: the rectangle keeps its default anchors
    // and position, which put it in the middle of the parent. The nested buttons in these tests
    // pass {0, 0} and are hit at the panel's centre.
    engine::SceneObject& o = Scene().CreateObject(name, parent ? parent : canvasObject);
    auto& rect = o.AddComponent<engine::RectTransform>();
    rect.SizeDelta = size;
    if (!parent) {
      // Both anchors sit on the canvas origin, so the anchored position can be read as plain
      // canvas coordinates.
      rect.AnchorMin = rect.AnchorMax = {0, 0};
      rect.AnchoredPosition = centre;
    }
    auto& image = o.AddComponent<engine::Image>();
    image.Sprite.Asset = std::make_shared<engine::Sprite>(std::make_shared<engine::Texture>(4, 4));
    return o;
  }

  engine::SceneObject* canvasObject = nullptr;
  engine::Canvas* canvas = nullptr;
  engine::CanvasScaler* scaler = nullptr;
};

}  // namespace

// The panel spans x 240 to 840 and the button 490 to 590. So x = 540 is over both, 740 over the
// panel alone, and {100, 100} over neither, which walks the count through 2, 1 and 0.
TEST(HandleButtonEvent, CountsEveryControlThePointerIsOver) {
  TouchLevel level;
  engine::SceneObject& panel = level.Control("Panel", {540, 960}, {600, 600});
  panel.AddComponent<game::HandleButtonEvent>();
  level.Control("Button", {0, 0}, {100, 100}, &panel).AddComponent<game::HandleButtonEvent>();
  level.Tick();

  level.input->PointerMove({540, 960});  // over the button, inside the panel
  level.Tick();
  EXPECT_EQ(GameState::Current().OverButtonsCount, 2) << "the control and the one it sits in";
  level.input->PointerMove({740, 960});  // off the button, still on the panel
  level.Tick();
  EXPECT_EQ(GameState::Current().OverButtonsCount, 1);
  EXPECT_TRUE(GamePlayController::IsOverButtons());
  level.input->PointerMove({100, 100});
  level.Tick();
  EXPECT_EQ(GameState::Current().OverButtonsCount, 0);
  EXPECT_FALSE(GamePlayController::IsOverButtons());
}

TEST(HandleButtonEvent, AReleaseOverAControlLeavesTheAreasUnjudged) {
  TouchLevel level;
  level.Control("Skip", {900, 1800}, {120, 120}).AddComponent<game::HandleButtonEvent>();
  level.Tick();
  // The press is at the centre of the control. Press and release are separated by a frame, so the
  // release is judged with the count already at one.
  level.input->PointerDown({900, 1800});
  level.Tick();
  level.input->PointerUp();
  level.Tick();
  EXPECT_FALSE(level.stage->IsOver) << "an empty level is won by any judged release";
  // This point is well outside the 120-unit control, so the same gesture is now judged.
  level.input->PointerDown({300, 300});
  level.Tick();
  level.input->PointerUp();
  level.Tick();
  EXPECT_TRUE(level.stage->IsOver);
}

namespace {

// A HUD button that hides itself when clicked, as the hint button does once its
// video is granted.
class HideOnClick : public engine::Component, public engine::PointerClickHandler {
 public:
  // Hiding happens inside the click itself, in the middle of handling the release, which is the
  // moment when the count is easiest to get wrong.
  void OnPointerClick(const engine::PointerEvent&) override { GetSceneObject().SetActive(false); }
};

}  // namespace

// However a control leaves the pointer, the count takes its one back, once: each
// control counts at most once, and none counts after it is gone.
TEST(HandleButtonEvent, AControlTakenFromUnderThePointerLeavesTheCountRight) {
  struct Case {
    const char* how;
    std::function<void(engine::SceneObject& control)> takeAway;
  };
  // The list covers the control's own state, its parent's state, the image that makes it hittable,
  // and both delayed and immediate destruction, because each reaches the counter by a different
  // route.
  const Case cases[] = {
      {"deactivated", [](engine::SceneObject& c) { c.SetActive(false); }},
      {"its panel deactivated", [](engine::SceneObject& c) { c.Parent()->SetActive(false); }},
      {"disabled", [](engine::SceneObject& c) { c.GetComponent<game::HandleButtonEvent>()->SetEnabled(false); }},
      {"hidden from the pointer",
       [](engine::SceneObject& c) { c.GetComponent<engine::Image>()->RaycastTarget = false; }},
      {"destroyed", [](engine::SceneObject& c) { engine::Destroy(c); }},
      {"destroyed at once", [](engine::SceneObject& c) { engine::World::Current().DestroyImmediate(c); }},
      {"its panel destroyed", [](engine::SceneObject& c) { engine::Destroy(*c.Parent()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    TouchLevel level;
    engine::SceneObject& panel = level.Control("Panel", {540, 960}, {600, 600});
    // The panel is made transparent to the pointer, so once the control is gone nothing is left
    // under it.
    panel.GetComponent<engine::Image>()->RaycastTarget = false;
    engine::SceneObject& control = level.Control("Hint", {0, 0}, {100, 100}, &panel);
    control.AddComponent<game::HandleButtonEvent>();
    level.Tick();
    level.input->PointerMove({540, 960});
    level.Tick();
    // Without a count of one to begin with, the zero expected afterwards would prove nothing.
    ASSERT_EQ(GameState::Current().OverButtonsCount, 1);
    c.takeAway(control);
    // Several frames pass so that delayed destruction and the pointer's next look at what lies
    // under it have both taken place.
    level.Tick(3);
    EXPECT_EQ(GameState::Current().OverButtonsCount, 0);
    // Moving off the spot must not take the one back a second time, which would leave -1.
    level.input->PointerMove({100, 100});
    level.Tick();
    EXPECT_EQ(GameState::Current().OverButtonsCount, 0);
  }
}

// The hint's case: the click that hides the button is not judged as a stroke,
// the next release is.
TEST(HandleButtonEvent, AReleaseAfterAButtonHidItselfUnderThePointerIsJudged) {
  TouchLevel level;
  engine::SceneObject& hint = level.Control("Hint", {900, 1800}, {120, 120});
  hint.AddComponent<game::HandleButtonEvent>();
  hint.AddComponent<HideOnClick>();
  level.Tick();
  // Three things meet in the release frame: the button is clicked, it hides, and the stage decides
  // whether the stroke counts. The button must still count as under the pointer when that decision
  // is made, although it is already inactive by the end of the frame.
  level.input->PointerDown({900, 1800});
  level.Tick();
  level.input->PointerUp();
  level.Tick();
  EXPECT_FALSE(hint.ActiveSelf());
  EXPECT_FALSE(level.stage->IsOver) << "the release that clicked the button was judged";
  // The count is read one frame later, because the hidden button has to count for the frame of its
  // own click.
  level.Tick();
  EXPECT_EQ(GameState::Current().OverButtonsCount, 0);
  level.input->PointerDown({300, 300});
  level.Tick();
  level.input->PointerUp();
  level.Tick();
  EXPECT_TRUE(level.stage->IsOver);
}

TEST(DragUIObject, FollowsTheFingerInCanvasUnitsAndLetsThePointerThrough) {
  TouchLevel level({2160, 3840});  // twice the reference: a scale factor of 2
  engine::SceneObject& brush = level.Control("Brush", {540, 960}, {200, 200});
  auto& group = brush.AddComponent<engine::CanvasGroup>();
  auto& drag = brush.AddComponent<game::DragUIObject>();
  level.Tick();
  ASSERT_EQ(drag.canvas.Get(), level.canvas);
  ASSERT_FLOAT_EQ(level.canvas->ScaleFactor(), 2);

  // Pointer positions are in screen pixels, so the brush at {540, 960} in canvas units is pressed
  // at twice that.
  level.input->PointerDown({1080, 1920});
  level.Tick();
  for (int i = 1; i <= 4; ++i) {
    // The last step, i = 4, is 400 pixels right and 200 up from the press. Divided by the scale
    // factor of 2, that is the 200 and 100 units expected below; without the division the brush
    // would run ahead of the finger.
    level.input->PointerMove({1080.0f + 100 * i, 1920.0f + 50 * i});
    level.Tick();
    // Checked in every step, since the faded, pass-through state has to hold for the whole drag
    // and end with the release.
    EXPECT_FLOAT_EQ(group.Alpha, 0.6f);
    EXPECT_FALSE(group.BlocksRaycasts);
  }
  level.input->PointerUp();
  level.Tick();
  const engine::Vec2 at = brush.GetComponent<engine::RectTransform>()->AnchoredPosition;
  EXPECT_FLOAT_EQ(at.X, 540 + 200);
  EXPECT_FLOAT_EQ(at.Y, 960 + 100);
  EXPECT_FLOAT_EQ(group.Alpha, 1);
  EXPECT_TRUE(group.BlocksRaycasts);
}

namespace {

// Without a Rigidbody2D the box stays where it is put and serves as ground or catcher; with one it
// falls. The position is the box's centre.
engine::SceneObject& Box(FigureLevel& level, const std::string& name, engine::Vec2 at, engine::Vec2 size,
                         bool dynamic) {
  engine::SceneObject& o = level.Object(name);
  o.GetTransform().LocalPosition = engine::Vec3(at);
  if (dynamic) o.AddComponent<engine::Rigidbody2D>();
  o.AddComponent<engine::BoxCollider2D>().SetSize(size);
  return o;
}

}  // namespace

TEST(CollisionActive, ATouchSwitchesTheListsOffThenOn) {
  FigureLevel level;
  // Centred at -0.5 with a height of 1, the ground has its top at y = 0. The crate's underside
  // starts at 1.5, so 0.3 s is too short for it to land and a further second is enough.
  engine::SceneObject& ground = Box(level, "Ground", {0, -0.5f}, {40, 1}, false);
  auto& contact = ground.AddComponent<game::CollisionActive>();
  engine::SceneObject& shown = level.Object("Shown");
  engine::SceneObject& hidden = level.Object("Hidden");
  // An object in both lists shows the order in which they are applied: switching on last leaves it
  // active.
  engine::SceneObject& both = level.Object("Both");
  shown.SetActive(false);
  both.SetActive(false);
  contact.lsEnable = {&shown, &both};
  contact.lsDisable = {&hidden, &both};
  Box(level, "Crate", {0, 2}, {1, 1}, true);
  level.Seconds(0.3f);
  EXPECT_FALSE(shown.ActiveSelf()) << "nothing touches yet";
  EXPECT_TRUE(hidden.ActiveSelf());
  level.Seconds(1);
  EXPECT_TRUE(shown.ActiveSelf());
  EXPECT_FALSE(hidden.ActiveSelf());
  EXPECT_TRUE(both.ActiveSelf()) << "off first, then on";
}

TEST(CollisionHandle, FadesAndFreezesOnlyTheNamedObject) {
  struct Case {
    const char* Name;
    const char* Entering;
    bool IsFade;
    bool Caught;
  };
  const Case cases[] = {
      {"the named object is caught", "Ball", true, true},
      {"another object passes", "Rock", true, false},
      {"without isFade nothing happens", "Ball", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    FigureLevel level;
    engine::SceneObject& water = Box(level, "Water", {0, 0}, {10, 2}, false);
    // As a trigger the water does not hold the ball up, so a ball that stops was stopped by the
    // handler and not by the contact.
    water.GetComponent<engine::BoxCollider2D>()->SetIsTrigger(true);
    auto& catcher = water.AddComponent<game::CollisionHandle>();
    catcher.collisionName = "Ball";
    catcher.isFade = c.IsFade;
    engine::SceneObject& ball = Box(level, c.Entering, {0, 2}, {0.5f, 0.5f}, true);
    auto& sprite = ball.AddComponent<engine::SpriteRenderer>();
    auto* body = ball.GetComponent<engine::Rigidbody2D>();
    // The spin gives the catch something to stop; otherwise the angular checks would pass by
    // themselves.
    body->SetAngularVelocity(90);
    level.Seconds(1);
    EXPECT_EQ(body->BodyType(), c.Caught ? engine::RigidbodyType2D::Kinematic : engine::RigidbodyType2D::Dynamic);
    EXPECT_FLOAT_EQ(sprite.GetColor().A, c.Caught ? 0 : 1);
    // The checks after this line hold for a caught ball alone; the others go on falling.
    if (!c.Caught) continue;
    // It stops where it was caught, at the catcher's top, and turns no more.
    EXPECT_EQ(body->Velocity().X, 0);
    EXPECT_EQ(body->Velocity().Y, 0);
    EXPECT_EQ(body->AngularVelocity(), 0);
    const engine::Vec3 caught = ball.GetTransform().Position();
    const float turned = ball.GetTransform().EulerAngles().Z;
    // The water's top is at y = 1 and the ball's half height is 0.25. The limit of 0.55 allows 0.2
    // of travel beyond the point where the ball is just covered, for the step in which the contact
    // is noticed.
    EXPECT_GT(caught.Y, 1.0f - 0.25f - 0.2f) << "it slid into the catcher";
    // A second more shows that the ball is really frozen: gravity would have moved it well away by
    // then.
    level.Seconds(1);
    EXPECT_FLOAT_EQ(ball.GetTransform().Position().Y, caught.Y);
    EXPECT_FLOAT_EQ(ball.GetTransform().EulerAngles().Z, turned);
  }
}

TEST(UIMiniGameBase, FitsItsCanvasesToTheScreenAndDrawsWithTheGameCamera) {
  struct Case {
    engine::Vec2 Screen;
    float Match;
  };
  // The reference shape 1080 x 1920 has a width to height ratio of 0.5625. The first screen is
  // narrower, 0.45, and must match by width (0); the second is wider, 0.75, and must match by
  // height (1).
  for (const Case& c : {Case{{1080, 2400}, 0}, Case{{1536, 2048}, 1}}) {
    SCOPED_TRACE(c.Screen.X);
    TouchLevel level(c.Screen);
    engine::SceneObject& rig = level.Object("Camera");
    auto& camera = rig.AddComponent<engine::Camera>();
    rig.AddComponent<game::CameraController>().GameCamera = camera;
    auto& game = level.canvasObject->AddComponent<game::UIMiniGameBase>();
    // Halfway between the two results, so neither case can pass with the value left untouched.
    level.scaler->MatchWidthOrHeight = 0.5f;
    game.canvasScalers = {level.scaler};
    level.Tick();
    EXPECT_EQ(game.canvas.Get(), level.canvas);
    EXPECT_EQ(level.scaler->MatchWidthOrHeight, c.Match);
    EXPECT_EQ(level.canvas->WorldCamera.Get(), &camera);
  }
}
