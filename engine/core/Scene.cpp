/*
 * Creates, finds and hands over objects in a tree held by unique_ptr lists: roots live in the
 * scene, children in their parent. Adopt and Release are the two halves of moving a root; Adopt
 * sets only the root's scene pointer, so callers follow it with SetSceneRecursive.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {

Scene::~Scene() { roots.clear(); }

SceneObject& Scene::CreateObject(std::string objectName, SceneObject* parent) {
  auto owned = std::make_unique<SceneObject>(*world, std::move(objectName));
  SceneObject& object = *owned;
  if (parent) {
    object.parent = parent;
    object.scene = parent->scene;
    // A child made under a dying parent counts as destroyed from the start.
    if (parent->destroyPending) object.destroyPending = true;
    parent->children.push_back(std::move(owned));
  } else {
    object.scene = this;
    roots.push_back(std::move(owned));
  }
  return object;
}

SceneObject* Scene::Find(std::string_view path) const {
  size_t slash = path.find('/');
  std::string_view first = path.substr(0, slash);
  // The first root with a matching name decides: a later namesake isn't tried.
  for (auto& root : roots)
    if (root->Name == first) return slash == std::string_view::npos ? root.get() : root->Find(path.substr(slash + 1));
  return nullptr;
}

void Scene::Adopt(std::unique_ptr<SceneObject> object) {
  object->scene = this;
  roots.push_back(std::move(object));
}

std::unique_ptr<SceneObject> Scene::Release(SceneObject& root) {
  auto it = std::find_if(roots.begin(), roots.end(), [&](auto& p) { return p.get() == &root; });
  if (it == roots.end()) return nullptr;
  std::unique_ptr<SceneObject> owned = std::move(*it);
  roots.erase(it);
  return owned;
}

}  // namespace engine
