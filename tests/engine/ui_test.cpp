/*
 * Checks UI layout, hit testing, draw order, group rules, image filling, component registration
 * and font loading against rectangles and names worked out by hand. The UiTest helpers build
 * canvases and nested rects in a World, and tests then change fields and query ScreenRect, the
 * raycaster or the draw walk directly, with no tick in between. Screen coordinates are pixels with
 * the origin at the bottom left, and tests that set no size count on a 1080x1920 screen, whose
 * centre is 540, 960. The screen size is shared static state, so the fixture restores it after
 * each test.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/assets/AssetLoader.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasOrder.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRaycaster.h"
#include "engine/ui/UiRegistration.h"

using namespace engine;

namespace {

// Takes the expected rect first, and compares each number apart so that a failure shows which side
// is off.
void ExpectRect(Rect expected, Rect actual) {
  EXPECT_NEAR(expected.X, actual.X, 1e-3f);
  EXPECT_NEAR(expected.Y, actual.Y, 1e-3f);
  EXPECT_NEAR(expected.Width, actual.Width, 1e-3f);
  EXPECT_NEAR(expected.Height, actual.Height, 1e-3f);
}

class UiTest : public ::testing::Test {
 protected:
  // The size outlives the fixture's world, so without this reset a test that changes it would
  // shift the layout of those that follow.
  void TearDown() override { Screen::SetSize(Screen::DefaultWidth, Screen::DefaultHeight); }

  SceneObject& MakeCanvas(const char* name, int sortingOrder = 0, float match = 0) {
    SceneObject& object = world.Scenes().ActiveScene().CreateObject(name);
    object.AddComponent<Canvas>().SortingOrder = sortingOrder;
    // A match of 0 scales by screen width alone and 1 by height alone; values between blend the
    // two.
    object.AddComponent<CanvasScaler>().MatchWidthOrHeight = match;
    return object;
  }
  // A child laid out by anchors, pivot, anchored position and size.
  SceneObject& MakeRect(SceneObject& parent, const char* name, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot,
                        Vec2 position, Vec2 size) {
    // Siblings are drawn in order of creation, so the order in which a test calls these helpers
    // decides what lies on top.
    SceneObject& object = world.Scenes().ActiveScene().CreateObject(name, &parent);
    auto& rect = object.AddComponent<RectTransform>();
    rect.AnchorMin = anchorMin;
    rect.AnchorMax = anchorMax;
    rect.Pivot = pivot;
    rect.AnchoredPosition = position;
    // The size is added to the span between the anchors. With equal anchors it is the size itself;
    // with anchors 0 to 1 it is a difference from the parent, so -20 leaves a margin of 10 on both
    // sides.
    rect.SizeDelta = size;
    return object;
  }
  // A centred image of the given size at a position relative to its parent's centre.
  Image& MakeImage(SceneObject& parent, const char* name, Vec2 position, Vec2 size) {
    SceneObject& object = MakeRect(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    return object.AddComponent<Image>();
  }
  // A full-screen image.
  Image& MakeCover(SceneObject& parent, const char* name) {
    return MakeRect(parent, name, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}).AddComponent<Image>();
  }
  std::vector<std::string> HitNames(Vec2 point) {
    std::vector<std::string> names;
    // RaycastAll lists the topmost graphic first, and the names keep that order, so tests can
    // compare whole lists.
    for (Graphic* g : UiRaycaster::RaycastAll(world, point)) names.push_back(g->GetSceneObject().Name);
    return names;
  }

  World world;
};

}  // namespace

TEST_F(UiTest, ScaleFactorBlendsWidthAndHeightLogarithmically) {
  struct Case {
    Vec2 Size;
    float Match;
    float Expected;
  };
  // The factor is (width / 1080)^(1 - match) * (height / 1920)^match. For 2160x1920 at 0.5 that is
  // sqrt(2 * 1), where a plain average would give 1.5; for 540x3840 it is sqrt(0.5 * 2) = 1.
  const Case cases[] = {
      {{1080, 1920}, 0, 1},
      {{1080, 1920}, 1, 1},
      {{1080, 2400}, 0, 1},
      {{1080, 2400}, 1, 1.25f},
      {{1536, 2048}, 1, 2048.0f / 1920},
      {{1536, 2048}, 0, 1536.0f / 1080},
      {{2160, 1920}, 0.5f, std::sqrt(2.0f)},  // twice as wide, as high: halfway in log terms
      {{540, 3840}, 0.5f, 1},                 // half as wide, twice as high: evens out
      {{2160, 3840}, 0.3f, 2},
  };
  CanvasScaler scaler;
  for (const Case& c : cases) {
    scaler.MatchWidthOrHeight = c.Match;
    EXPECT_NEAR(c.Expected, scaler.ScaleFactor(c.Size), 1e-4f) << c.Size.X << "x" << c.Size.Y << " match " << c.Match;
  }
}

TEST_F(UiTest, AnchoredRectsFollowTheScreenUnderTheScaler) {
  SceneObject& canvas = MakeCanvas("Canvas");
  // A bar along the top edge, 200 units high, 50 units below the top.
  SceneObject& bar = MakeRect(canvas, "Bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, -50}, {0, 200});
  // A 300x100 button 400 units below the centre.
  SceneObject& button = MakeRect(canvas, "Button", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -400}, {300, 100});
  // A label filling the button less a 10-unit margin.
  SceneObject& label = MakeRect(button, "Label", {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-20, -20});
  // A badge in the bottom-right corner of the screen, pivot on its corner.
  SceneObject& badge = MakeRect(canvas, "Badge", {1, 0}, {1, 0}, {1, 0}, {-10, 10}, {80, 60});

  struct Case {
    Vec2 Size;
    float Match;
    Rect Bar, Button, Label, Badge;
  };
  // For the button in the last case, the 864x1920 canvas has its centre at 432, 960, so the pivot
  // sits at 432, 560 and the left bottom corner at 282, 510. Times 1.25 that is 352.5, 637.5, and
  // 300x100 becomes 375x125.
  const Case cases[] = {
      {{1080, 1920}, 0, {0, 1670, 1080, 200}, {390, 510, 300, 100}, {400, 520, 280, 80}, {990, 10, 80, 60}},
      {{1080, 1920}, 1, {0, 1670, 1080, 200}, {390, 510, 300, 100}, {400, 520, 280, 80}, {990, 10, 80, 60}},
      // Taller screen matched by width: one pixel per unit, the canvas grows taller.
      {{1080, 2400}, 0, {0, 2150, 1080, 200}, {390, 750, 300, 100}, {400, 760, 280, 80}, {990, 10, 80, 60}},
      // Matched by height: 1.25 pixels per unit on an 864x1920 canvas.
      {{1080, 2400},
       1,
       {0, 2087.5f, 1080, 250},
       {352.5f, 637.5f, 375, 125},
       {365, 650, 350, 100},
       {967.5f, 12.5f, 100, 75}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Size.X << "x" << c.Size.Y << " match " << c.Match);
    // The rects are read straight after the screen and the match change, so layout has to be
    // computed from current values and not from an earlier result.
    Screen::SetSize(static_cast<int>(c.Size.X), static_cast<int>(c.Size.Y));
    canvas.GetComponent<CanvasScaler>()->MatchWidthOrHeight = c.Match;
    ExpectRect(c.Bar, bar.GetComponent<RectTransform>()->ScreenRect());
    ExpectRect(c.Button, button.GetComponent<RectTransform>()->ScreenRect());
    ExpectRect(c.Label, label.GetComponent<RectTransform>()->ScreenRect());
    ExpectRect(c.Badge, badge.GetComponent<RectTransform>()->ScreenRect());
  }
  // The canvas itself covers the screen.
  ExpectRect({0, 0, 1080, 2400}, FrameOf(canvas, ScreenSize()).ScreenRect());
  // Both canvas checks use the state that the last case left behind, 1080x2400 matched by height:
  // 1080 / 1.25 = 864 and 2400 / 1.25 = 1920. Reordering the cases would break them.
  ExpectRect({0, 0, 864, 1920}, FrameOf(canvas, ScreenSize()).Local);  // in canvas units
}

TEST_F(UiTest, TransformScalesAboutThePivotAndOffsetsTheRect) {
  SceneObject& canvas = MakeCanvas("Canvas");
  SceneObject& button = MakeRect(canvas, "Button", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -400}, {300, 100});
  SceneObject& label = MakeRect(button, "Label", {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-20, -20});
  SceneObject& corner = MakeRect(canvas, "Corner", {0, 0}, {0, 0}, {0, 0}, {100, 100}, {200, 100});
  auto& buttonRect = *button.GetComponent<RectTransform>();

  button.GetTransform().LocalScale = {0.5f, 0.5f, 1};
  // The pivot stays at 540, 560 while the size halves to 150x50, so the corner moves to 540 - 75 =
  // 465 and 560 - 25 = 535.
  ExpectRect({465, 535, 150, 50}, buttonRect.ScreenRect());
  ExpectRect({470, 540, 140, 40}, label.GetComponent<RectTransform>()->ScreenRect());  // children shrink too
  // A pivot on the corner keeps the corner in place.
  corner.GetTransform().LocalScale = {0.98f, 0.98f, 1};
  ExpectRect({100, 100, 196, 98}, corner.GetComponent<RectTransform>()->ScreenRect());

  // A pressed button sinks 5 units through its transform.
  button.GetTransform().LocalScale = Vec3::One();
  button.GetTransform().LocalPosition = {0, -5, 0};
  ExpectRect({390, 505, 300, 100}, buttonRect.ScreenRect());
  // GetRect is in the rect's own space, measured from its pivot, so the 5-unit shift does not show
  // in it.
  ExpectRect({-150, -50, 300, 100}, buttonRect.GetRect());
  // The pivot moved from y 560 to 555 with the transform, and ScreenToLocal must follow that shift
  // for this point to map to zero.
  Vec2 local = buttonRect.ScreenToLocal({540, 555});  // the pivot
  EXPECT_NEAR(0, local.X, 1e-4f);
  EXPECT_NEAR(0, local.Y, 1e-4f);
}

TEST_F(UiTest, CanvasScaleFactorComesFromTheRootCanvasScaler) {
  Screen::SetSize(1080, 2400);
  SceneObject& canvas = MakeCanvas("Canvas", 0, 1);
  SceneObject& panel = MakeRect(canvas, "Panel", {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
  // The nested canvas gets no scaler of its own, so the 1.25 it reports (2400 / 1920) has to come
  // from the root.
  Canvas& nested = panel.AddComponent<Canvas>();
  EXPECT_NEAR(1.25f, canvas.GetComponent<Canvas>()->ScaleFactor(), 1e-5f);
  EXPECT_EQ(canvas.GetComponent<Canvas>(), &nested.RootCanvas());
  EXPECT_FALSE(nested.IsRootCanvas());
  EXPECT_NEAR(1.25f, nested.ScaleFactor(), 1e-5f);

  // A disabled scaler counts as none, which leaves one pixel per unit.
  canvas.GetComponent<CanvasScaler>()->SetEnabled(false);
  EXPECT_FLOAT_EQ(1, nested.ScaleFactor());
}

TEST_F(UiTest, RaycastListsHitsTopmostFirstAcrossCanvasesAndSiblings) {
  // Created first but sorted above the other canvas.
  SceneObject& popup = MakeCanvas("Popup", 10);
  SceneObject& hud = MakeCanvas("Hud", 0);
  MakeImage(popup, "PopupPanel", {}, {400, 400});
  Image& back = MakeImage(hud, "Back", {}, {600, 600});
  MakeImage(hud, "Front", {}, {200, 200});  // a later sibling draws on top
  // The walk is depth first: a child comes after its parent but before the parent's next sibling,
  // so Front still covers BackChild although it was created earlier.
  MakeImage(back.GetSceneObject(), "BackChild", {}, {100, 100});

  EXPECT_EQ((std::vector<std::string>{"PopupPanel", "Front", "BackChild", "Back"}), HitNames({540, 960}));
  // At 150 units from the centre the point is outside Front (half width 100) and BackChild (50),
  // but inside PopupPanel (200) and Back (300). At 250 only Back is left.
  EXPECT_EQ((std::vector<std::string>{"PopupPanel", "Back"}), HitNames({540 + 150, 960}));
  EXPECT_EQ((std::vector<std::string>{"Back"}), HitNames({540 + 250, 960}));
  EXPECT_TRUE(HitNames({10, 10}).empty());

  std::vector<std::string> drawn;
  ForEachGraphicInDrawOrder(world, ScreenSize(),
                            [&](const GraphicInCanvas& g) { drawn.push_back(g.Item.GetSceneObject().Name); });
  // Draw order is the exact reverse of the hit order at the centre, so what is seen on top is also
  // what is touched first.
  EXPECT_EQ((std::vector<std::string>{"Back", "BackChild", "Front", "PopupPanel"}), drawn);

  // Raising the HUD's order puts it over the popup.
  hud.GetComponent<Canvas>()->SortingOrder = 20;
  EXPECT_EQ((std::vector<std::string>{"Front", "BackChild", "Back", "PopupPanel"}), HitNames({540, 960}));
  // A disabled canvas is not there at all.
  hud.GetComponent<Canvas>()->SetEnabled(false);
  EXPECT_EQ((std::vector<std::string>{"PopupPanel"}), HitNames({540, 960}));
}

TEST_F(UiTest, ACanvasThatCoversTheScreenHidesWhatIsSortedBeforeIt) {
  SceneObject& hud = MakeCanvas("Hud", 0);
  SceneObject& ad = MakeCanvas("Ad", 100);
  SceneObject& above = MakeCanvas("Above", 200);
  MakeImage(hud, "Button", {}, {200, 200});
  MakeCover(ad, "AdBackdrop");
  MakeImage(above, "Toast", {}, {100, 100});
  // A full-screen image is not enough: coverage depends on the CoversScreen flag of the canvas,
  // which is still false here.
  EXPECT_FALSE(ScreenIsCovered(world));
  ad.GetComponent<Canvas>()->CoversScreen = true;
  EXPECT_TRUE(ScreenIsCovered(world));
  std::vector<std::string> drawn;
  ForEachGraphicInDrawOrder(world, ScreenSize(),
                            [&](const GraphicInCanvas& g) { drawn.push_back(g.Item.GetSceneObject().Name); });
  // The canvas sorted before the covering one is left out of the walk, while the covering canvas
  // itself and those after it stay.
  EXPECT_EQ((std::vector<std::string>{"AdBackdrop", "Toast"}), drawn);
  EXPECT_EQ((std::vector<std::string>{"Toast", "AdBackdrop"}), HitNames({540, 960}));  // the button is out of reach
  ad.SetActive(false);                                                                 // the ad closed
  // The flag is still set, but an inactive canvas no longer counts as covering, so the HUD comes
  // back without further calls.
  EXPECT_FALSE(ScreenIsCovered(world));
  EXPECT_EQ((std::vector<std::string>{"Toast", "Button"}), HitNames({540, 960}));
}

TEST_F(UiTest, RaycastSkipsWhatCannotBeTouched) {
  SceneObject& canvas = MakeCanvas("Canvas");
  MakeImage(canvas, "Floor", {}, {800, 800});
  // The images from here on share the centre with Floor beneath them, so a single ray tests them
  // together.
  Image& inactive = MakeImage(canvas, "Inactive", {}, {100, 100});
  Image& disabled = MakeImage(canvas, "Disabled", {}, {100, 100});
  Image& noTarget = MakeImage(canvas, "NoTarget", {}, {100, 100});
  Image& invisible = MakeImage(canvas, "Invisible", {}, {100, 100});
  // This image is active and enabled itself; the inactive parent alone must take it out of reach.
  Image& underInactive = MakeImage(inactive.GetSceneObject(), "UnderInactive", {}, {100, 100});
  inactive.GetSceneObject().SetActive(false);
  disabled.SetEnabled(false);
  noTarget.RaycastTarget = false;
  invisible.SetColor({1, 1, 1, 0});  // alpha does not matter for hits
  (void)underInactive;

  EXPECT_EQ((std::vector<std::string>{"Invisible", "Floor"}), HitNames({540, 960}));
}

TEST_F(UiTest, GroupsDecideBlockingAndInteractivity) {
  SceneObject& canvas = MakeCanvas("Canvas");
  MakeImage(canvas, "Level", {}, {1000, 1000});
  // Hud and Popup carry a rect and a group but no graphic, so they never appear in the hit lists
  // themselves.
  SceneObject& hud = MakeRect(canvas, "Hud", {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
  CanvasGroup& hudGroup = hud.AddComponent<CanvasGroup>();
  Image& button = MakeImage(hud, "HudButton", {}, {200, 200});
  SceneObject& popup = MakeRect(hud, "Popup", {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
  CanvasGroup& popupGroup = popup.AddComponent<CanvasGroup>();
  // The 100x100 button is centred at 540 + 300 = 840, clear of HudButton, which ends at 640. Level
  // spans 40 to 1040 and so lies behind both points.
  MakeImage(popup, "PopupButton", {300, 0}, {100, 100});

  EXPECT_EQ((std::vector<std::string>{"HudButton", "Level"}), HitNames({540, 960}));
  EXPECT_EQ((std::vector<std::string>{"PopupButton", "Level"}), HitNames({840, 960}));

  // A group that stops catching touches lets them through to the level behind.
  hudGroup.BlocksRaycasts = false;
  EXPECT_EQ((std::vector<std::string>{"Level"}), HitNames({540, 960}));
  // The popup's own group still blocks, but an outer group that does not block overrules it.
  EXPECT_EQ((std::vector<std::string>{"Level"}), HitNames({840, 960}));
  // ...unless a group below ignores its parents.
  popupGroup.IgnoreParentGroups = true;
  EXPECT_EQ((std::vector<std::string>{"PopupButton", "Level"}), HitNames({840, 960}));
  // A disabled group has no say.
  popupGroup.IgnoreParentGroups = false;
  hudGroup.SetEnabled(false);
  EXPECT_EQ((std::vector<std::string>{"HudButton", "Level"}), HitNames({540, 960}));

  // Not interactable: still hit, but the widgets read that they are inert.
  hudGroup.SetEnabled(true);
  // Restored so that only Interactable differs from the first check.
  hudGroup.BlocksRaycasts = true;
  hudGroup.Interactable = false;
  EXPECT_EQ((std::vector<std::string>{"HudButton", "Level"}), HitNames({540, 960}));
  EXPECT_FALSE(button.IsInteractable());
  // The popup's own group is interactable, so this false comes from the parent group. The canvas
  // lies above that group and is not affected.
  EXPECT_FALSE(IsInteractable(popup));
  EXPECT_TRUE(IsInteractable(canvas));
}

TEST_F(UiTest, FullScreenCoverBlocksEverythingBehindIt) {
  SceneObject& canvas = MakeCanvas("Canvas");
  MakeImage(canvas, "Button", {}, {200, 200});
  Image& cover = MakeCover(canvas, "Cover");
  cover.SetColor({0, 0, 0, 0});  // faded out but still catching touches
  // The points are the centre and two opposite corners; 1079, 1919 is the last pixel of a
  // 1080x1920 screen.
  for (Vec2 p : {Vec2{540, 960}, Vec2{0, 0}, Vec2{1079, 1919}})
    EXPECT_EQ("Cover", HitNames(p).front()) << p.X << "," << p.Y;
  cover.RaycastTarget = false;
  EXPECT_EQ((std::vector<std::string>{"Button"}), HitNames({540, 960}));
}

TEST_F(UiTest, GroupAlphaMultipliesDownTheTree) {
  SceneObject& canvas = MakeCanvas("Canvas");
  SceneObject& outer = MakeRect(canvas, "Outer", {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
  CanvasGroup& outerGroup = outer.AddComponent<CanvasGroup>();
  SceneObject& inner = MakeRect(outer, "Inner", {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
  CanvasGroup& innerGroup = inner.AddComponent<CanvasGroup>();
  Image& image = MakeImage(inner, "Image", {}, {10, 10});
  outerGroup.Alpha = 0.5f;
  innerGroup.SetAlpha(0.5f);

  // The alphas multiply to 0.5 * 0.5 = 0.25; once the inner group ignores its parents, only its
  // own 0.5 remains.
  EXPECT_FLOAT_EQ(0.25f, EffectiveAlpha(image.GetSceneObject()));
  innerGroup.IgnoreParentGroups = true;
  EXPECT_FLOAT_EQ(0.5f, EffectiveAlpha(image.GetSceneObject()));

  // The draw walk sees the same alpha.
  float walked = -1;
  // The scene has a single graphic, so the value kept is that image's alpha. A walk that visited
  // nothing would leave -1.
  ForEachGraphicInDrawOrder(world, ScreenSize(), [&](const GraphicInCanvas& g) { walked = g.Groups.Alpha; });
  EXPECT_FLOAT_EQ(0.5f, walked);

  // Fading a group as a tinted thing moves its alpha only.
  Tintable& tint = outerGroup;
  tint.SetColor({0.2f, 0.3f, 0.4f, 0.75f});
  EXPECT_FLOAT_EQ(0.75f, outerGroup.GetAlpha());
  // The red, green and blue passed in are dropped, and the group reports white with its current
  // alpha.
  EXPECT_EQ((Color{1, 1, 1, 0.75f}), tint.GetColor());
}

TEST_F(UiTest, ImageFitsItsSpriteAndFillsLikeABar) {
  auto texture = std::make_shared<Texture>(200, 100);
  Image image;
  image.Sprite.Asset = std::make_shared<Sprite>(texture);
  // The sprite's aspect is 200 / 100 = 2, so keeping it in this square box gives 100x50, centred
  // with 25 above and below.
  const Rect box{0, 0, 100, 100};
  ExpectRect(box, image.DrawRect(box));
  image.PreserveAspect = true;
  ExpectRect({0, 25, 100, 50}, image.DrawRect(box));               // wide sprite, letterboxed
  ExpectRect({100, 0, 200, 100}, FitAspect({0, 0, 400, 100}, 2));  // pillarboxed

  // Switched off so that the fill areas below are cut from the whole box and not from a
  // letterboxed one.
  image.PreserveAspect = false;
  image.Type = ImageType::Filled;
  struct Case {
    FillMethod Method;
    FillOrigin Origin;
    float Amount;
    Rect Area, Uv;
  };
  // Area and texture rect shrink together, so the picture is cropped and not squeezed. Filling 0.6
  // from the top keeps y 40 to 100 of the box and 0.4 to 1 of the texture. Amounts are clamped, so
  // 1.5 fills everything and -1 leaves zero width.
  const Case cases[] = {
      {FillMethod::Horizontal, FillOrigin::LeftOrBottom, 0.25f, {0, 0, 25, 100}, {0, 0, 0.25f, 1}},
      {FillMethod::Horizontal, FillOrigin::RightOrTop, 0.25f, {75, 0, 25, 100}, {0.75f, 0, 0.25f, 1}},
      {FillMethod::Vertical, FillOrigin::LeftOrBottom, 0.6f, {0, 0, 100, 60}, {0, 0, 1, 0.6f}},
      {FillMethod::Vertical, FillOrigin::RightOrTop, 0.6f, {0, 40, 100, 60}, {0, 0.4f, 1, 0.6f}},
      {FillMethod::Horizontal, FillOrigin::LeftOrBottom, 1.5f, {0, 0, 100, 100}, {0, 0, 1, 1}},  // clamped
      {FillMethod::Horizontal, FillOrigin::LeftOrBottom, -1, {0, 0, 0, 100}, {0, 0, 0, 1}},
  };
  for (const Case& c : cases) {
    image.Method = c.Method;
    image.Origin = c.Origin;
    image.FillAmount = c.Amount;
    SCOPED_TRACE(testing::Message() << "method " << int(c.Method) << " origin " << int(c.Origin) << " amount "
                                    << c.Amount);
    ExpectRect(c.Area, image.DrawRect(box));
    ExpectRect(c.Uv, image.UvRect());
  }
}

TEST(UiRegistration, EveryComponentIsCreatedByItsName) {
  ComponentRegistry registry;
  RegisterUiComponents(registry);
  for (const char* name : {"RectTransform", "Canvas", "CanvasScaler", "CanvasGroup", "Image", "RawImage", "Text"}) {
    std::unique_ptr<Component> made = registry.Create(name);
    // ASSERT ends the test here, since the next line would read through a null pointer.
    ASSERT_NE(nullptr, made) << name;
    // The name used to create a component must equal the one it reports; STREQ compares the text
    // and not the pointers.
    EXPECT_STREQ(name, made->TypeName());
  }
}

namespace {

// Lists the names of the fields a component declares.
class NameCollector : public FieldVisitor {
 public:
  std::vector<std::string> Names;
  // A component passes each field to the overload for its type. The overloads all ignore the value
  // and append the name, so the list keeps the order of declaration.
  void Field(const char* n, bool&) override { Names.push_back(n); }
  void Field(const char* n, int&) override { Names.push_back(n); }
  void Field(const char* n, float&) override { Names.push_back(n); }
  void Field(const char* n, std::string&) override { Names.push_back(n); }
  void Field(const char* n, Vec2&) override { Names.push_back(n); }
  void Field(const char* n, Vec3&) override { Names.push_back(n); }
  void Field(const char* n, Color&) override { Names.push_back(n); }
  void Field(const char* n, ListAccess&) override { Names.push_back(n); }
  void Field(const char* n, StructAccess&) override { Names.push_back(n); }
  void Field(const char* n, RefAccess&) override { Names.push_back(n); }
  void Field(const char* n, AssetRefBase&) override { Names.push_back(n); }
};

}  // namespace

TEST(UiRegistration, GraphicsDeclareTheirBaseFieldsFirst) {
  NameCollector text;
  // The temporary lives until the end of this statement, which is enough because the collector
  // copies the names into its own strings.
  Text().Fields(text);
  EXPECT_EQ((std::vector<std::string>{"color", "raycastTarget", "text", "font", "face", "fontSize", "alignment",
                                      "outlineWidth", "outlineColor", "shadowOffset", "shadowColor"}),
            text.Names);
  NameCollector raw;
  RawImage().Fields(raw);
  EXPECT_EQ((std::vector<std::string>{"color", "raycastTarget", "texture", "uvPosition", "uvSize"}), raw.Names);
}

TEST(UiFont, LoadsFontFilesAndRefusesOthers) {
  namespace fs = std::filesystem;
  // The process id keeps test processes that run at the same time out of each other's directory.
  fs::path dir = fs::temp_directory_path() / ("rubout_ui_font_" + std::to_string(::getpid()));
  fs::create_directories(dir / "fonts");
  auto write = [&](const char* name, const std::string& bytes) {
    // The temporary stream is flushed and closed at the end of this statement, so the file is
    // complete before anything loads it.
    std::ofstream(dir / "fonts" / name, std::ios::binary) << bytes;
  };
  // The explicit length is needed because the literal starts with a zero byte; without it the
  // string would be empty. Four bytes and 60 of filler make the 64 checked below.
  write("good.ttf", std::string("\0\1\0\0", 4) + std::string(60, 'x'));
  write("good.otf", std::string("OTTO") + std::string(60, 'x'));
  // The extension matches a font but the content does not, so the loader has to judge by the
  // bytes.
  write("notes.ttf", "this is not a font at all");
  write("empty.ttf", "");

  World world;
  AssetLoader& loader = world.AddSystem<AssetLoader>(dir.string());
  // Must come before the first Load<Font>, as it teaches the loader about the UI asset types.
  RegisterUiAssets(loader);
  std::string error;
  auto font = loader.Load<Font>("fonts/good.ttf", &error);
  ASSERT_NE(nullptr, font) << error;
  EXPECT_EQ(64u, font->Bytes().size());
  EXPECT_NE(nullptr, loader.Load<Font>("fonts/good.otf", &error)) << error;

  for (const char* bad : {"fonts/notes.ttf", "fonts/empty.ttf", "fonts/missing.ttf"}) {
    // Cleared each time so that a message from the previous file cannot satisfy the check on this
    // one's name.
    error.clear();
    EXPECT_EQ(nullptr, loader.Load<Font>(bad, &error)) << bad;
    EXPECT_NE(std::string::npos, error.find(fs::path(bad).filename().string())) << error;
  }
  fs::remove_all(dir);
}
