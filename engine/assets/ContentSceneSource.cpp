/*
 * Splits a scene load in two: Prepare reads and parses the file or settles on an error to show,
 * and Build turns that result into objects. The two share PreparedScene through a void pointer, so
 * Build must be given a non-null result of Prepare. A screen queued for the next load goes ahead
 * of the file.
 */
#include "engine/assets/ContentSceneSource.h"

#include "engine/assets/AssetLoader.h"
#include "engine/assets/SceneFile.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Build tests Screen, then Error, then uses Document, so a queued screen is shown even when its
// message is empty.
struct PreparedScene {
  std::string Label;
  OrderedJson Document;
  std::string Error;                       // not empty: the scene could not be read; the error screen shows this
  ContentSceneSource::ErrorScreen Screen;  // set: it shows Error instead of the usual error screen
};

}  // namespace

std::shared_ptr<void> ContentSceneSource::Prepare(const std::string& name) {
  if (nextScreen) {
    auto shown = std::make_shared<PreparedScene>();
    shown->Error = std::move(nextError);
    shown->Screen = std::move(nextScreen);
    // A moved-from std::function has an unspecified value; without this reset a later load could
    // show the screen again.
    nextScreen = nullptr;
    return shown;
  }
  const std::string path = "scenes/" + name + ".json";
  std::string fullPath, text, error;
  // The empty name needs its own test, since "scenes/.json" would pass Resolve.
  if (name.empty() || !loader->Resolve(path, fullPath, error)) {
    const std::string message = "scene " + std::string("\"") + name + "\": " + (name.empty() ? "no name" : error);
    Log::Error(message);
    return Failed(name, message);
  }
  auto prepared = std::make_shared<PreparedScene>();
  prepared->Label = "content/" + path;
  if (!loader->Exists(path)) {
    Log::Error(prepared->Label + ": no such scene file");
    return Failed(name, prepared->Label + ": no such scene file");
  }
  if (!ReadTextFile(fullPath, text, error) || !JsonRecord::Parse(text, prepared->Document, error)) {
    Log::Error(prepared->Label + ": " + error);
    return Failed(name, prepared->Label + ": " + error);
  }
  return prepared;
}

std::shared_ptr<void> ContentSceneSource::Failed(const std::string& name, const std::string& message) {
  if (!errorScreen) return nullptr;
  Log::Error("scene \"" + name + "\" cannot be loaded; showing the error screen");
  auto prepared = std::make_shared<PreparedScene>();
  prepared->Error = message;
  return prepared;
}

void ContentSceneSource::Build(const std::shared_ptr<void>& prepared, Scene& into) {
  const auto& scene = *std::static_pointer_cast<PreparedScene>(prepared);
  if (scene.Screen) return scene.Screen(scene.Error, into);
  if (!scene.Error.empty()) return errorScreen(scene.Error, into);
  std::vector<std::string> errors;
  BuildScene(scene.Document, scene.Label, into, errors);
  // Build problems are only logged; the scene stays with whatever could be built.
  for (const std::string& error : errors) Log::Error(error);
}

}  // namespace engine
