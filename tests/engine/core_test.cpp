/*
 * Checks the engine core by ticking a World by hand and comparing what happened with exact
 * expected results. The lifecycle tests attach Recorder components that append to a Journal, so
 * the order of callbacks across objects shows up as one list of strings. The scene tests hand the
 * world a FunctionSceneSource, which turns a scene name into a builder function run during a later
 * tick. Journals and sources are declared before the world that points at them, because locals are
 * destroyed in reverse order. The remaining tests cover searches, transforms, the clock, random
 * ranges, dates and the Event listener list.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "engine/core/Event.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

// Records every lifecycle call into a shared journal.
struct Journal {
  // Entries from several recorders interleave here in call order, which lets a test compare order
  // between components and not just within one.
  std::vector<std::string> calls;
};

// Writes one "id.Callback" entry per lifecycle call, so id "a" yields "a.Start". The journal is
// held by plain pointer and not owned, so it must live at least as long as the component.
class Recorder : public Component {
 public:
  Recorder(Journal& j, std::string id) : journal(&j), id(std::move(id)) {}
  // Optional hook run after Awake is noted. Set it before Awake runs, which on an active object
  // means adding the component inside a ConstructionScope.
  std::function<void()> OnAwake;

 protected:
  void Awake() override {
    Note("Awake");
    if (OnAwake) OnAwake();
  }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* what) { journal->calls.push_back(id + "." + what); }
  Journal* journal;
  std::string id;
};

// A scene source whose scenes are built by functions, for tests.
class FunctionSceneSource : public SceneSource {
 public:
  // Keyed by scene name. A builder may capture test locals by reference, so those must still exist
  // when the tick that builds the scene runs.
  std::map<std::string, std::function<void(Scene&)>> Builders;
  // The prepared token is just a heap copy of the name, and an unknown name gives null. The
  // shared_ptr<void> still destroys the string correctly, since make_shared fixed the deleter for
  // the real type.
  std::shared_ptr<void> Prepare(const std::string& name) override {
    auto it = Builders.find(name);
    if (it == Builders.end()) return nullptr;
    return std::make_shared<std::string>(name);
  }
  void Build(const std::shared_ptr<void>& prepared, Scene& into) override {
    // The cast relies on the token coming from Prepare above, and a null token would be
    // dereferenced. Because operator[] inserts an empty function for a missing name, a builder
    // must not be removed between Prepare and Build.
    Builders[*static_cast<std::string*>(prepared.get())](into);
  }
};

// The expected journals contain exactly one FixedUpdate per tick of this length; a longer or
// shorter frame could change that count.
constexpr float Frame = 1.0f / 60.0f;

}  // namespace

TEST(Lifecycle, RunsInTheDocumentedOrder) {
  Journal j;  // outlives the world, which reports its shutdown
  World world;
  SceneObject& obj = world.Scenes().ActiveScene().CreateObject("A");
  obj.AddComponent<Recorder>(j, "a");
  // On an active object Awake and OnEnable run inside AddComponent itself, with no tick needed.
  // Start waits for the first tick.
  EXPECT_EQ(j.calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
  j.calls.clear();
  world.Tick(Frame);
  EXPECT_EQ(j.calls, (std::vector<std::string>{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
  j.calls.clear();
  obj.SetActive(false);
  obj.SetActive(true);
  // Destroy only marks the object here, so the journal shows the two SetActive calls and nothing
  // from the destruction.
  world.Destroy(obj);
  EXPECT_EQ(j.calls, (std::vector<std::string>{"a.OnDisable", "a.OnEnable"}));
  j.calls.clear();
  // The marked object still gets its whole frame, and teardown follows LateUpdate. Start is
  // missing because it already ran in the first tick.
  world.Tick(Frame);
  EXPECT_EQ(j.calls,
            (std::vector<std::string>{"a.FixedUpdate", "a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
}

TEST(Lifecycle, ConstructionAwakensSiblingsAfterAllExist) {
  Journal j;  // outlives the world, which reports its shutdown
  World world;
  bool sawSibling = false;
  {
    // While this scope is open, added components exist but are not awakened. Its closing brace
    // awakens them, so the check for an empty journal has to sit inside the block.
    World::ConstructionScope scope(world);
    SceneObject& obj = world.Scenes().ActiveScene().CreateObject("A");
    auto& first = obj.AddComponent<Recorder>(j, "first");
    // Counts when Awake runs, not when the hook is set. The two are "first" and "second"; "child"
    // sits on another object and is not counted.
    first.OnAwake = [&] { sawSibling = obj.GetComponents<Recorder>().size() == 2; };
    SceneObject& child = world.Scenes().ActiveScene().CreateObject("B", &obj);
    child.AddComponent<Recorder>(j, "child");
    obj.AddComponent<Recorder>(j, "second");
    EXPECT_TRUE(j.calls.empty());
  }
  EXPECT_TRUE(sawSibling);
  // Awakening follows the order of the AddComponent calls, not the hierarchy: "child" comes before
  // "second" although "second" belongs to the parent. Awake and OnEnable are run as a pair per
  // component.
  EXPECT_EQ(j.calls, (std::vector<std::string>{"first.Awake", "first.OnEnable", "child.Awake", "child.OnEnable",
                                               "second.Awake", "second.OnEnable"}));
}

TEST(Lifecycle, InactiveObjectAwakensWhenFirstActivated) {
  Journal j;  // outlives the world, which reports its shutdown
  World world;
  SceneObject& parent = world.Scenes().ActiveScene().CreateObject("P");
  parent.SetActive(false);
  // The child's own flag stays true while the inactive parent switches it off in the hierarchy, so
  // its component stays silent even through a tick.
  SceneObject& child = world.Scenes().ActiveScene().CreateObject("C", &parent);
  auto& rec = child.AddComponent<Recorder>(j, "c");
  EXPECT_FALSE(child.ActiveInHierarchy());
  EXPECT_TRUE(child.ActiveSelf());
  world.Tick(Frame);
  EXPECT_TRUE(j.calls.empty());
  // Disabling the component first separates the two callbacks: activating the parent still brings
  // Awake, but OnEnable waits for SetEnabled(true) and Start for the tick after that.
  rec.SetEnabled(false);
  parent.SetActive(true);
  EXPECT_EQ(j.calls, (std::vector<std::string>{"c.Awake"}));
  rec.SetEnabled(true);
  world.Tick(Frame);
  EXPECT_EQ(j.calls, (std::vector<std::string>{"c.Awake", "c.OnEnable", "c.Start", "c.FixedUpdate", "c.Update",
                                               "c.LateUpdate"}));
}

TEST(Destroy, TakesEffectAtTheEndOfTheFrameAndWeakRefsReadAbsent) {
  Journal j;  // outlives the world, which reports its shutdown
  World world;
  SceneObject& obj = world.Scenes().ActiveScene().CreateObject("A");
  SceneObject& child = world.Scenes().ActiveScene().CreateObject("B", &obj);
  auto& rec = child.AddComponent<Recorder>(j, "b");
  Ref<SceneObject> objRef(obj);
  Ref<Recorder> recRef(rec);
  world.Destroy(obj);
  EXPECT_TRUE(objRef);
  // Marking the parent marks the child's component at once, while the references can still be used
  // until the frame ends.
  EXPECT_TRUE(rec.IsDestroyed());
  EXPECT_EQ(world.FindFirstObjectOfType<Recorder>(), nullptr);  // no longer live
  world.Tick(Frame);
  // After the tick, obj, child and rec refer to destroyed things, so only the Ref handles may be
  // asked from here on.
  EXPECT_FALSE(objRef);
  EXPECT_FALSE(recRef);
  EXPECT_EQ(recRef.Get(), nullptr);
  EXPECT_EQ(world.Scenes().ActiveScene().RootCount(), 0u);
}

TEST(Destroy, SingleComponentLeavesItsObject) {
  Journal j;  // outlives the world, which reports its shutdown
  World world;
  SceneObject& obj = world.Scenes().ActiveScene().CreateObject("A");
  auto& a = obj.AddComponent<Recorder>(j, "a");
  obj.AddComponent<Recorder>(j, "b");
  Ref<Recorder> ra(a);
  // Passing a component rather than an object removes just that component; obj and its other
  // recorder remain usable after the tick.
  world.Destroy(a);
  world.Tick(Frame);
  EXPECT_FALSE(ra);
  EXPECT_EQ(obj.GetComponents<Recorder>().size(), 1u);
}

TEST(Find, FirstLiveComponentInCreationOrder) {
  Journal j;  // outlives the world, which reports its shutdown
  World world;
  Scene& scene = world.Scenes().ActiveScene();
  SceneObject& off = scene.CreateObject("Off");
  off.SetActive(false);
  auto& hidden = off.AddComponent<Recorder>(j, "hidden");
  auto& shown = scene.CreateObject("On").AddComponent<Recorder>(j, "shown");
  EXPECT_EQ(world.FindFirstObjectOfType<Recorder>(), &shown);
  // Passing true lets the search include components on inactive objects, so the earlier-created
  // "hidden" wins over "shown".
  EXPECT_EQ(world.FindFirstObjectOfType<Recorder>(true), &hidden);
  EXPECT_EQ(scene.Find("On")->GetComponent<Recorder>(), &shown);
}

TEST(Find, LaterAndDestroyedComponentsAreSeenBetweenQueries) {
  Journal j;
  World world;
  Scene& scene = world.Scenes().ActiveScene();
  auto& first = scene.CreateObject("First").AddComponent<Recorder>(j, "first");
  EXPECT_EQ(world.FindObjectsOfType<Recorder>().size(), 1u);  // the type's matches are now kept
  SceneObject& second = scene.CreateObject("Second");
  auto& added = second.AddComponent<Recorder>(j, "second");
  // The second component was added after the first query, so kept matches must take in new
  // arrivals and still be in creation order.
  EXPECT_EQ(world.FindObjectsOfType<Recorder>(), (std::vector<Recorder*>{&first, &added}));
  second.SetActive(false);
  EXPECT_EQ(world.FindObjectsOfType<Recorder>(), std::vector<Recorder*>{&first});
  second.SetActive(true);
  world.Destroy(first.GetSceneObject());
  EXPECT_EQ(world.FindFirstObjectOfType<Recorder>(), &added) << "marked for destruction: not live";
  world.Tick(Frame);
  // This removal needs no tick, unlike Destroy, and even a search that includes inactive objects
  // then finds nothing.
  world.DestroyImmediate(second);
  EXPECT_TRUE(world.FindObjectsOfType<Recorder>().empty());
  EXPECT_EQ(world.FindFirstObjectOfType<Recorder>(true), nullptr);
}

TEST(Hierarchy, WorldTransformsComposeAndSurviveReparenting) {
  World world;
  Scene& scene = world.Scenes().ActiveScene();
  SceneObject& parent = scene.CreateObject("P");
  parent.GetTransform().LocalPosition = {10, 0, 0};
  parent.GetTransform().LocalEulerAngles = {0, 0, 90};
  parent.GetTransform().LocalScale = {2, 2, 1};
  SceneObject& child = scene.CreateObject("C", &parent);
  child.GetTransform().LocalPosition = {1, 0, 0};
  // The child's (1, 0) is scaled by 2 to (2, 0), turned 90 degrees to (0, 2), then moved by the
  // parent's 10 to give (10, 2).
  Vec3 p = child.GetTransform().Position();
  EXPECT_NEAR(p.X, 10, 1e-4);
  EXPECT_NEAR(p.Y, 2, 1e-4);
  EXPECT_NEAR(child.GetTransform().EulerAngles().Z, 90, 1e-3);
  EXPECT_EQ(child.Path(), "P/C");
  EXPECT_EQ(scene.Find("P/C"), &child);

  // Detaching keeps the world placement by default, so the local values take over the composed
  // ones: Y becomes 2 and the scale 2.
  child.SetParent(nullptr);
  EXPECT_EQ(scene.RootCount(), 2u);
  EXPECT_NEAR(child.GetTransform().LocalPosition.Y, 2, 1e-4);
  EXPECT_NEAR(child.GetTransform().LocalScale.X, 2, 1e-4);
  child.GetTransform().SetPosition({0, 0, 0});
  child.SetParent(&parent, true);
  EXPECT_NEAR(child.GetTransform().Position().X, 0, 1e-4);
  EXPECT_NEAR(child.GetTransform().LocalPosition.Y, 5, 1e-4);  // (-10, 0) turned by -90 degrees, halved

  parent.SetParent(&child);  // refused: would make a loop
  EXPECT_EQ(parent.Parent(), nullptr);
}

TEST(SceneLoading, SingleModeReplacesTheSceneAndKeptObjectsSurvive) {
  Journal j;
  FunctionSceneSource source;
  World world;
  source.Builders["Game"] = [&](Scene& s) { s.CreateObject("Level").AddComponent<Recorder>(j, "level"); };
  world.Scenes().SetSource(&source);

  // Loading is only requested here; the swap happens during the next tick, which is why the old
  // name is still read on the following line.
  world.Scenes().LoadScene("Game");
  EXPECT_EQ(world.Scenes().ActiveSceneName(), "Untitled");
  world.Tick(Frame);
  ASSERT_EQ(world.Scenes().ActiveSceneName(), "Game");
  SceneObject& core = world.Scenes().ActiveScene().CreateObject("Core");
  world.Scenes().KeepAcrossLoads(core);
  Ref<SceneObject> coreRef(core);
  Ref<SceneObject> levelRef(world.Scenes().ActiveScene().Find("Level"));
  ASSERT_TRUE(levelRef);

  j.calls.clear();
  world.Scenes().LoadScene("Game");
  world.Tick(Frame);
  EXPECT_TRUE(coreRef);
  EXPECT_FALSE(levelRef);
  EXPECT_TRUE(world.Scenes().ActiveScene().Find("Level"));
  // The old level was awakened at the end of the previous tick, so it now gets Start and a full
  // frame before teardown. Only then is the new level awakened, and its own Start is left for a
  // later tick.
  EXPECT_EQ(j.calls, (std::vector<std::string>{"level.Start", "level.FixedUpdate", "level.Update", "level.LateUpdate",
                                               "level.OnDisable", "level.OnDestroy", "level.Awake", "level.OnEnable"}));
}

TEST(SceneLoading, BackgroundLoadWaitsForItsActivationSwitch) {
  FunctionSceneSource source;
  World world;
  source.Builders["Game"] = [](Scene& s) { s.CreateObject("Stage"); };
  world.Scenes().SetSource(&source);
  auto load = world.Scenes().LoadSceneAsync("Game");
  // Switched off before the first tick, so the load has no chance to activate. It then holds at
  // 0.9 for as long as the switch stays off.
  load->AllowSceneActivation = false;
  for (int i = 0; i < 30; ++i) world.Tick(Frame);
  EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
  EXPECT_FALSE(load->IsDone());
  EXPECT_EQ(world.Scenes().ActiveSceneName(), "Untitled");
  load->AllowSceneActivation = true;
  world.Tick(Frame);
  EXPECT_TRUE(load->IsDone());
  EXPECT_FLOAT_EQ(load->Progress(), 1.0f);
  EXPECT_EQ(world.Scenes().ActiveSceneName(), "Game");
}

TEST(SceneLoading, UnknownSceneIsLoggedAndNothingChanges) {
  FunctionSceneSource source;
  World world;
  world.Scenes().SetSource(&source);
  world.Scenes().ActiveScene().CreateObject("Still");
  auto load = world.Scenes().LoadSceneAsync("Nowhere");
  world.Tick(Frame);
  // A failed load also counts as done, so IsDone alone does not tell whether the scene changed.
  EXPECT_TRUE(load->IsDone());
  EXPECT_TRUE(world.Scenes().ActiveScene().Find("Still"));
}

TEST(Clock, TimeScaleLeavesUnscaledTimeRunning) {
  World world;
  world.GetClock().TimeScale = 0;
  // Sixty frames of 1/60 s give one unscaled second while scaled time stays at 0. The tolerance is
  // there because 1/60 has no exact float value.
  for (int i = 0; i < 60; ++i) world.Tick(Frame);
  EXPECT_DOUBLE_EQ(world.GetClock().Time, 0);
  EXPECT_NEAR(world.GetClock().UnscaledTime, 1.0, 1e-5);
  EXPECT_EQ(world.GetClock().FrameCount, 60);
}

TEST(RandomRanges, IntegerTopExcludedRealEndsIncluded) {
  Random r(42);
  std::map<int, int> seen;
  for (int i = 0; i < 1000; ++i) seen[r.Range(0, 3)]++;
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen.count(3), 0u);
  // An empty integer range returns its lower end instead of failing, even though the top is
  // normally excluded.
  EXPECT_EQ(r.Range(5, 5), 5);
  for (int i = 0; i < 1000; ++i) {
    float f = r.Range(-1.0f, 1.0f);
    EXPECT_GE(f, -1.0f);
    EXPECT_LE(f, 1.0f);
  }
  Random a(7), b(7);
  EXPECT_EQ(a.Range(0, 1000000), b.Range(0, 1000000));
}

TEST(Dates, ParseFormatAndCountDays) {
  struct Case {
    const char* text;
    bool valid;
  } cases[] = {{"2026-12-22", true}, {"2024-02-29", true}, {"2023-02-29", false}, {"2026-13-01", false},
               {"2026-1-01", false}, {"20261222", false},  {"", false},           {"abcd-ef-gh", false}};
  for (const Case& c : cases) {
    auto d = Date::Parse(c.text);
    EXPECT_EQ(d.has_value(), c.valid) << c.text;
    // Accepted dates must print back to the same text, so month and day keep their leading zeros;
    // "2026-1-01" is refused for lacking one.
    if (d) {
      EXPECT_EQ(d->ToString(), c.text);
    }
  }
  Date a = *Date::Parse("2026-12-31"), b = *Date::Parse("2027-01-01");
  EXPECT_EQ(b.DayNumber() - a.DayNumber(), 1);
  EXPECT_EQ(Date::FromDayNumber(a.DayNumber()), a);
  // Day numbers count from the Unix epoch, so dates before 1970 would come out negative if counted
  // the same way.
  EXPECT_EQ(Date::Parse("1970-01-01")->DayNumber(), 0);
}

// ---- Event ----

TEST(Event, CallsInOrderAndAKeyReplacesOrRemovesItsListener) {
  Event<int> event;
  std::vector<std::string> calls;
  int first = 0, second = 0;
  // The address of the local serves as the key; the int's value is not used. The key must be a
  // distinct address per listener.
  event.AddListener([&](int v) { calls.push_back("a" + std::to_string(v)); }, &first);
  event.AddListener([&](int v) { calls.push_back("anonymous" + std::to_string(v)); });
  event.AddListener([&](int v) { calls.push_back("b" + std::to_string(v)); }, &second);
  event.AddListener([&](int v) { calls.push_back("a'" + std::to_string(v)); }, &first);  // replaces "a", goes last
  event.Invoke(1);
  event.RemoveListener(&second);
  event.Invoke(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"anonymous1", "b1", "a'1", "anonymous2", "a'2"}));
  EXPECT_EQ(event.ListenerCount(), 2u);
  event.RemoveAllListeners();
  EXPECT_FALSE(event.HasListeners());
}

TEST(Event, ChangesMadeByAListenerWhileInvokedTakeEffectFromTheNextInvoke) {
  Event<> event;
  std::vector<std::string> calls;
  int self = 0, later = 0, added = 0;
  event.AddListener(
      [&] {
        calls.push_back("self");
        event.RemoveListener(&self);   // itself
        event.RemoveListener(&later);  // one still to come in this invoke
        event.AddListener([&] { calls.push_back("added"); }, &added);
      },
      &self);
  event.AddListener([&] { calls.push_back("later"); }, &later);
  // The first listener removes "later" and adds "added" while the call is under way, yet this
  // invoke still runs the set it began with. The second invoke sees only "added".
  event.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"self", "later"}));
  calls.clear();
  event.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"added"}));
}
