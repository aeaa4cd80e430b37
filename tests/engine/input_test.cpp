#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

constexpr float Frame = 1.0f / 60.0f;
using Journal = std::vector<std::string>;

// Writes "<id>.<event>" for every event it handles.
class Recorder {
 public:
  // Stores a pointer to the caller's journal and does not own it, so the journal must outlive the
  // events. Several recorders sharing one journal is what gives a single order of events.
  Recorder(Journal& journal, std::string id) : journal(&journal), id(std::move(id)) {}
  // A copy of the latest event, for checks on fields the journal does not hold, such as Delta or
  // Pressed.
  PointerEvent Last;

 protected:
  void Note(const char* what, const PointerEvent& e) {
    Last = e;
    journal->push_back(id + "." + what);
  }

 private:
  Journal* journal;
  std::string id;
};

// The handler interfaces a component inherits decide which events reach it. The inherited Recorder
// constructor lets AddComponent pass in the journal and the id.
class Hoverable : public Component, public Recorder, public PointerEnterHandler, public PointerExitHandler {
 public:
  using Recorder::Recorder;
  void OnPointerEnter(const PointerEvent& e) override { Note("enter", e); }
  void OnPointerExit(const PointerEvent& e) override { Note("exit", e); }
};

class Clickable : public Component,
                  public Recorder,
                  public PointerDownHandler,
                  public PointerUpHandler,
                  public PointerClickHandler {
 public:
  using Recorder::Recorder;
  void OnPointerDown(const PointerEvent& e) override { Note("down", e); }
  void OnPointerUp(const PointerEvent& e) override { Note("up", e); }
  void OnPointerClick(const PointerEvent& e) override { Note("click", e); }
};

// Kept apart from Clickable so that an object can take clicks, drags or both.
class Draggable : public Component,
                  public Recorder,
                  public BeginDragHandler,
                  public DragHandler,
                  public EndDragHandler {
 public:
  using Recorder::Recorder;
  void OnBeginDrag(const PointerEvent& e) override { Note("begin", e); }
  void OnDrag(const PointerEvent& e) override { Note("drag", e); }
  void OnEndDrag(const PointerEvent& e) override { Note("end", e); }
};

// Reads the pointer the way game code does, in its Update.
class PointerWatcher : public Component {
 public:
  std::vector<std::string> Frames;

 protected:
  // The flags are written in a fixed order and the position is cut to whole numbers, so a frame
  // compares as plain text, for example "pressed held 100,200".
  void Update() override {
    std::string f;
    if (Input::GetPointerDown()) f += "pressed ";
    if (Input::GetPointer()) f += "held ";
    if (Input::GetPointerUp()) f += "released ";
    if (EventSystem::IsPointerOverUi()) f += "overUi ";
    Vec2 p = Input::PointerPosition();
    f += std::to_string(static_cast<int>(p.X)) + "," + std::to_string(static_cast<int>(p.Y));
    Frames.push_back(f);
  }
};

class InputTest : public ::testing::Test {
 protected:
  // The Input system is added while the members are being built, which works because world is
  // declared before input.
  InputTest() : input(world.AddSystem<Input>()) {
    canvas = &world.Scenes().ActiveScene().CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>();
  }

  // An image of the given size centred at a screen point (the canvas is 1080x1920 pixels).
  SceneObject& MakeImage(const char* name, Vec2 centre, Vec2 size, SceneObject* parent = nullptr) {
    SceneObject& object = world.Scenes().ActiveScene().CreateObject(name, parent ? parent : canvas);
    auto& rect = object.AddComponent<RectTransform>();
    // Both anchors sit at the parent's lower left corner, so AnchoredPosition is a plain offset
    // from there and SizeDelta is the full size.
    rect.AnchorMin = rect.AnchorMax = {0, 0};
    rect.SizeDelta = size;
    if (parent) {  // children sit relative to their parent's lower left corner
      // For example, an icon at (440, 960) in a 400 by 200 button centred at (540, 960): the
      // button's corner is (340, 860), so the icon's offset becomes (100, 100).
      Rect p = parent->GetComponent<RectTransform>()->ScreenRect();
      centre = centre - Vec2{p.X, p.Y};
    }
    rect.AnchoredPosition = centre;
    // The image is what the pointer hits; a rectangle alone draws and catches nothing in these
    // tests.
    object.AddComponent<Image>();
    return object;
  }
  void Tick(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.Tick(Frame);
  }
  // Press and release get a frame each, so a Tap takes two ticks and ends with the pointer up at
  // the same place.
  void Tap(Vec2 at) {
    input.PointerDown(at);
    Tick();
    input.PointerUp();
    Tick();
  }

