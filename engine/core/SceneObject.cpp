/*
 * Implements the tree node: ownership of children and components, lookup by path, and moves
 * between parents and scenes. Ownership always moves as a unique_ptr, from Detach into a parent's
 * children or a scene's roots. Changes that can affect activity end in the world's ReconcileTree,
 * which brings component lifecycles into line.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace engine {

SceneObject::SceneObject(World& w, std::string name) : Name(std::move(name)), world(&w), transform(*this) {}

SceneObject::~SceneObject() {
  // Components go before children, so a component's destructor still finds its
  // children alive; both go before the object itself reads as absent.
  components.clear();
  children.clear();
}

bool SceneObject::ActiveInHierarchy() const {
  for (const SceneObject* o = this; o; o = o->parent)
    if (!o->activeSelf) return false;
  return true;
}

void SceneObject::SetActive(bool active) {
  if (activeSelf == active) return;
  activeSelf = active;
  world->ReconcileTree(*this);
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  // Owner, world and destroy mark are set before Register, so the world receives a fully connected
  // component.
  c.owner = this;
  c.world = world;
  if (destroyPending) c.destroyPending = true;
  components.push_back(std::move(component));
  world->Register(c);
  return c;
}

SceneObject& SceneObject::Root() {
  SceneObject* o = this;
  while (o->parent) o = o->parent;
  return *o;
}

SceneObject* SceneObject::Find(std::string_view path) const {
  const SceneObject* at = this;
  // An empty path returns this object itself, and "Arm/" gives the same result as "Arm".
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const SceneObject* next = nullptr;
    for (auto& child : at->children)
      if (child->Name == part) {
        next = child.get();
        break;
      }
    if (!next) return nullptr;
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<SceneObject*>(at);
}

std::string SceneObject::Path() const {
  std::string path = Name;
  // Prepends each ancestor: "Hand", then "Arm/Hand", then "Body/Arm/Hand".
  for (const SceneObject* o = parent; o; o = o->parent) path.insert(0, o->Name + "/");
  return path;
}

// The returned pointer is the sole owner, so dropping it destroys the object. The scene pointer is
// left as it was.
std::unique_ptr<SceneObject> SceneObject::Detach() {
  std::unique_ptr<SceneObject> self;
  if (parent) {
    auto& list = parent->children;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == this; });
    self = std::move(*it);
    list.erase(it);
    parent = nullptr;
  } else if (scene) {
    self = scene->Release(*this);
  }
  return self;
}

void SceneObject::SetSceneRecursive(Scene* s) {
  scene = s;
  for (auto& child : children) child->SetSceneRecursive(s);
}

void SceneObject::SetParent(SceneObject* newParent, bool keepWorldPosition) {
  if (newParent == parent) return;
  // The walk starts at the new parent itself, so parenting an object to itself is refused too; a
  // cycle would make every walk up the parents endless.
  for (SceneObject* p = newParent; p; p = p->parent)
    if (p == this) {
      Log::Error("cannot parent '" + Name + "' under its own descendant '" + newParent->Name + "'");
      return;
    }
  // Read before detaching, because world values are computed through the old parent.
  Vec3 position = transform.Position();
  Quat rotation = transform.Rotation();
  Vec3 scale = transform.LossyScale();
  Scene* targetScene = newParent ? newParent->scene : scene;
  std::unique_ptr<SceneObject> self = Detach();
  if (newParent) {
    parent = newParent;
    newParent->children.push_back(std::move(self));
  } else {
    targetScene->Adopt(std::move(self));
  }
  SetSceneRecursive(targetScene);
  if (keepWorldPosition) {
    transform.SetPosition(position);
    transform.SetRotation(rotation);
    // World scale is a per-axis product, so division recovers the local one: world 6 under a
    // parent of 2 gives 3. On an axis where the parent's scale is 0, the world value is stored
    // unchanged.
    Vec3 parentScale = newParent ? newParent->transform.LossyScale() : Vec3::One();
    auto safeDiv = [](float a, float b) { return b == 0 ? a : a / b; };
    transform.LocalScale = {safeDiv(scale.X, parentScale.X), safeDiv(scale.Y, parentScale.Y),
                            safeDiv(scale.Z, parentScale.Z)};
  }
  // The new ancestors may differ in activity from the old ones.
  world->ReconcileTree(*this);
}

}  // namespace engine
