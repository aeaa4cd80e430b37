#include "engine/ui/ScrollView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasOrder.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRaycaster.h"

using namespace engine;

namespace {

constexpr float Frame = 1.0f / 60.0f;

// A 900x1000 scroll view centred on the 1080x1920 screen (x 90 to 990, y 460
// to 1460) over a grid of 300x300 cells in three columns, as the level
// selector is built.
class ScrollViewTest : public ::testing::Test {
 protected:
  ScrollViewTest() : input(world.AddSystem<Input>()) {
    SceneObject& canvas = Create("Canvas", nullptr);
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<CanvasScaler>();
    SceneObject& view = Create("Scroll", &canvas);
    auto& viewRect = view.AddComponent<RectTransform>();
    viewRect.SizeDelta = {900, 1000};
    view.AddComponent<Image>().SetColor(Color::Clear());  // catches drags on the gaps
    view.AddComponent<RectMask>();
    scroll = &view.AddComponent<ScrollView>();
    SceneObject& content = Create("Content", &view);
    auto& contentRect = content.AddComponent<RectTransform>();
    contentRect.AnchorMin = {0, 1};
    contentRect.AnchorMax = {1, 1};
    contentRect.Pivot = {0.5f, 1};
    contentRect.SizeDelta = {0, 0};
    grid = &content.AddComponent<GridLayout>();
    grid->CellSize = {300, 300};
    scroll->Content = contentRect;
  }

  SceneObject& Create(const std::string& name, SceneObject* parent) {
    return world.Scenes().ActiveScene().CreateObject(name, parent);
  }
  void AddCells(int count) {
    SceneObject& content = scroll->Content->GetSceneObject();
    for (int i = 0; i < count; ++i) {
      SceneObject& cell = Create("Cell" + std::to_string(i + 1), &content);
      cell.AddComponent<RectTransform>();
      cell.AddComponent<Image>();
    }
    grid->LayOut();
  }
  void Tick(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.Tick(Frame);
  }
  Rect ContentRect() const { return scroll->Content->ScreenRect(); }
  Rect CellRect(int number) const {
    return scroll->Content->GetSceneObject()
        .Find("Cell" + std::to_string(number))
        ->GetComponent<RectTransform>()
        ->ScreenRect();
  }
  // A finger drag from one point to another, one move a frame, then held and lifted.
  void Drag(Vec2 from, Vec2 to, int frames, int holdFrames = 0) {
    input.PointerDown(from);
    Tick();
    for (int i = 1; i <= frames; ++i) {
      input.PointerMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
      Tick();
    }
    Tick(holdFrames);
    input.PointerUp();
    Tick();
  }

  World world;
  Input& input;
  ScrollView* scroll = nullptr;
  GridLayout* grid = nullptr;
};

constexpr float ViewTop = 1460, ViewBottom = 460;

}  // namespace

TEST_F(ScrollViewTest, NormalisedPositionIsOneAtTheTopAndZeroAtTheBottom) {
  AddCells(30);  // ten rows: 3000 tall, 2000 of it hidden
  Tick();
  EXPECT_FLOAT_EQ(ContentRect().Height, 3000);
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);
  EXPECT_FLOAT_EQ(ContentRect().Y + ContentRect().Height, ViewTop);

  struct Case {
    float Set, Reads, Bottom;
  };
  for (Case c : {Case{0, 0, ViewBottom}, Case{0.5f, 0.5f, ViewBottom - 1000}, Case{0.25f, 0.25f, ViewBottom - 500},
                 Case{1.5f, 1, ViewBottom - 2000}, Case{-2, 0, ViewBottom}}) {
    scroll->SetVerticalNormalizedPosition(c.Set);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), c.Reads, 1e-4f) << "set " << c.Set;
    EXPECT_NEAR(ContentRect().Y, c.Bottom, 0.01f) << "set " << c.Set;
  }
}

TEST_F(ScrollViewTest, ContentShorterThanTheViewRestsAtTheTopAndReadsOne) {
  AddCells(6);  // two rows, 600 tall
  Tick();
  scroll->SetVerticalNormalizedPosition(0);
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);
  EXPECT_FLOAT_EQ(ContentRect().Y + ContentRect().Height, ViewTop);
  // Dragged down, it springs back to the top.
  Drag({540, 900}, {540, 600}, 10);
  EXPECT_LT(ContentRect().Y + ContentRect().Height, ViewTop - 50);
  Tick(60);
  EXPECT_NEAR(ContentRect().Y + ContentRect().Height, ViewTop, 0.5f);
}