  World world;
  Input& input;
  SceneObject* canvas = nullptr;
  Journal journal;
};

}  // namespace

TEST_F(InputTest, PressAndReleaseInOneFrameGiveAFrameEach) {
  auto& watcher = world.Scenes().ActiveScene().CreateObject("Watcher").AddComponent<PointerWatcher>();
  // Gives the first entry, "0,0", before there is any input.
  Tick();  // the watcher starts
  input.PointerDown({100, 200});
  input.PointerUp();
  // Both edges were queued before this, yet they come out in separate frames: press, release, then
  // an idle frame. Merging them would hide a quick tap from code that polls once a frame.
  Tick(3);
  EXPECT_EQ((std::vector<std::string>{"0,0", "pressed held 100,200", "released 100,200", "100,200"}), watcher.Frames);

  // Moves collapse into the frame of the next press or release; each edge waits its own frame.
  watcher.Frames.clear();
  input.PointerMove({10, 10});
  input.PointerDown({20, 20});
  input.PointerMove({30, 30});
  input.PointerMove({40, 40});
  input.PointerUp();
  input.PointerDown({50, 50});
  // Frame 1 takes the move to 10,10 together with the press at 20,20. Frame 2 takes both later
  // moves and the release at 40,40. Frame 3 is the new press, and frame 4 finds the queue empty
  // with the pointer still held.
  Tick(4);
  EXPECT_EQ((std::vector<std::string>{"pressed held 20,20", "released 40,40", "pressed held 50,50", "held 50,50"}),
            watcher.Frames);

  // A press while held only moves; a release while up is nothing.
  watcher.Frames.clear();
  // The pointer is still down from the last step, so this yields "held" at the new place without
  // another "pressed".
  input.PointerDown({60, 60});
  Tick();
  input.PointerUp();
  input.PointerUp();
  Tick(2);
  EXPECT_EQ((std::vector<std::string>{"held 60,60", "released 60,60", "60,60"}), watcher.Frames);
}

// The static reads must work in a world that has no Input system and then return false, a zero
// position or null.
TEST(InputWithoutSystem, ReadsNothing) {
  World world;
  EXPECT_FALSE(Input::GetPointer());
  EXPECT_FALSE(Input::GetPointerDown());
  EXPECT_FALSE(Input::GetPointerUp());
  EXPECT_EQ((Vec2{}), Input::PointerPosition());
  EXPECT_FALSE(EventSystem::IsPointerOverUi());
  EXPECT_EQ(nullptr, EventSystem::CurrentHovered());
}

// Hovering counts for the object hit and for its parents, so the icon and the button are entered
// together, the inner one first. The icon covers x from 390 to 490 and the button 340 to 740, so
// 640 leaves the icon alone.
TEST_F(InputTest, EnterAndExitReachEveryObjectThePointerCrosses) {
  SceneObject& button = MakeImage("Button", {540, 960}, {400, 200});
  SceneObject& icon = MakeImage("Icon", {440, 960}, {100, 100}, &button);
  button.AddComponent<Hoverable>(journal, "button");
  icon.AddComponent<Hoverable>(journal, "icon");

  input.PointerMove({440, 960});  // over the icon inside the button: both are entered
  Tick();
  EXPECT_EQ((Journal{"icon.enter", "button.enter"}), journal);
  EXPECT_EQ(&icon, EventSystem::CurrentHovered());
  EXPECT_TRUE(EventSystem::IsPointerOverUi());

  journal.clear();
  input.PointerMove({640, 960});  // still on the button, off the icon
  Tick();
  EXPECT_EQ((Journal{"icon.exit"}), journal);
  EXPECT_EQ(&button, EventSystem::CurrentHovered());

  journal.clear();
  input.PointerMove({650, 960});  // moving within the button changes nothing
  Tick();
  EXPECT_TRUE(journal.empty());

  input.PointerMove({100, 100});
  Tick();
  EXPECT_EQ((Journal{"button.exit"}), journal);
  EXPECT_FALSE(EventSystem::IsPointerOverUi());
  EXPECT_EQ(nullptr, EventSystem::CurrentHovered());
}

