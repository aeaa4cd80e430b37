// Feeds arbitrary bytes to the template loader as a template file, with a
// couple of components registered: it must build what it can and report the
// rest as errors naming the file, never crash. What it built is written back
// and built again, which must hold too.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/AssetLoader.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/SceneFile.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {

using namespace engine;

struct Waypoint {
  Vec2 Offset;
  Ref<SceneObject> At;
  void Fields(FieldVisitor& v) {
    v.Field("Offset", Offset);
    v.Field("At", At);
  }
};

class Marker : public Component {
  RUBOUT_COMPONENT(Marker)

 public:
  int Id = 0;
  std::vector<std::string> Tags;
  void Fields(FieldVisitor& v) override {
    v.Field("Id", Id);
    v.Field("Tags", Tags);
  }
};

class Mover : public Component {
  RUBOUT_COMPONENT(Mover)

 public:
  float Speed = 1;
  bool Loop = false;
  Color Tint;
  Vec3 Goal;
  std::vector<int> Route{1, 2};
  std::vector<Waypoint> Waypoints;
  Ref<SceneObject> Target;
  Ref<Marker> Mark;
  std::vector<Ref<Marker>> Marks;
  AssetRef<Template> Spawn;
  void Fields(FieldVisitor& v) override {
    v.Field("Speed", Speed);
    v.Field("Loop", Loop);
    v.Field("Tint", Tint);
    v.Field("Goal", Goal);
    v.Field("Route", Route);
    v.Field("Waypoints", Waypoints);
    v.Field("Target", Target);
    v.Field("Mark", Mark);
    v.Field("Marks", Marks);
    v.Field("Spawn", Spawn);
  }
};

void CheckLabels(const std::vector<std::string>& errors) {
  for (const std::string& error : errors)
    if (error.rfind("content/fuzz.json: ", 0) != 0) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Log::SetQuiet(true);
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string error;
  std::shared_ptr<Template> parsed = Template::Parse(text, "content/fuzz.json", error);
  if (!parsed) {
    if (error.empty()) __builtin_trap();
    return 0;
  }
  World world;
  auto& registry = world.AddSystem<ComponentRegistry>();
  registry.Register<Mover>();
  registry.Register<Marker>();
  world.AddSystem<AssetLoader>("/nonexistent/rubout-fuzz-content");

  std::vector<std::string> errors;
  SceneObject& root = Instantiate(*parsed, nullptr, errors);
  CheckLabels(errors);

  std::vector<std::string> writeErrors;
  std::shared_ptr<Template> written = Template::Parse(WriteTemplateFile(root, writeErrors), "content/fuzz.json", error);
  if (!written) __builtin_trap();  // what we write must always parse
  errors.clear();
  Instantiate(*written, nullptr, errors);
  CheckLabels(errors);
  Instantiate(root, nullptr, errors);
  world.Tick(1.0f / 60);
  return 0;
}