TEST_F(ScrollViewTest, HorizontalPositionIsZeroAtTheStart) {
  scroll->Vertical = false;
  scroll->Horizontal = true;
  auto& contentRect = *scroll->Content;
  contentRect.AnchorMin = {0, 0};
  contentRect.AnchorMax = {0, 1};
  contentRect.Pivot = {0, 0.5f};
  grid->Constraint = GridConstraint::FixedRowCount;
  grid->ConstraintCount = 3;
  AddCells(15);  // five columns: 1500 wide, 600 hidden
  Tick();
  EXPECT_FLOAT_EQ(ContentRect().Width, 1500);
  EXPECT_FLOAT_EQ(scroll->HorizontalNormalizedPosition(), 0);
  scroll->SetHorizontalNormalizedPosition(1);
  EXPECT_NEAR(ContentRect().X + ContentRect().Width, 990, 0.01f);
  scroll->SetHorizontalNormalizedPosition(0.5f);
  EXPECT_NEAR(ContentRect().X, 90 - 300, 0.01f);
  // Cells run down the first column, then on to the next one.
  EXPECT_NEAR(CellRect(2).X, CellRect(1).X, 0.01f);
  EXPECT_NEAR(CellRect(4).X, CellRect(1).X + 300, 0.01f);
}

TEST_F(ScrollViewTest, TheContentFollowsTheFingerThenGlidesAndSlowsDown) {
  AddCells(60);  // twenty rows
  Tick();
  float top = ContentRect().Y + ContentRect().Height;
  // Up by 400 pixels over 10 frames, released at once: the content keeps moving.
  Drag({540, 700}, {540, 1100}, 10);
  float afterDrag = ContentRect().Y + ContentRect().Height - top;
  EXPECT_GT(afterDrag, 380);
  EXPECT_GT(scroll->Velocity().Y, 500);
  Tick(10);
  float gliding = ContentRect().Y + ContentRect().Height - top;
  EXPECT_GT(gliding, afterDrag + 50);
  float speed = scroll->Velocity().Y;
  Tick(10);
  EXPECT_LT(scroll->Velocity().Y, speed);
  Tick(600);
  EXPECT_EQ(scroll->Velocity().Y, 0);
  EXPECT_FLOAT_EQ(scroll->Velocity().X, 0);
  EXPECT_FLOAT_EQ(ContentRect().X, 90);  // a vertical view never moves sideways

  // Held still before lifting: no glide.
  Rect before = ContentRect();
  Drag({540, 700}, {540, 900}, 10, 30);
  Tick(30);
  EXPECT_NEAR(ContentRect().Y - before.Y, 200, 8);
}

TEST_F(ScrollViewTest, DraggedPastAnEndItStretchesLessAndSpringsBack) {
  AddCells(30);
  Tick();
  // Pulling the top down by 400 moves it less than 400.
  input.PointerDown({540, 1200});
  Tick();
  for (int i = 1; i <= 10; ++i) {
    input.PointerMove({540, 1200 - 40.0f * static_cast<float>(i)});
    Tick();
  }
  float stretched = ViewTop - (ContentRect().Y + ContentRect().Height);
  EXPECT_GT(stretched, 50);
  EXPECT_LT(stretched, 300);
  EXPECT_GT(scroll->VerticalNormalizedPosition(), 1);
  input.PointerUp();
  Tick(40);
  EXPECT_NEAR(ContentRect().Y + ContentRect().Height, ViewTop, 0.5f);
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1, 1e-3f);

  // Flung hard towards the bottom, it stops at the bottom end.
  Drag({540, 500}, {540, 1500}, 4);
  Tick(300);
  EXPECT_NEAR(ContentRect().Y, ViewBottom, 0.5f);
  EXPECT_EQ(scroll->Velocity().Y, 0);
}

TEST_F(ScrollViewTest, CellsOutsideTheViewportAreNeitherDrawnNorHit) {
  AddCells(30);
  Tick();
  std::vector<std::string> visited;
  std::vector<bool> clipped;
  ForEachGraphicInDrawOrder(world, ScreenSize(), [&](const GraphicInCanvas& g) {
    visited.push_back(g.Item.GetSceneObject().Name);
    clipped.push_back(g.Clipped);
  });
  // The view and the first four rows (the fourth cut by the view's bottom edge).
  ASSERT_EQ(visited.size(), 1u + 12u);
  EXPECT_EQ(visited.back(), "Cell12");
  EXPECT_TRUE(clipped.front());  // the mask's own object is clipped to itself too
  EXPECT_TRUE(clipped.back());

  // The fourth row's cells show only down to the view's edge: a point below it hits nothing of theirs.
  Rect cut = CellRect(10);
  ASSERT_LT(cut.Y, ViewBottom);
  std::vector<Graphic*> below = UiRaycaster::RaycastAll(world, {cut.X + 150, ViewBottom - 20});
  EXPECT_TRUE(below.empty());
  std::vector<Graphic*> inside = UiRaycaster::RaycastAll(world, {cut.X + 150, ViewBottom + 20});
  ASSERT_FALSE(inside.empty());
  EXPECT_EQ(inside.front()->GetSceneObject().Name, "Cell10");
}