// The release goes to the object that took the press, wherever the pointer is by then; a click
// also needs the pointer to be over that object. A covers x from 200 to 400 and B 680 to 880.
TEST_F(InputTest, ClickOnlyWhenReleasedOverThePressedObject) {
  SceneObject& a = MakeImage("A", {300, 960}, {200, 200});
  SceneObject& b = MakeImage("B", {780, 960}, {200, 200});
  a.AddComponent<Clickable>(journal, "a");
  b.AddComponent<Clickable>(journal, "b");

  Tap({300, 960});
  EXPECT_EQ((Journal{"a.down", "a.up", "a.click"}), journal);

  journal.clear();  // pressed on A, released on B: A hears its release, nobody clicks
  input.PointerDown({300, 960});
  Tick();
  input.PointerMove({780, 960});
  Tick();
  input.PointerUp();
  Tick();
  EXPECT_EQ((Journal{"a.down", "a.up"}), journal);

  journal.clear();  // pressed on A, released over nothing
  input.PointerDown({300, 960});
  Tick();
  input.PointerMove({540, 100});
  // Move and release share one frame, so the release is judged at the new position.
  input.PointerUp();
  Tick();
  EXPECT_EQ((Journal{"a.down", "a.up"}), journal);

  journal.clear();  // pressed on nothing, released on B
  input.PointerDown({540, 100});
  Tick();
  input.PointerMove({780, 960});
  input.PointerUp();
  Tick();
  EXPECT_TRUE(journal.empty());
}

TEST_F(InputTest, EventsGoToTheFirstEnabledHandlerUpTheParents) {
  SceneObject& button = MakeImage("Button", {540, 960}, {400, 200});
  SceneObject& label = MakeImage("Label", {540, 960}, {300, 100}, &button);
  button.AddComponent<Clickable>(journal, "button");
  auto& labelHandler = label.AddComponent<Clickable>(journal, "label");

  EXPECT_EQ(&label, EventSystem::PressTargetAt(world, {540, 960}));  // who would take it, asked beforehand
  Tap({540, 960});
  EXPECT_EQ((Journal{"label.down", "label.up", "label.click"}), journal);
  EXPECT_EQ(&label, labelHandler.Last.Pressed.Get());

  journal.clear();  // a disabled handler is passed over
  labelHandler.SetEnabled(false);
  SceneObject* hit = nullptr;
  EXPECT_EQ(&button, EventSystem::PressTargetAt(world, {540, 960}, &hit));
  EXPECT_EQ(&label, hit);
  Tap({540, 960});
  EXPECT_EQ((Journal{"button.down", "button.up", "button.click"}), journal);
}

TEST_F(InputTest, DragBeginsPastTheThresholdAndRunsItsSequence) {
  SceneObject& card = MakeImage("Card", {540, 960}, {600, 600});
  auto& clicks = card.AddComponent<Clickable>(journal, "card");
  auto& drags = card.AddComponent<Draggable>(journal, "card");

  input.PointerDown({540, 960});
  Tick();
  // The offset (6, 8) is exactly 10 long, and the drag needs more than the threshold.
  input.PointerMove({546, 968});  // 10 px away: not yet a drag
  Tick();
  EXPECT_EQ((Journal{"card.down"}), journal);
  EXPECT_EQ(nullptr, input.Events().Dragged());

  // The offset (8, 8) from the press is about 11.3 long. Begin and the first drag arrive in the
  // same frame.
  input.PointerMove({548, 968});  // just past 10 px
  Tick();
  EXPECT_EQ((Journal{"card.down", "card.begin", "card.drag"}), journal);
  EXPECT_EQ(&card, input.Events().Dragged());
  EXPECT_EQ((Vec2{540, 960}), drags.Last.PressPosition);
  // Delta counts from the previous position, 548 - 546 = 2, not from the press, so the distance
  // covered before the drag began is not part of it.
  EXPECT_EQ((Vec2{2, 0}), drags.Last.Delta);
  EXPECT_TRUE(drags.Last.Dragging);

  Tick();  // no movement, no drag event
  input.PointerMove({600, 1000});
  Tick();
  // The still frame in between leaves the previous position at (548, 968): 600 - 548 = 52 and 1000
  // - 968 = 32.
  EXPECT_EQ((Vec2{52, 32}), drags.Last.Delta);
  EXPECT_EQ((Vec2{600, 1000}), drags.Last.Position);

  input.PointerUp();  // still over the card, which both took the press and the drag: it clicks
  Tick();
  EXPECT_EQ((Journal{"card.down", "card.begin", "card.drag", "card.drag", "card.up", "card.click", "card.end"}),
            journal);
  EXPECT_EQ(nullptr, input.Events().Dragged());
  EXPECT_TRUE(clicks.Last.Dragging);  // the release still reports the drag it ends

  journal.clear();  // a larger threshold holds the drag back
  input.Events().DragThreshold = 100;
  input.PointerDown({540, 960});
  Tick();
  // 60 px stays below the new threshold of 100; the next move makes it 101.
  input.PointerMove({600, 960});
  Tick();
  input.PointerMove({641, 960});
  Tick();
  EXPECT_EQ((Journal{"card.down", "card.begin", "card.drag"}), journal);
}

