/*
 * Tests how objects and assets get from text files into a running world and back. The fixture
 * gives each test a world with a component registry and an asset loader over a temporary folder,
 * and two small components supply the fields to read and write. Template text is parsed, built
 * into objects, has its references resolved and only then wakes; the writers turn objects back
 * into text that must build the same tree again. Live copies, scene loading, error messages and
 * the release of cached assets run on the same fixture. Many messages are compared word for word,
 * so a changed wording in the engine shows up here.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/AssetLoader.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ContentSceneSource.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectWriter.h"
#include "engine/assets/SceneFile.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// A tiny asset type: a text file.
struct Note {
  std::string Text;
};

// Its Id tells several components of this one type apart, which the tests of references with an
// index need.
class Marker : public Component {
  RUBOUT_COMPONENT(Marker)

 public:
  int Id = 0;
  // The string is the member name in the file, and the same function serves reading and writing.
  void Fields(FieldVisitor& v) override { v.Field("Id", Id); }
};

// Has one field for each kind of value the tests put into a file: numbers, text, a list, a colour,
// references to objects and components, a list of references, and assets.
class Mover : public Component {
  RUBOUT_COMPONENT(Mover)

 public:
  float Speed = 1;
  std::string Label = "mover";
  // The default is not empty on purpose: only so can a test tell a list left out of the file,
  // which stays [1, 2], from one written as [].
  std::vector<int> Route{1, 2};
  Color Tint;
  Ref<SceneObject> Target;
  Ref<Marker> Mark;
  std::vector<Ref<SceneObject>> Stops;
  AssetRef<Note> Text;
  AssetRef<Template> Spawn;

  // What Awake saw: references are set before any component of a build wakes.
  bool TargetSetAtAwake = false;
  // Counts the calls of Awake. Like TargetSetAtAwake it is not listed in Fields, so it is neither
  // written to a file nor carried over to a copy.
  int Awakened = 0;

  // Members are written in this order, so moving a line changes the text the writer tests expect.
  void Fields(FieldVisitor& v) override {
    v.Field("Speed", Speed);
    v.Field("Label", Label);
    v.Field("Route", Route);
    v.Field("Tint", Tint);
    v.Field("Target", Target);
    v.Field("Mark", Mark);
    v.Field("Stops", Stops);
    v.Field("Text", Text);
    v.Field("Spawn", Spawn);
  }

 protected:
  void Awake() override {
    TargetSetAtAwake = Target.Get() != nullptr;
    ++Awakened;
  }
};

// A component nobody registered.
class Stray : public Component {};

// googletest makes a new fixture object for each test, so no test sees the world, cache or files
// of another.
class AssetsTest : public ::testing::Test {
 protected:
  AssetsTest() {
    // The counter is shared by the fixtures of one process and the process id separates processes,
    // so two folders in use at once do not collide.
    static std::atomic<int> counter{0};
    root = std::filesystem::temp_directory_path() /
           ("rubout_assets_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    std::filesystem::create_directories(root);
    registry = &world.AddSystem<ComponentRegistry>();
    registry->Register<Mover>();
    registry->Register<Marker>();
    loader = &world.AddSystem<AssetLoader>(root.string());
    // A loader function reports failure by returning null and filling error. The text "broken"
    // plays the file that exists but cannot be decoded; the asset loader puts the path in front,
    // which gives "notes/bad.txt: not a note".
    loader->RegisterType<Note>([](const std::string& fullPath, std::string& error) -> std::shared_ptr<Note> {
      std::string text;
      if (!ReadTextFile(fullPath, text, error)) return nullptr;
      if (text == "broken") {
        error = "not a note";
        return nullptr;
      }
      return std::make_shared<Note>(Note{text});
    });
  }
  ~AssetsTest() override { std::filesystem::remove_all(root); }

  // Makes the folders on the way to the file first, as ofstream does not create them. Binary mode
  // keeps the bytes as given, without newline translation.
  void WriteFile(const std::string& path, const std::string& text) {
    std::filesystem::create_directories((root / path).parent_path());
    std::ofstream(root / path, std::ios::binary) << text;
  }

  // Builds template text as the game would, collecting the errors.
  SceneObject& Build(const std::string& text, std::vector<std::string>& errors, SceneObject* parent = nullptr) {
    // The label "content/t.json" is not a file on disk; it is the name that messages about this
    // text begin with.
    std::string error;
    parsed = Template::Parse(text, "content/t.json", error);
    EXPECT_TRUE(parsed) << error;
    // A reference has to be returned even when the text does not parse, so a bare object takes its
    // place. The test has already been marked as failed by the check above.
    if (!parsed) parsed = Template::Parse(R"({"name":"Invalid"})", "content/t.json", error);
    return Instantiate(*parsed, parent, errors);
  }
  // For text that is meant to be correct: any problem fails the test and the first one is printed.
  SceneObject& BuildClean(const std::string& text) {
    std::vector<std::string> errors;
    SceneObject& built = Build(text, errors);
    EXPECT_TRUE(errors.empty()) << errors.front();
    return built;
  }

  std::filesystem::path root;
  World world;
  ComponentRegistry* registry = nullptr;
  AssetLoader* loader = nullptr;
  // The template built last. It is kept in the fixture so that it outlives the call to Build.
  std::shared_ptr<Template> parsed;
};

// ------------------------------------------------------------ asset loader

TEST_F(AssetsTest, LoaderRefusesPathsThatLeaveContent) {
  // Covers going up at the start, in the middle and alone, an absolute path, a drive letter, a
  // backslash and the empty path. "notes/../../x" enters one folder and leaves two, so it ends
  // above the root. Resolve, Exists and Load must each refuse, since a caller may use any of them
  // first.
  for (const char* path : {"../x", "/etc/passwd", "a\\b", "", "notes/../../x", "..", "C:/x"}) {
    std::string fullPath, error;
    EXPECT_FALSE(loader->Resolve(path, fullPath, error)) << path;
    EXPECT_FALSE(error.empty()) << path;
    EXPECT_FALSE(loader->Exists(path)) << path;
    EXPECT_EQ(loader->Load<Note>(path, &error), nullptr) << path;
  }
  std::string fullPath, error;
  EXPECT_FALSE(loader->Resolve("../x", fullPath, error));
  EXPECT_EQ(error, R"(../x: refused, ".." leaves content/)");
  ASSERT_TRUE(loader->Resolve("notes/a..b.txt", fullPath, error)) << error;  // dots inside a name are fine
  EXPECT_EQ(fullPath, (root / "notes/a..b.txt").string());
}

TEST_F(AssetsTest, LoaderCachesByPathAndReportsWhatWentWrong) {
  WriteFile("notes/a.txt", "hello");
  WriteFile("notes/bad.txt", "broken");
  std::string error;
  std::shared_ptr<Note> first = loader->Load<Note>("notes/a.txt", &error);
  ASSERT_TRUE(first) << error;
  EXPECT_EQ(first->Text, "hello");
  // Comparing the shared pointers checks for the same object, not for equal text, so a second read
  // of the file would fail here.
  EXPECT_EQ(loader->Load<Note>("notes/a.txt"), first);

  EXPECT_EQ(loader->Load<Note>("sprites/a.png", &error), nullptr);
  EXPECT_EQ(error, "sprites/a.png: no such file");
  EXPECT_EQ(loader->Load<Note>("notes/bad.txt", &error), nullptr);
  EXPECT_EQ(error, "notes/bad.txt: not a note");
  // The path is already cached as a Note at this point. Asking for another type must still end in
  // an error and not hand out that Note as an int.
  EXPECT_EQ(loader->Load<int>("notes/a.txt", &error), nullptr);
  EXPECT_EQ(error, "notes/a.txt: no loader registered for this asset type");
  EXPECT_EQ(AssetLoader::Find(), loader);
}

TEST_F(AssetsTest, TemplatesLoadWithOrWithoutTheirExtension) {
  WriteFile("StageLevel/Level_3.json", R"({"name":"Level_3"})");
  // The text stops after the colon, so the file is found but does not parse.
  WriteFile("StageLevel/Level_4.json", R"({"name":)");
  std::string error;
  std::shared_ptr<Template> level = loader->Load<Template>("StageLevel/Level_3", &error);
  ASSERT_TRUE(level) << error;
  EXPECT_EQ(level->Label, "content/StageLevel/Level_3.json");
  // Both spellings must lead to one cache entry; otherwise the same level would be held twice.
  EXPECT_EQ(loader->Load<Template>("StageLevel/Level_3.json"), level);

  EXPECT_EQ(loader->Load<Template>("StageLevel/Level_4", &error), nullptr);
  // rfind with position 0 tests whether the message starts with this text. What the parser adds
  // after it is left open.
  EXPECT_EQ(error.rfind("StageLevel/Level_4.json: malformed JSON", 0), 0u) << error;
  EXPECT_EQ(loader->Load<Template>("StageLevel/Level_5", &error), nullptr);
  EXPECT_EQ(error, "StageLevel/Level_5.json: no such file");
}

// ------------------------------------------------------------ registry

TEST_F(AssetsTest, RegistryMakesComponentsByTheirName) {
  std::unique_ptr<Component> made = registry->Create("Mover");
  ASSERT_TRUE(made);
  EXPECT_STREQ(made->TypeName(), "Mover");
  EXPECT_NE(dynamic_cast<Mover*>(made.get()), nullptr);
  EXPECT_EQ(registry->Create("Nope"), nullptr);
  // The names come back sorted: Mover was registered first but stands second.
  EXPECT_EQ(registry->Names(), (std::vector<std::string>{"Marker", "Mover"}));
  EXPECT_EQ(ComponentRegistry::Find(), registry);
  registry->Register<Marker>("OldMarker");  // a second name for one type
  EXPECT_NE(dynamic_cast<Marker*>(registry->Create("OldMarker").get()), nullptr);
}

// ------------------------------------------------------------ the file format

TEST_F(AssetsTest, DefaultsAreLeftOutWhenWritten) {
  Scene& scene = world.Scenes().ActiveScene();
  SceneObject& plain = scene.CreateObject("Plain");
  plain.AddComponent<Mover>();
  SceneObject& changed = scene.CreateObject("Changed");
  changed.SetActive(false);
  changed.Tag = "Enemy";
  changed.GetTransform().LocalPosition = {1, 2, 0};
  Mover& mover = changed.AddComponent<Mover>();
  mover.Speed = 2.5f;
  // An empty list must be written as [], because leaving it out would bring back the default when
  // the file is read.
  mover.Route.clear();  // differs from the default [1, 2]
  mover.SetEnabled(false);

  // Each writer gets the reference paths of the object it writes, so the second object needs a
  // writer of its own.
  ObjectWriter writer(registry, ReferencePaths::ForTemplate(plain));
  EXPECT_EQ(JsonRecord::Dump(writer.Write(plain)), R"({"name":"Plain","components":[{"type":"Mover"}]})");
  ObjectWriter second(registry, ReferencePaths::ForTemplate(changed));
  // Only what differs from the defaults appears: the position is there, while rotation and scale
  // are missing from the transform, and Label and Tint from the component.
  EXPECT_EQ(JsonRecord::Dump(second.Write(changed)),
            R"({"name":"Changed","active":false,"tag":"Enemy","transform":{"position":[1,2,0]},)"
            R"("components":[{"type":"Mover","enabled":false,"Speed":2.5,"Route":[]}]})");
  EXPECT_TRUE(second.Errors().empty());
}

TEST_F(AssetsTest, AbsentMembersKeepTheComponentDefaults) {
  SceneObject& built = BuildClean(R"({"name":"R","components":[{"type":"Mover","Speed":3}]})");
  Mover* mover = built.GetComponent<Mover>();
  ASSERT_TRUE(mover);
  EXPECT_FLOAT_EQ(mover->Speed, 3);
  EXPECT_EQ(mover->Route, (std::vector<int>{1, 2}));  // a left-out list is the default, not empty
  EXPECT_EQ(mover->Label, "mover");
  EXPECT_EQ(built.Tag, "Untagged");
  EXPECT_EQ(built.GetTransform().LocalScale, Vec3::One());
}

// Goes from objects to text, to objects, to text again. Comparing the trees finds values that get
// lost, and comparing the texts finds output that is not stable.
TEST_F(AssetsTest, WrittenTemplateBuildsAnEqualTreeAndWritesTheSameText) {
  WriteFile("notes/a.txt", "hello");
  WriteFile("spawn/Star.json", R"({"name":"Star"})");
  Scene& scene = world.Scenes().ActiveScene();
  SceneObject& level = scene.CreateObject("Level");
  SceneObject& body = scene.CreateObject("Body", &level);
  SceneObject& arm = scene.CreateObject("Arm", &body);
  // An angle above 360 must come back as 370 and not be wrapped to 10.
  arm.GetTransform().LocalEulerAngles = {0, 0, 370};
  arm.GetTransform().LocalScale = {2, 2, 1};
  arm.AddComponent<Marker>().Id = 1;
  arm.AddComponent<Marker>().Id = 2;
  Mover& mover = level.AddComponent<Mover>();
  mover.Speed = 0.1f;
  mover.Label = "quote \" and \\";
  mover.Tint = {0.5f, 0.25f, 0, 1};
  mover.Target = &arm;
  // Points at the second of two Markers on Arm, so the written reference has to carry an index and
  // not just the path of the object.
  mover.Mark = arm.GetComponents<Marker>()[1];
  // Covers the root itself, a child and an empty entry. The empty one must keep its place, or the
  // list would come back with two entries.
  mover.Stops = {Ref<SceneObject>(level), Ref<SceneObject>(body), nullptr};
  // Only the path is set and nothing is loaded; the path is what goes into the file, and building
  // the copy loads the note.
  mover.Text.Path = "notes/a.txt";
  mover.Spawn.Path = "spawn/Star";

  std::vector<std::string> errors;
  const std::string text = WriteTemplateFile(level, errors);
  ASSERT_TRUE(errors.empty()) << errors.front();

  SceneObject& copy = BuildClean(text);
  ASSERT_EQ(copy.ChildCount(), 1u);
  SceneObject* copyArm = copy.Find("Body/Arm");
  ASSERT_TRUE(copyArm);
  EXPECT_EQ(copyArm->GetTransform().LocalEulerAngles, (Vec3{0, 0, 370}));
  EXPECT_EQ(copyArm->GetTransform().LocalScale, (Vec3{2, 2, 1}));
  Mover* read = copy.GetComponent<Mover>();
  ASSERT_TRUE(read);
  // Compares exactly, not roughly: the written number must have enough digits to give the same
  // float again.
  EXPECT_EQ(read->Speed, 0.1f);
  EXPECT_EQ(read->Label, mover.Label);
  EXPECT_EQ(read->Tint, mover.Tint);
  EXPECT_EQ(read->Target.Get(), copyArm);
  ASSERT_TRUE(read->Mark);
  EXPECT_EQ(read->Mark->Id, 2);
  // The Id alone does not show where the Marker sits. It has to belong to the copied Arm and not
  // to the original one.
  EXPECT_EQ(&read->Mark->GetSceneObject(), copyArm);
  ASSERT_EQ(read->Stops.size(), 3u);
  EXPECT_EQ(read->Stops[0].Get(), &copy);
  EXPECT_EQ(read->Stops[1].Get(), copy.Find("Body"));
  EXPECT_EQ(read->Stops[2].Get(), nullptr);
  ASSERT_TRUE(read->Text);
  EXPECT_EQ(read->Text->Text, "hello");
  ASSERT_TRUE(read->Spawn);
  EXPECT_EQ(read->Spawn->Root["name"], "Star");

  EXPECT_EQ(WriteTemplateFile(copy, errors), text);
  EXPECT_TRUE(errors.empty());
}

TEST_F(AssetsTest, ReferencesResolveForwardAndBeforeAnyoneWakes) {
  // Mover stands before the objects it names, so references cannot be resolved while components
  // are being read. The index counts only components of the wanted type, from zero: Deep holds
  // Marker 7, Mover, Marker 8, so "#1" means Marker 8. Both "." and the empty path mean the root.
  SceneObject& built = BuildClean(R"({"name":"Root","components":[
      {"type":"Mover","Target":"Later/Deep","Mark":"Later/Deep#1","Stops":[".","","Later"]}],
    "children":[{"name":"Later","children":[{"name":"Deep","components":[
      {"type":"Marker","Id":7},{"type":"Mover"},{"type":"Marker","Id":8}]}]}]})");
  Mover* mover = built.GetComponent<Mover>();
  ASSERT_TRUE(mover);
  SceneObject* deep = built.Find("Later/Deep");
  EXPECT_EQ(mover->Target.Get(), deep);
  ASSERT_TRUE(mover->Mark);
  EXPECT_EQ(mover->Mark->Id, 8);
  ASSERT_EQ(mover->Stops.size(), 3u);
  EXPECT_EQ(mover->Stops[0].Get(), &built);
  EXPECT_EQ(mover->Stops[1].Get(), &built);
  EXPECT_EQ(mover->Stops[2].Get(), built.Find("Later"));
  EXPECT_TRUE(mover->TargetSetAtAwake);
  EXPECT_EQ(mover->Awakened, 1);
}

TEST_F(AssetsTest, ReferencesReadAbsentOnceTheTargetIsDestroyed) {
  SceneObject& built = BuildClean(R"({"name":"Root","components":[{"type":"Mover","Target":"Arm","Mark":"Arm"}],
    "children":[{"name":"Arm","components":[{"type":"Marker"}]}]})");
  Mover* mover = built.GetComponent<Mover>();
  ASSERT_TRUE(mover->Target && mover->Mark);
  // The tick after Destroy gives the world the chance to finish the removal before the references
  // are read.
  world.Destroy(*built.Find("Arm"));
  world.Tick(1.0f / 60);
  EXPECT_EQ(mover->Target.Get(), nullptr);
  // Mark points at a component and not at the destroyed object, yet it must also read as null once
  // its owner is gone.
  EXPECT_EQ(mover->Mark.Get(), nullptr);
}

TEST_F(AssetsTest, TemplateCopiesGoUnderTheParentOrIntoTheActiveScene) {
  SceneObject& holder = world.Scenes().ActiveScene().CreateObject("Holder");
  SceneObject& child = BuildClean(R"({"name":"Level_1","transform":{"position":[1,2,3]}})");
  EXPECT_EQ(child.Parent(), nullptr);
  EXPECT_EQ(child.GetScene(), &world.Scenes().ActiveScene());
  std::vector<std::string> errors;
  // Two numbers are enough for a position; z then becomes 0.
  SceneObject& under = Build(R"({"name":"Level_2","transform":{"position":[1,2]}})", errors, &holder);
  EXPECT_EQ(under.Parent(), &holder);
  EXPECT_EQ(under.GetTransform().LocalPosition, (Vec3{1, 2, 0}));
  EXPECT_EQ(holder.Find("Level_2"), &under);
}

// ------------------------------------------------------------ live copies

TEST_F(AssetsTest, CopiesPointInsideThemselvesAndKeepOutsideReferences) {
  Scene& scene = world.Scenes().ActiveScene();
  SceneObject& outside = scene.CreateObject("Outside");
  Marker& outsideMarker = outside.AddComponent<Marker>();
  SceneObject& original = scene.CreateObject("Original");
  original.SetActive(false);
  SceneObject& twin1 = scene.CreateObject("Twin", &original);
  SceneObject& twin2 = scene.CreateObject("Twin", &original);  // same name: a copy still tells them apart
  twin2.AddComponent<Marker>().Id = 5;
  Mover& mover = original.AddComponent<Mover>();
  // Twin2 shares its path with twin1, so resolving by name could end at the wrong child. The copy
  // must point at its own second child.
  mover.Target = &twin2;
  // This Marker lies outside the copied tree, so the copy must keep pointing at the very same
  // component.
  mover.Mark = &outsideMarker;
  // Mixes the root, a child and an outside object in one list, so each entry has to be mapped by
  // itself.
  mover.Stops = {Ref<SceneObject>(original), Ref<SceneObject>(twin1), Ref<SceneObject>(outside)};
  auto made = std::make_shared<Note>(Note{"made at run time"});
  mover.Text.Assign(made);  // no path: a copy shares it anyway
  mover.SetEnabled(false);

  std::vector<std::string> errors;
  SceneObject& copy = Instantiate(original, nullptr, errors);
  ASSERT_TRUE(errors.empty()) << errors.front();
  ASSERT_NE(&copy, &original);
  EXPECT_FALSE(copy.ActiveSelf());
  ASSERT_EQ(copy.ChildCount(), 2u);
  Mover* copied = copy.GetComponent<Mover>();
  ASSERT_TRUE(copied);
  EXPECT_FALSE(copied->Enabled());
  EXPECT_EQ(copied->Target.Get(), copy.Child(1));
  EXPECT_EQ(copied->Mark.Get(), &outsideMarker);
  ASSERT_EQ(copied->Stops.size(), 3u);
  EXPECT_EQ(copied->Stops[0].Get(), &copy);
  EXPECT_EQ(copied->Stops[1].Get(), copy.Child(0));
  EXPECT_EQ(copied->Stops[2].Get(), &outside);
  // The pointers must be equal: the note is shared between original and copy, not duplicated.
  EXPECT_EQ(copied->Text.Asset, made);
  EXPECT_EQ(copy.Child(1)->GetComponent<Marker>()->Id, 5);
  // The original is untouched.
  EXPECT_EQ(mover.Target.Get(), &twin2);
  EXPECT_EQ(mover.Stops[1].Get(), &twin1);

  SceneObject& holder = scene.CreateObject("Holder");
  // Here the copied object is itself a child of another one. The copy goes under the given holder
  // and not beside the original.
  SceneObject& second = Instantiate(twin2, &holder, errors);
  EXPECT_EQ(second.Parent(), &holder);
  EXPECT_EQ(second.GetComponent<Marker>()->Id, 5);
}

TEST_F(AssetsTest, CopyAwakensAfterItsReferencesAreSet) {
  SceneObject& original = world.Scenes().ActiveScene().CreateObject("Original");
  SceneObject& arm = world.Scenes().ActiveScene().CreateObject("Arm", &original);
  Mover& mover = original.AddComponent<Mover>();
  mover.Target = &arm;
  SceneObject& copy = Instantiate(original, nullptr);
  Mover* copied = copy.GetComponent<Mover>();
  EXPECT_TRUE(copied->TargetSetAtAwake);
  // Awakened is not copied, so the copy starts at 0 and its single wake makes 1. The original's
  // own count would not show through.
  EXPECT_EQ(copied->Awakened, 1);
}

TEST_F(AssetsTest, UnregisteredComponentsAreNamedWhenCopying) {
  SceneObject& original = world.Scenes().ActiveScene().CreateObject("Original");
  // Stray does not use RUBOUT_COMPONENT, so the message below calls it by the name of its base
  // class, "Component".
  original.AddComponent<Stray>();
  original.AddComponent<Marker>().Id = 3;
  std::vector<std::string> errors;
  SceneObject& copy = Instantiate(original, nullptr, errors);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], R"(Original: component type "Component" is not registered; left out)");
  // Only the unregistered component is skipped; the Marker after it is still copied.
  EXPECT_EQ(copy.ComponentCount(), 1u);
  EXPECT_EQ(copy.GetComponent<Marker>()->Id, 3);
}

// ------------------------------------------------------------ errors

TEST_F(AssetsTest, EachProblemNamesTheFileTheObjectAndTheField) {
  WriteFile("notes/a.txt", "hello");
  WriteFile("notes/bad.txt", "broken");
  struct Case {
    const char* component;
    const char* error;
  };
  // Each component is placed on Cloud with one fault, and the message reads file, object path,
  // field, reason. Reference paths start at the root Level_1 and not at Cloud: "." finds no Marker
  // although Cloud has one. "Cloud/Rain#1" asks for a second Marker where Rain has one.
  const Case cases[] = {
      {R"({"type":"Nope"})", R"(content/t.json: Level_1/Cloud: unknown component type "Nope")"},
      {R"({"type":"Mover","Text":"notes/x.txt"})",
       R"(content/t.json: Level_1/Cloud: Mover.Text: no such asset "notes/x.txt")"},
      {R"({"type":"Mover","Text":"../x"})",
       R"(content/t.json: Level_1/Cloud: Mover.Text: ../x: refused, ".." leaves content/)"},
      {R"({"type":"Mover","Text":"/etc/passwd"})",
       "content/t.json: Level_1/Cloud: Mover.Text: /etc/passwd: refused, absolute paths leave content/"},
      {R"({"type":"Mover","Text":"a\\b"})",
       "content/t.json: Level_1/Cloud: Mover.Text: a\\b: refused, backslashes are not allowed, use '/'"},
      {R"({"type":"Mover","Text":"notes/bad.txt"})",
       "content/t.json: Level_1/Cloud: Mover.Text: notes/bad.txt: not a note"},
      {R"({"type":"Mover","Spawn":"spawn/None"})",
       R"(content/t.json: Level_1/Cloud: Mover.Spawn: no such asset "spawn/None")"},
      {R"({"type":"Mover","Text":5})", "content/t.json: Level_1/Cloud: Mover.Text: expected an asset path (a string)"},
      {R"({"type":"Mover","Target":"Nobody"})", R"(content/t.json: Level_1/Cloud: Mover.Target: no object "Nobody")"},
      {R"({"type":"Mover","Mark":"."})", R"(content/t.json: Level_1/Cloud: Mover.Mark: no Marker on ".")"},
      {R"({"type":"Mover","Mark":"Cloud/Rain#1"})",
       R"(content/t.json: Level_1/Cloud: Mover.Mark: no Marker #1 on "Cloud/Rain" (it has 1))"},
      {R"({"type":"Mover","Stops":[".",3]})",
       "content/t.json: Level_1/Cloud: Mover.Stops[1]: expected a reference path (a string)"},
      {R"({"type":"Mover","Speed":"fast"})", "content/t.json: Level_1/Cloud: Mover.Speed: expected a number"},
      {R"({"type":"Mover","Route":[1,"2"]})", "content/t.json: Level_1/Cloud: Mover.Route[1]: expected an integer"},
      {R"({"type":"Mover","Tint":{"r":1,"q":0}})", "content/t.json: Level_1/Cloud: Mover.Tint.q: unknown field"},
      {R"({"type":"Mover","Sped":2})", "content/t.json: Level_1/Cloud: Mover.Sped: unknown field"},
      {R"({"type":"Mover","enabled":1})", "content/t.json: Level_1/Cloud: Mover.enabled: expected true or false"},
      {R"({"Speed":2})", R"(content/t.json: Level_1/Cloud: components[0]: expected an object with a "type")"},
  };
  for (const Case& c : cases) {
    // The faulty component comes first, followed by a valid Marker and a child, so the checks
    // below can tell whether building stopped at the fault.
    const std::string text =
        std::string(R"({"name":"Level_1","children":[{"name":"Cloud","components":[)") + c.component +
        R"(,{"type":"Marker","Id":4}],"children":[{"name":"Rain","components":[{"type":"Marker"}]}]}]})";
    std::vector<std::string> errors;
    SceneObject& built = Build(text, errors);
    // Exactly one message is wanted: a fault must neither pass in silence nor cause further
    // messages.
    ASSERT_EQ(errors.size(), 1u) << c.component << (errors.empty() ? "" : "\n" + errors[0]);
    EXPECT_EQ(errors[0], c.error);
    // Building went on: the rest of the object is there.
    SceneObject* cloud = built.Find("Cloud");
    ASSERT_TRUE(cloud);
    ASSERT_TRUE(cloud->GetComponent<Marker>());
    EXPECT_EQ(cloud->GetComponent<Marker>()->Id, 4);
    EXPECT_TRUE(cloud->Find("Rain"));
    // Cases with an unknown or missing type produce no Mover, so these checks apply only when
    // there is one.
    if (Mover* mover = cloud->GetComponent<Mover>()) {
      // In the case [1,"2"] the list must stay at [1, 2] as a whole and not be left half read as
      // [1].
      EXPECT_FLOAT_EQ(mover->Speed, 1);
      // The field in error keeps its default.
      EXPECT_EQ(mover->Route, (std::vector<int>{1, 2}));
      EXPECT_EQ(mover->Text.Path, "");
      EXPECT_FALSE(mover->Text.Loaded());
      EXPECT_EQ(mover->Target.Get(), nullptr);
      EXPECT_EQ(mover->Mark.Get(), nullptr);
    }
  }
}

TEST_F(AssetsTest, ObjectMembersOfTheWrongShapeAreNamed) {
  struct Case {
    const char* object;
    const char* error;
  };
  // The value 1e39 is a valid JSON number but larger than a float can hold, so it is refused like
  // a wrong type. An object whose name cannot be read appears in messages as "Object", and a child
  // that is not an object is reported under its parent.
  const Case cases[] = {
      {R"({"name":"A","active":"no"})", "content/t.json: A: active: expected true or false"},
      {R"({"name":"A","tag":1})", "content/t.json: A: tag: expected a string"},
      {R"({"name":"A","transform":{"position":[1,"2",3]}})",
       "content/t.json: A: transform.position: expected [x, y, z] (numbers)"},
      {R"({"name":"A","transform":{"scale":[1,2,3,4]}})",
       "content/t.json: A: transform.scale: expected [x, y, z] (numbers)"},
      {R"({"name":"A","transform":{"position":[1e39,0,0]}})",
       "content/t.json: A: transform.position: expected [x, y, z] (numbers)"},
      {R"({"name":"A","transform":{"skew":[1,2,3]}})", "content/t.json: A: transform.skew: unknown member"},
      {R"({"name":"A","transform":[]})", "content/t.json: A: transform: expected an object"},
      {R"({"name":"A","components":{}})", "content/t.json: A: components: expected a list"},
      {R"({"name":"A","children":[3]})", R"(content/t.json: A: expected an object {"name": ...})"},
      {R"({"name":"A","children":{}})", "content/t.json: A: children: expected a list"},
      {R"({"name":"A","colour":"red"})", "content/t.json: A: colour: unknown member"},
      {R"({"name":7})", "content/t.json: Object: name: expected a string"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> errors;
    SceneObject& built = Build(c.object, errors);
    ASSERT_EQ(errors.size(), 1u) << c.object;
    EXPECT_EQ(errors[0], c.error);
    // A refused value leaves the default in place: active, at the origin, with scale one.
    EXPECT_TRUE(built.ActiveSelf());
    EXPECT_EQ(built.GetTransform().LocalPosition, Vec3{});
    EXPECT_EQ(built.GetTransform().LocalScale, Vec3::One());
  }
}

TEST_F(AssetsTest, DeepNestingIsRefusedWithoutCrashing) {
  std::string text;
  // Two hundred levels lie well beyond the limit of 64, so the builder has to stop by itself
  // instead of following the text to its end.
  for (int i = 0; i < 200; ++i) text += R"({"name":"n","children":[)";
  text += R"({"name":"leaf"})";
  for (int i = 0; i < 200; ++i) text += "]}";
  std::vector<std::string> errors;
  Build(text, errors);
  // One message for the whole branch, not one for each level below the limit.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("children nested deeper than 64 levels"), std::string::npos) << errors[0];
}

TEST_F(AssetsTest, ProblemsAreLoggedWhenNoListIsGiven) {
  std::string error;
  auto bad = Template::Parse(R"({"name":"A","components":[{"type":"Nope"}]})", "content/x.json", error);
  // Parsing succeeds because the JSON is well formed; the unknown type is noticed only when the
  // template is built.
  ASSERT_TRUE(bad);
  // The capture has to exist before Instantiate runs, or the message would be logged without being
  // recorded.
  Log::Capture capture;
  Instantiate(*bad, nullptr);
  EXPECT_TRUE(capture.Contains(R"(content/x.json: A: unknown component type "Nope")"));
}

// ------------------------------------------------------------ scenes

TEST_F(AssetsTest, SceneFilesRoundTripWithPathsFromTheirRoots) {
  Scene& scene = world.Scenes().ActiveScene();
  SceneObject& camera = scene.CreateObject("Camera");
  SceneObject& level = scene.CreateObject("Level");
  SceneObject& arm = scene.CreateObject("Arm", &level);
  Mover& mover = camera.AddComponent<Mover>();
  mover.Target = &arm;
  mover.Stops = {Ref<SceneObject>(level)};
  std::vector<std::string> errors;
  const std::string text = WriteSceneFile(scene, errors);
  ASSERT_TRUE(errors.empty()) << errors.front();
  // Paths in a scene begin with the name of a root object, as a scene has several roots and no
  // single one to count from.
  EXPECT_NE(text.find(R"("Target": "Level/Arm")"), std::string::npos) << text;

  WriteFile("scenes/Game.json", text);
  WriteFile("scenes/Broken.json", "{\"objects\": [");
  // The source is handed over by address, so it has to stay alive through all the loads below.
  ContentSceneSource source(*loader);
  world.Scenes().SetSource(&source);
  world.Scenes().LoadScene("Game");
  world.Tick(1.0f / 60);
  // The active scene is fetched anew, because the reference taken at the top belongs to the scene
  // before the load.
  Scene& loaded = world.Scenes().ActiveScene();
  ASSERT_EQ(loaded.Name(), "Game");
  ASSERT_EQ(loaded.RootCount(), 2u);
  Mover* read = loaded.Find("Camera")->GetComponent<Mover>();
  ASSERT_TRUE(read);
  // Camera comes before Level in the file, so references must be resolved after all roots are
  // built.
  EXPECT_EQ(read->Target.Get(), loaded.Find("Level/Arm"));
  EXPECT_EQ(read->Stops[0].Get(), loaded.Find("Level"));
  EXPECT_EQ(WriteSceneFile(loaded, errors), text);

  Log::Capture capture;
  // A missing file, a malformed one and a path that leaves the folder. Each load must fail and
  // leave the scene Game running.
  for (const char* name : {"Missing", "Broken", "../Game"}) {
    world.Scenes().LoadScene(name);
    world.Tick(1.0f / 60);
    EXPECT_EQ(world.Scenes().ActiveScene().Name(), "Game") << name;
  }
  EXPECT_TRUE(capture.Contains("content/scenes/Missing.json: no such scene file"));
  EXPECT_TRUE(capture.Contains("content/scenes/Broken.json: malformed JSON"));
  EXPECT_TRUE(capture.Contains(R"(refused, ".." leaves content/)"));
}

TEST_F(AssetsTest, ReferencesOutOfAWrittenFileAreNamed) {
  Scene& scene = world.Scenes().ActiveScene();
  SceneObject& outside = scene.CreateObject("Outside");
  SceneObject& level = scene.CreateObject("Level");
  // A file can hold paths only to objects inside it. A live copy would keep this reference, but
  // the writer has to report it and drop it.
  level.AddComponent<Mover>().Target = &outside;
  std::vector<std::string> errors;
  const std::string text = WriteTemplateFile(level, errors);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], R"(Level: Mover.Target: refers to "Outside" outside the file; written as none)");
  // A dropped reference equals the default, so the member does not appear in the text at all.
  EXPECT_EQ(text.find("Target"), std::string::npos) << text;
}

TEST_F(AssetsTest, SceneDocumentsOfTheWrongShapeAreNamed) {
  Scene& scene = world.Scenes().ActiveScene();
  struct Case {
    const char* text;
    const char* error;
  };
  // The first three have the wrong shape at the top level. In the last one the second root is
  // called C, so looking for B across the roots finds nothing.
  const Case cases[] = {
      {"[]", R"(content/scenes/S.json: a scene file is an object {"objects": [...]})"},
      {R"({"objects":{}})", "content/scenes/S.json: objects: expected a list"},
      {R"({"objects":[],"extra":1})", "content/scenes/S.json: extra: unknown member"},
      {R"({"objects":[{"name":"A","components":[{"type":"Mover","Target":"B"}]},{"name":"C"}]})",
       R"(content/scenes/S.json: A: Mover.Target: no object "B")"},
  };
  for (const Case& c : cases) {
    OrderedJson document;
    std::string error;
    // Parse checks only the JSON syntax and must succeed here, so that the error comes from
    // BuildScene.
    ASSERT_TRUE(JsonRecord::Parse(c.text, document, error));
    std::vector<std::string> errors;
    BuildScene(document, "content/scenes/S.json", scene, errors);
    ASSERT_EQ(errors.size(), 1u) << c.text;
    EXPECT_EQ(errors[0], c.error);
  }
}

TEST_F(AssetsTest, AssetsNothingHoldsAreReleasedWhenANewSceneComesIn) {
  WriteFile("notes/kept.txt", "kept");
  WriteFile("notes/dropped.txt", "dropped");
  WriteFile("notes/in-template.txt", "held by a template");
  WriteFile("Level.json", R"({"name":"Level","components":[{"type":"Mover","Text":"notes/in-template.txt"}]})");
  std::shared_ptr<Note> kept = loader->Load<Note>("notes/kept.txt");
  // The shared pointer is a temporary that goes away at the end of this statement. From then on
  // the cache is the only holder, and the raw pointer serves just to show that the load worked.
  const Note* dropped = loader->Load<Note>("notes/dropped.txt").get();
  ASSERT_TRUE(kept && dropped);
  std::shared_ptr<Template> level = loader->Load<Template>("Level");
  ASSERT_TRUE(level);
  std::vector<std::string> errors;
  Instantiate(*level, nullptr, errors);  // a live copy, holding its note
  // Gives up the test's own hold on the template. Its note stays in use by the live copy.
  level.reset();
  // The four are the kept note, the dropped note, the Level template and the note loaded while the
  // template was built.
  EXPECT_EQ(loader->CachedCount(), 4u);

  world.Tick(1.0f / 60);
  EXPECT_EQ(loader->CachedCount(), 4u) << "nothing is released while the scene stays";

  WriteFile("scenes/Next.json", R"({"objects":[]})");
  ContentSceneSource source(*loader);
  world.Scenes().SetSource(&source);
  world.Scenes().LoadScene("Next");
  world.Tick(1.0f / 60);
  // The template went, and the note only the old scene's copy held.
  EXPECT_EQ(loader->CachedCount(), 1u);
  // The same pointer as before shows that the entry stayed in the cache and was not read again
  // from disk.
  EXPECT_EQ(loader->Load<Note>("notes/kept.txt"), kept);
}

}  // namespace
}  // namespace engine
