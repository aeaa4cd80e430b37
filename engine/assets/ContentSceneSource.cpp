#include "engine/assets/ContentSceneSource.h"

#include "engine/assets/AssetLoader.h"
#include "engine/assets/SceneFile.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

struct PreparedScene {
  std::string Label;
  OrderedJson Document;
};

}  // namespace

std::shared_ptr<void> ContentSceneSource::Prepare(const std::string& name) {
  const std::string path = "scenes/" + name + ".json";
  std::string fullPath, text, error;
  if (name.empty() || !loader->Resolve(path, fullPath, error)) {
    Log::Error("scene " + std::string("\"") + name + "\": " + (name.empty() ? "no name" : error));
    return nullptr;
  }
  auto prepared = std::make_shared<PreparedScene>();
  prepared->Label = "content/" + path;
  if (!loader->Exists(path)) {
    Log::Error(prepared->Label + ": no such scene file");
    return nullptr;
  }
  if (!ReadTextFile(fullPath, text, error) || !JsonRecord::Parse(text, prepared->Document, error)) {
    Log::Error(prepared->Label + ": " + error);
    return nullptr;
  }
  return prepared;
}

void ContentSceneSource::Build(const std::shared_ptr<void>& prepared, Scene& into) {
  const auto& scene = *std::static_pointer_cast<PreparedScene>(prepared);
  std::vector<std::string> errors;
  BuildScene(scene.Document, scene.Label, into, errors);
  for (const std::string& error : errors) Log::Error(error);
}

}  // namespace engine
