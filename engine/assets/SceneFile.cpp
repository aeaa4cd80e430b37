/*
 * Turns live objects into JSON text, and a parsed scene document back into objects. Writing passes
 * each root to an ObjectWriter, loading passes each description to an ObjectBuilder, and both work
 * with reference paths made from the roots. Problems are added to the caller's error list. Writing
 * still returns its text, and loading gives up early only when the document or its "objects"
 * member has the wrong type.
 */
#include "engine/assets/SceneFile.h"

#include "engine/assets/AssetLoader.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ObjectBuilder.h"
#include "engine/assets/ObjectWriter.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

void Append(const std::vector<std::string>& from, std::vector<std::string>& to) {
  to.insert(to.end(), from.begin(), from.end());
}

}  // namespace

std::string WriteTemplateFile(SceneObject& root, std::vector<std::string>& errors) {
  ObjectWriter writer(root.GetWorld().FindSystem<ComponentRegistry>(), ReferencePaths::ForTemplate(root));
  const OrderedJson json = writer.Write(root);
  Append(writer.Errors(), errors);
  return JsonRecord::Dump(json, 2) + "\n";
}

std::string WriteSceneFile(Scene& scene, std::vector<std::string>& errors) {
  std::vector<SceneObject*> roots;
  // ForScene takes the complete root list, so the roots are collected before the writer is made.
  // One writer then serves them all, and its errors are copied once after the loop.
  for (size_t i = 0; i < scene.RootCount(); ++i) roots.push_back(scene.Root(i));
  ObjectWriter writer(scene.GetWorld().FindSystem<ComponentRegistry>(), ReferencePaths::ForScene(roots));
  OrderedJson objects = OrderedJson::array();
  for (SceneObject* root : roots) objects.push_back(writer.Write(*root));
  Append(writer.Errors(), errors);
  return JsonRecord::Dump(OrderedJson{{"objects", std::move(objects)}}, 2) + "\n";
}

void BuildScene(const OrderedJson& document, const std::string& label, Scene& into, std::vector<std::string>& errors) {
  if (!document.is_object()) {
    errors.push_back(label + ": a scene file is an object {\"objects\": [...]}");
    return;
  }
  // An unknown member is reported, but the roots are still built.
  for (const auto& [key, value] : document.items())
    if (key != "objects") errors.push_back(std::string(label).append(": ").append(key).append(": unknown member"));
  auto objects = document.find("objects");
  if (objects == document.end()) return;  // an empty scene
  if (!objects->is_array()) {
    errors.push_back(label + ": objects: expected a list");
    return;
  }
  World& world = into.GetWorld();
  ObjectBuilder builder(world, label, world.FindSystem<ComponentRegistry>(), world.FindSystem<AssetLoader>());
  std::vector<SceneObject*> roots;
  for (const OrderedJson& description : *objects)
    if (SceneObject* root = builder.Build(description, into, nullptr)) roots.push_back(root);
  // References wait until the loop has gone through all descriptions, because one root may refer
  // to another that comes later in the list.
  builder.ResolveReferences(ReferencePaths::ForScene(roots));
  Append(builder.Errors(), errors);
}

}  // namespace engine
