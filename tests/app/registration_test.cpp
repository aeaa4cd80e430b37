// Every component type a file may name is registered, and none declares a
// field that its file form cannot hold.
#include "app/Registration.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/assets/AssetLoader.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/World.h"

namespace {

// Collects the names of a component's top-level fields.
class FieldNames : public engine::FieldVisitor {
 public:
  // Kept in visiting order with repeats, because the test looks for duplicates; a set here would
  // swallow them.
  std::vector<std::string> Names;
  // Each overload stores the name and leaves the value alone. Lists and structs are recorded but
  // not entered, so a name inside a nested struct can't collide with one outside it.
  void Field(const char* name, bool&) override { Names.emplace_back(name); }
  void Field(const char* name, int&) override { Names.emplace_back(name); }
  void Field(const char* name, float&) override { Names.emplace_back(name); }
  void Field(const char* name, std::string&) override { Names.emplace_back(name); }
  void Field(const char* name, engine::Vec2&) override { Names.emplace_back(name); }
  void Field(const char* name, engine::Vec3&) override { Names.emplace_back(name); }
  void Field(const char* name, engine::Color&) override { Names.emplace_back(name); }
  void Field(const char* name, engine::ListAccess&) override { Names.emplace_back(name); }
  void Field(const char* name, engine::StructAccess&) override { Names.emplace_back(name); }
  void Field(const char* name, engine::RefAccess&) override { Names.emplace_back(name); }
  void Field(const char* name, engine::AssetRefBase&) override { Names.emplace_back(name); }
};

}  // namespace

TEST(Registration, EveryComponentHasItsNameAndFileSafeFieldNames) {
  engine::World world;
  auto& assets = world.AddSystem<engine::AssetLoader>(RUBOUT_SOURCE_DIR "/content");
  auto& registry = world.AddSystem<engine::ComponentRegistry>();
  app::RegisterEverything(assets, registry);
  std::vector<std::string> registered = registry.Names();
  std::set<std::string> names(registered.begin(), registered.end());
  // This list is a minimum: a registered type missing from it still passes here and is checked by
  // the loop below.
  for (const char* expected :
       {"SpriteRenderer", "Camera", "Image", "Text", "CanvasGroup", "ScratchCard", "AudioSource", "GlobalController",
        "DataController", "AssetController", "StageController", "LevelController", "GamePlayController",
        "GameUIController", "UIButton", "SoundController"})
    EXPECT_TRUE(names.count(expected)) << expected << " is not registered";
  for (const std::string& name : names) {
    // The fatal assertion must come before the uses of the pointer, since a null component would
    // be dereferenced by the next checks.
    std::unique_ptr<engine::Component> component = registry.Create(name);
    ASSERT_NE(component, nullptr) << name;
    EXPECT_STREQ(component->TypeName(), name.c_str());
    FieldNames fields;
    component->Fields(fields);
    // Fresh for each component, so two types may share a field name; only a repeat within one type
    // fails.
    std::set<std::string> seen;
    for (const std::string& field : fields.Names) {
      EXPECT_NE(field, "type") << name << ": a field named \"type\" clashes with the component's type in files";
      // insert returns false in second when the name is already present: for fields a, b, a the
      // third insert fails the check.
      EXPECT_TRUE(seen.insert(field).second) << name << " declares \"" << field << "\" twice";
    }
  }
}