// When a parent's drag begins, the child's press is ended there and then: the cell gets its "up"
// between the scroll's begin and first drag. Scrolling therefore cannot end in a click, even when
// the pointer returns to the cell.
TEST_F(InputTest, ADragOfTheParentTakesThePressFromTheChild) {
  // A scroll area that drags, holding a button that only clicks.
  SceneObject& scroll = MakeImage("Scroll", {540, 960}, {1000, 1000});
  scroll.AddComponent<Draggable>(journal, "scroll");
  SceneObject& cell = MakeImage("Cell", {540, 960}, {200, 200}, &scroll);
  cell.AddComponent<Clickable>(journal, "cell");

  input.PointerDown({540, 960});
  Tick();
  input.PointerMove({540, 1000});
  Tick();
  input.PointerMove({540, 960});  // back over the cell before release: still no click
  Tick();
  input.PointerUp();
  Tick();
  EXPECT_EQ((Journal{"cell.down", "scroll.begin", "cell.up", "scroll.drag", "scroll.drag", "scroll.end"}), journal);
}

// Handlers get the same one edge per frame as polling code: the first tick brings the press, the
// second the release and the click.
TEST_F(InputTest, TapFedWithinOneFrameIsDeliveredWhole) {
  SceneObject& button = MakeImage("Button", {540, 960}, {200, 200});
  button.AddComponent<Clickable>(journal, "button");
  input.PointerDown({540, 960});
  input.PointerUp();
  Tick();
  EXPECT_EQ((Journal{"button.down"}), journal);
  Tick();
  EXPECT_EQ((Journal{"button.down", "button.up", "button.click"}), journal);
}

TEST_F(InputTest, ACoverBlocksUntilItsGroupLetsThePointerThrough) {
  SceneObject& button = MakeImage("Button", {540, 960}, {200, 200});
  button.AddComponent<Clickable>(journal, "button");
  SceneObject& cover = MakeImage("Cover", {540, 960}, {1080, 1920});
  cover.GetComponent<Image>()->SetColor({0, 0, 0, 0});  // faded out, still catching touches
  CanvasGroup& group = cover.AddComponent<CanvasGroup>();

  SceneObject* hit = nullptr;
  EXPECT_EQ(nullptr, EventSystem::PressTargetAt(world, {540, 960}, &hit));  // the cover catches it and takes nothing
  EXPECT_EQ(&cover, hit);
  Tap({540, 960});
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(&cover, EventSystem::CurrentHovered());

  group.BlocksRaycasts = false;
  EXPECT_EQ(&button, EventSystem::PressTargetAt(world, {540, 960}, &hit));
  EXPECT_EQ(&button, hit);
  Tap({540, 960});
  EXPECT_EQ((Journal{"button.down", "button.up", "button.click"}), journal);
}