TEST_F(ScrollViewTest, MoveToRevealStaysWithinTheContentsRange) {
  AddCells(30);
  Tick();
  EXPECT_EQ(scroll->MoveToReveal(CellRect(1)).Y, 0);              // on screen already
  EXPECT_NEAR(scroll->MoveToReveal(CellRect(12)).Y, 200, 0.01f);  // its bottom 200 below the view
  // The last row: the content moves up until its bottom meets the view's, no further.
  EXPECT_NEAR(scroll->MoveToReveal(CellRect(30)).Y, 2000, 0.01f);
  // Something outside the content cannot be brought further than the end.
  EXPECT_NEAR(scroll->MoveToReveal({100, -9000, 100, 100}).Y, 2000, 0.01f);
  scroll->SetVerticalNormalizedPosition(0);
  EXPECT_NEAR(scroll->MoveToReveal(CellRect(2)).Y, -2000, 0.01f);
}

TEST(GridLayoutCells, RowsOfColumnsAndColumnsOfRows) {
  GridLayout grid;
  grid.CellSize = {300, 200};
  grid.Spacing = {10, 20};
  grid.PaddingTop = 5;
  grid.PaddingBottom = 7;
  grid.ConstraintCount = 3;
  struct Case {
    int Index, Column, Row;
  };
  for (Case c : {Case{0, 0, 0}, Case{2, 2, 0}, Case{3, 0, 1}, Case{7, 1, 2}}) {
    EXPECT_EQ(grid.CellAt(c.Index).Column, c.Column) << c.Index;
    EXPECT_EQ(grid.CellAt(c.Index).Row, c.Row) << c.Index;
  }
  EXPECT_FLOAT_EQ(grid.LengthFor(0), 12);
  EXPECT_FLOAT_EQ(grid.LengthFor(3), 12 + 200);
  EXPECT_FLOAT_EQ(grid.LengthFor(4), 12 + 400 + 20);  // a started row counts whole
  grid.Constraint = GridConstraint::FixedRowCount;
  EXPECT_EQ(grid.CellAt(7).Column, 2);
  EXPECT_EQ(grid.CellAt(7).Row, 1);
  grid.ConstraintCount = 0;  // taken as one
  EXPECT_EQ(grid.CellAt(4).Column, 4);
}

TEST_F(ScrollViewTest, GridCentresItsColumnsAndSkipsInactiveChildren) {
  grid->Spacing = {30, 30};
  AddCells(5);
  scroll->Content->GetSceneObject().Find("Cell2")->SetActive(false);
  grid->LayOut();
  // Three columns of 300 with 30 between: 960 wide, centred in the 900-wide view... wider, so from the start.
  EXPECT_NEAR(CellRect(1).X, 90, 0.01f);
  EXPECT_NEAR(CellRect(3).X, 90 + 330, 0.01f);  // takes the second place
  EXPECT_NEAR(CellRect(5).Y, CellRect(1).Y - 330, 0.01f);
  EXPECT_FLOAT_EQ(ContentRect().Height, 630);
  grid->Spacing = {0, 0};
  grid->CellSize = {200, 200};
  grid->LayOut();
  EXPECT_NEAR(CellRect(1).X, 90 + 150, 0.01f);  // 600 of cells centred in 900
}

TEST_F(ScrollViewTest, AnEmptyHolderOutsideTheViewStillShowsWhatItHolds) {
  AddCells(3);
  Tick();
  // A holder with no size of its own, off the view, whose child lies inside the view.
  SceneObject& holder = Create("Holder", &scroll->Content->GetSceneObject());
  auto& holderRect = holder.AddComponent<RectTransform>();
  holderRect.SizeDelta = {0, 0};
  holderRect.AnchoredPosition = {0, -5000};
  SceneObject& badge = Create("Badge", &holder);
  auto& badgeRect = badge.AddComponent<RectTransform>();
  badgeRect.SizeDelta = {50, 50};
  badgeRect.AnchoredPosition = {0, 5000 - 150};
  badge.AddComponent<Image>();
  // A cell off the view takes its parts with it.
  SceneObject& away = Create("Away", &scroll->Content->GetSceneObject());
  auto& awayRect = away.AddComponent<RectTransform>();
  awayRect.SizeDelta = {300, 300};
  awayRect.AnchoredPosition = {0, -5000};
  SceneObject& part = Create("Part", &away);
  part.AddComponent<RectTransform>().AnchoredPosition = {0, 5000 - 150};
  part.AddComponent<Image>();
  grid->LayOut();
  // The grid lays out its children: put the two test objects back where they were meant to be.
  holderRect.AnchorMin = holderRect.AnchorMax = {0.5f, 1};
  holderRect.AnchoredPosition = {0, -5000};
  holderRect.SizeDelta = {0, 0};
  awayRect.AnchorMin = awayRect.AnchorMax = {0.5f, 1};
  awayRect.AnchoredPosition = {0, -5000};
  std::vector<std::string> visited;
  ForEachGraphicInDrawOrder(world, ScreenSize(),
                            [&](const GraphicInCanvas& g) { visited.push_back(g.Item.GetSceneObject().Name); });
  EXPECT_NE(std::find(visited.begin(), visited.end(), "Badge"), visited.end());
  EXPECT_EQ(std::find(visited.begin(), visited.end(), "Part"), visited.end());
}
