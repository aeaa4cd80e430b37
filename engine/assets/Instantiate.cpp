/*
 * Makes live objects from a JSON description, taken from a template or written from an existing
 * object. Both routes run an ObjectBuilder in an inner block: build, resolve references, collect
 * errors, then let the builder go. The overloads without an error list gather into a local one and
 * log it.
 */
#include "engine/assets/Instantiate.h"

#include "engine/assets/AssetLoader.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ObjectBuilder.h"
#include "engine/assets/ObjectWriter.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace engine {
namespace {

World& WorldOf(SceneObject* parent) { return parent ? parent->GetWorld() : World::Current(); }

Scene& SceneOf(SceneObject* parent, World& world) {
  // A parent that has no scene falls back to the active scene of its own world, which need not be
  // the current one.
  return parent && parent->GetScene() ? *parent->GetScene() : world.Scenes().ActiveScene();
}

void Append(const std::vector<std::string>& from, std::vector<std::string>& to) {
  to.insert(to.end(), from.begin(), from.end());
}

// Builds a description as a root or under the parent; a description that is
// not an object still yields an (empty) object, so callers always get one.
SceneObject& BuildRoot(ObjectBuilder& builder, const OrderedJson& description, SceneObject* parent, World& world) {
  Scene& scene = SceneOf(parent, world);
  SceneObject* root = builder.Build(description, scene, parent);
  return root ? *root : scene.CreateObject("Object", parent);
}

void LogAll(const std::vector<std::string>& errors) {
  for (const std::string& error : errors) Log::Error(error);
}

}  // namespace

SceneObject& Instantiate(const Template& source, SceneObject* parent, std::vector<std::string>& errors) {
  World& world = WorldOf(parent);
  SceneObject* root;
  {
    ObjectBuilder builder(world, source.Label, world.FindSystem<ComponentRegistry>(), world.FindSystem<AssetLoader>());
    root = &BuildRoot(builder, source.Root, parent, world);
    // Runs after the whole tree is built, so a reference can name an object that comes later in
    // the file.
    builder.ResolveReferences(ReferencePaths::ForTemplate(*root));
    Append(builder.Errors(), errors);
  }  // the copy is awoken here
  return *root;
}

// The writer fills `links` while it writes, and the description refers to them by index, so the
// two are only valid together.
ObjectCopier::ObjectCopier(SceneObject& original) : world(&original.GetWorld()), name(original.Name) {
  ObjectWriter writer(world->FindSystem<ComponentRegistry>(), original, links);
  description = writer.Write(original);
  readErrors = writer.Errors();
}

// The description and links are only read here, so one copier can make any number of copies.
SceneObject& ObjectCopier::Copy(SceneObject* parent, std::vector<std::string>& errors) {
  SceneObject* root;
  {
    ObjectBuilder builder(*world, "copy of " + name, world->FindSystem<ComponentRegistry>(),
                          world->FindSystem<AssetLoader>(), &links);
    root = &BuildRoot(builder, description, parent, *world);
    builder.ResolveReferences(ReferencePaths::ForTemplate(*root));
    Append(builder.Errors(), errors);
  }
  return *root;
}

// Logs only what went wrong while building; problems from reading the original stay in Errors()
// for the caller to report.
SceneObject& ObjectCopier::Copy(SceneObject* parent) {
  std::vector<std::string> errors;
  SceneObject& root = Copy(parent, errors);
  LogAll(errors);
  return root;
}

SceneObject& Instantiate(SceneObject& original, SceneObject* parent, std::vector<std::string>& errors) {
  ObjectCopier copier(original);
  // Puts the problems of reading the original ahead of those of building the copy.
  Append(copier.Errors(), errors);
  return copier.Copy(parent, errors);
}

SceneObject& Instantiate(const Template& source, SceneObject* parent) {
  std::vector<std::string> errors;
  SceneObject& root = Instantiate(source, parent, errors);
  LogAll(errors);
  return root;
}

SceneObject& Instantiate(SceneObject& original, SceneObject* parent) {
  std::vector<std::string> errors;
  SceneObject& root = Instantiate(original, parent, errors);
  LogAll(errors);
  return root;
}

}  // namespace engine
