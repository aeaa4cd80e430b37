#pragma once
// A scene object: a named node of the scene tree with a transform and components.
// Its parent (or its scene, for a root) owns it; it owns its components.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

class SceneObject : public Object {
 public:
  SceneObject(World& world, std::string name);
  ~SceneObject() override;

  std::string Name;
  std::string Tag = "Untagged";

  Transform& GetTransform() { return transform; }
  const Transform& GetTransform() const { return transform; }
  Scene* GetScene() const { return scene; }
  World& GetWorld() const { return *world; }

  bool ActiveSelf() const { return activeSelf; }
  bool ActiveInHierarchy() const;
  void SetActive(bool active);
  bool IsDestroyed() const { return destroyPending; }

  // Hierarchy. SetParent(nullptr) makes the object a root of its scene.
  SceneObject* Parent() const { return parent; }
  size_t ChildCount() const { return children.size(); }
  SceneObject* Child(size_t index) const { return children[index].get(); }
  void SetParent(SceneObject* newParent, bool keepWorldPosition = true);
  // A descendant by a path of names, "Arm/Hand"; null when there is none.
  SceneObject* Find(std::string_view path) const;
  // Names from the scene root down to this object, joined by '/'.
  std::string Path() const;
  SceneObject& Root();

  // Components.
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    Attach(std::move(owned));
    return ref;
  }
  // Adds an already made component (the template loader's way in).
  Component& Attach(std::unique_ptr<Component> component);
  size_t ComponentCount() const { return components.size(); }
  Component& GetComponentAt(size_t index) const { return *components[index]; }

  template <class T>
  T* GetComponent() const {
    for (auto& c : components)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) out.push_back(t);
    return out;
  }
  // Depth first, this object first; inactive objects only when asked for.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (auto& child : children)
      if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const SceneObject* o = this; o; o = o->parent)
      if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
  }

 private:
  friend class World;
  friend class Scene;
  friend class SceneManager;

  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (auto& child : children) child->CollectInChildren(out, includeInactive);
  }
  std::unique_ptr<SceneObject> Detach();
  void SetSceneRecursive(Scene* s);

  World* world;
  Scene* scene = nullptr;
  SceneObject* parent = nullptr;
  Transform transform;
  bool activeSelf = true;
  bool destroyPending = false;
  std::vector<std::unique_ptr<SceneObject>> children;
  std::vector<std::unique_ptr<Component>> components;
};

}  // namespace engine