// The watcher polls in Update and must see the interface state of that very frame, so that game
// code can ignore a release that belongs to a button. The HUD image covers y from 1700 to 1900;
// the second tap at 500 misses it.
TEST_F(InputTest, ReleaseOverTheHudReadsAsOverUiInThatFrame) {
  MakeImage("HudButton", {540, 1800}, {200, 200});
  auto& watcher = world.Scenes().ActiveScene().CreateObject("Watcher").AddComponent<PointerWatcher>();
  input.PointerDown({540, 1800});
  Tick();
  input.PointerUp();
  Tick();
  input.PointerDown({540, 500});
  Tick();
  input.PointerUp();
  Tick();
  EXPECT_EQ((std::vector<std::string>{"pressed held overUi 540,1800", "released overUi 540,1800",
                                      "pressed held 540,500", "released 540,500"}),
            watcher.Frames);
}

// Reads the pointer the way the level does.
class GamePointerWatcher : public Component {
 public:
  std::vector<std::string> Frames;

 protected:
  void Update() override {
    std::string f;
    if (Input::GetGamePointerDown()) f += "pressed ";
    if (Input::GetGamePointer()) f += "held ";
    if (Input::GetGamePointerUp()) f += "released ";
    Frames.push_back(f);
  }
};

TEST_F(InputTest, APressThatBeginsOverTheInterfaceOrUnderACaptureIsNotTheGamesUntilReleased) {
  SceneObject& popup = MakeImage("Popup", {540, 1200}, {800, 600});
  SceneObject& buy = MakeImage("Buy", {540, 1100}, {300, 120}, &popup);
  MakeImage("Label", {540, 1100}, {200, 60}, &buy);
  auto& watcher = world.Scenes().ActiveScene().CreateObject("Watcher").AddComponent<GamePointerWatcher>();
  Tick();
  struct Case {
    Vec2 at;
    bool reachesGame, reachesBuy;
  };
  for (const Case& c :
       {Case{{540, 400}, true, false}, Case{{540, 1400}, false, false}, Case{{540, 1100}, false, true}}) {
    SCOPED_TRACE(std::to_string(c.at.X) + "," + std::to_string(c.at.Y));
    EXPECT_EQ(Input::TouchReachesGame(world, c.at), c.reachesGame);
    EXPECT_EQ(Input::TouchReaches(world, c.at, buy), c.reachesBuy);  // through its label
  }

  // Pressed on the popup, dragged off it onto the game, released there: none of it is the game's.
  watcher.Frames.clear();
  input.PointerDown({540, 1400});
  Tick();
  input.PointerMove({540, 400});
  Tick();
  input.PointerUp();
  Tick();
  // Pressed on the game, released over the popup: the game's from press to release.
  input.PointerDown({540, 400});
  Tick();
  input.PointerMove({540, 1400});
  input.PointerUp();
  Tick(2);
  EXPECT_EQ((std::vector<std::string>{"", "", "", "pressed held ", "released ", ""}), watcher.Frames);

  // A capture (a full-screen ad) takes the game's touches and the widget's alike.
  input.SetCaptured(true);
  EXPECT_FALSE(Input::TouchReachesGame(world, {540, 400}));
  EXPECT_FALSE(Input::TouchReaches(world, {540, 1100}, buy));
  input.SetCaptured(false);
  popup.SetActive(false);
  EXPECT_TRUE(Input::TouchReachesGame(world, {540, 1400}));
}

// Neither a drag, although the move of 30 px is past the threshold, nor the release reaches an
// object that went inactive while pressed. The press is forgotten, so a later tap starts afresh.
TEST_F(InputTest, AnObjectGoneWhilePressedHearsNothingMore) {
  SceneObject& a = MakeImage("A", {300, 960}, {200, 200});
  SceneObject& b = MakeImage("B", {780, 960}, {200, 200});
  a.AddComponent<Clickable>(journal, "a");
  a.AddComponent<Draggable>(journal, "a");
  b.AddComponent<Clickable>(journal, "b");

  input.PointerDown({300, 960});
  Tick();
  a.SetActive(false);
  input.PointerMove({330, 960});
  Tick();
  input.PointerUp();
  Tick();
  EXPECT_EQ((Journal{"a.down"}), journal);

  journal.clear();  // reactivated later, it works again
  a.SetActive(true);
  Tap({300, 960});
  EXPECT_EQ((Journal{"a.down", "a.up", "a.click"}), journal);

  journal.clear();  // destroyed while pressed
  input.PointerDown({780, 960});
  Tick();
  world.Destroy(b);
  Tick();
  input.PointerUp();
  Tick();
  EXPECT_EQ((Journal{"b.down"}), journal);
  // The event system must not keep pointing at the destroyed object.
  EXPECT_EQ(nullptr, input.Events().Pressed());
}

