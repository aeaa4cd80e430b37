#pragma once
// Components carry behaviour. Their lifecycle, in the order the world calls it:
//
//   Awake       once, when the component exists on an object that is active in
//               the hierarchy (at once, or when the object is first activated)
//   OnEnable    after Awake, and each time it becomes enabled and active again
//   Start       once, before its first Update
//   FixedUpdate every fixed step, before Update
//   Update      every frame, components in creation order
//   LateUpdate  every frame, after timed sequences and tweens
//   OnDisable   when disabled, deactivated or about to be destroyed
//   OnDestroy   at the end of the frame in which it was destroyed (only if awoken)
//
// Components of one object built together (a scene or a template copy) are all
// created first and then awoken in creation order, so Awake can find siblings.
#include <string>

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace engine {

class SceneObject;
class Transform;
class World;

class Component : public Object {
 public:
  ~Component() override;

  SceneObject& GetSceneObject() const { return *owner; }
  Transform& GetTransform() const;

  bool Enabled() const { return enabled; }
  void SetEnabled(bool value);
  // Enabled, awake and on an object active in the hierarchy.
  bool IsActiveAndEnabled() const { return enableDelivered; }
  bool IsDestroyed() const { return destroyPending; }

  // The registered type name (set by the component registry); "Component" otherwise.
  virtual const char* TypeName() const { return "Component"; }
  // The authored fields, in declaration order; derived types call their base first.
  virtual void Fields(FieldVisitor&) {}

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class World;
  friend class SceneObject;
  SceneObject* owner = nullptr;
  World* world = nullptr;
  size_t listIndex = 0;  // position in the world's creation-ordered list
  bool enabled = true;
  bool awoken = false;
  bool enableDelivered = false;
  bool started = false;
  bool destroyPending = false;
  bool constructing = false;  // created inside a construction scope, not yet awoken
};

}  // namespace engine