namespace {

// Hides its own object when pressed, as a button that closes its panel does.
class HideOnDown : public Component, public PointerDownHandler, public PointerClickHandler {
 public:
  // Counted here and not in the journal, so the journal shows the second handler alone.
  int Clicks = 0;
  void OnPointerDown(const PointerEvent&) override { GetSceneObject().SetActive(false); }
  void OnPointerClick(const PointerEvent&) override { ++Clicks; }
};

}  // namespace

// HideOnDown is added first and switches the object off while the press is being handed out, so
// the Clickable after it must be skipped. By the time of the release the object is no longer there
// to be clicked.
TEST_F(InputTest, AHandlerMayDeactivateItsObjectMidEvent) {
  SceneObject& close = MakeImage("Close", {540, 960}, {200, 200});
  auto& handler = close.AddComponent<HideOnDown>();
  close.AddComponent<Clickable>(journal, "close");  // a second handler, switched off by the first
  Tap({540, 960});
  EXPECT_FALSE(close.ActiveSelf());
  EXPECT_EQ(0, handler.Clicks);
  EXPECT_TRUE(journal.empty());
}

// A button taken away from under a still pointer: each enter it had gets its one
// exit at the next frame's events, and it is entered again when it comes back.
TEST_F(InputTest, AHoveredObjectTakenAwayGetsItsExitAndItsEnterWhenItComesBack) {
  struct Case {
    const char* how;
    std::function<void(SceneObject&button, Component&handler)> takeAway, bringBack;
  };
  const Case cases[] = {
      {"deactivated", [](SceneObject& b, Component&) { b.SetActive(false); },
       [](SceneObject& b, Component&) { b.SetActive(true); }},
      {"its panel deactivated", [](SceneObject& b, Component&) { b.Parent()->SetActive(false); },
       [](SceneObject& b, Component&) { b.Parent()->SetActive(true); }},
      {"its handler disabled", [](SceneObject&, Component& h) { h.SetEnabled(false); },
       [](SceneObject&, Component& h) { h.SetEnabled(true); }},
      {"no longer a raycast target", [](SceneObject& b, Component&) { b.GetComponent<Image>()->RaycastTarget = false; },
       [](SceneObject& b, Component&) { b.GetComponent<Image>()->RaycastTarget = true; }},
      {"its panel letting the pointer through",
       [](SceneObject& b, Component&) { b.Parent()->GetComponent<CanvasGroup>()->BlocksRaycasts = false; },
       [](SceneObject& b, Component&) { b.Parent()->GetComponent<CanvasGroup>()->BlocksRaycasts = true; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    SceneObject& panel = MakeImage("Panel", {540, 960}, {800, 800});
    panel.GetComponent<Image>()->RaycastTarget = false;
    panel.AddComponent<CanvasGroup>();
    SceneObject& button = MakeImage("Button", {540, 960}, {400, 200}, &panel);
    auto& handler = button.AddComponent<Hoverable>(journal, "button");
    journal.clear();
    input.PointerMove({540, 960});
    Tick();
    ASSERT_EQ((Journal{"button.enter"}), journal);

    c.takeAway(button, handler);
    Tick();
    EXPECT_EQ((Journal{"button.enter", "button.exit"}), journal);
    Tick(3);  // one exit only
    EXPECT_EQ(2u, journal.size());

    c.bringBack(button, handler);
    Tick();
    EXPECT_EQ((Journal{"button.enter", "button.exit", "button.enter"}), journal);
    input.PointerMove({100, 100});
    Tick();
    EXPECT_EQ((Journal{"button.enter", "button.exit", "button.enter", "button.exit"}), journal);
    Destroy(panel);
    Tick();
  }

  // Destroyed under the pointer: the exit comes before it goes.
  SceneObject& button = MakeImage("Button", {540, 960}, {400, 200});
  button.AddComponent<Hoverable>(journal, "button");
  journal.clear();
  input.PointerMove({540, 960});
  Tick();
  Destroy(button);
  Tick(2);
  EXPECT_EQ((Journal{"button.enter", "button.exit"}), journal);
  EXPECT_FALSE(EventSystem::IsPointerOverUi());
}
