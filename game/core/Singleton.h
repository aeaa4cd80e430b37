#pragma once
// The one single-instance base of the game's controllers. Each derived type T
// has its own registration, kept in the world's GameState:
//
//   class CameraController : public Singleton<CameraController> { ... };
//   CameraController* camera = CameraController::Instance();
//
// The first component of a type to be created registers itself; a later one
// (say, in a newly loaded scene) destroys its own scene object, unless the
// registered one is itself on its way out (a level replaced in the running
// scene). Reading Instance with nothing registered registers the first live
// component of the type, so a controller is found even before its own Awake.
// The registration is a weak reference: it reads as empty once the registered
// component is gone, and it is cleared when that component is destroyed.
// Keeping the object across scene loads is not this base's job.
//
// A lower layer reaches a registered controller of a higher one through an
// interface the controller implements (StageLinks.h):
//
//   if (StageFlow* stage = Registered<StageFlow>()) stage->End(true);
//
// A component keeps what it works with as a Collaborator (Collaborator.h),
// which finds it through these and says once when it is missing.
#include <typeindex>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/core/GameState.h"

namespace game {

namespace singleton {

// The registration of `type` in `world`; null when there is none.
engine::Ref<engine::Component>* Find(engine::World& world, std::type_index type);
// The registration of `type` in `world`, made empty when there is none.
engine::Ref<engine::Component>& Slot(engine::World& world, std::type_index type);
// The first registered component for which `is` holds, or null.
engine::Component* FindRegistered(engine::World& world, bool (*is)(engine::Component&));

}  // namespace singleton

// The registered single instance implementing the interface I or, when none
// is registered, the first live component implementing it; null when there is none.
template <class I>
I* Registered() {
  if (!engine::World::HasCurrent()) return nullptr;
  engine::World& world = engine::World::Current();
  engine::Component* found =
      singleton::FindRegistered(world, [](engine::Component& c) { return dynamic_cast<I*>(&c) != nullptr; });
  return found ? dynamic_cast<I*>(found) : world.FindFirstObjectOfType<I>();
}

template <class T>
class Singleton : public engine::Component {
 public:
  // The registered instance, or the first live one found; null when there is none.
  static T* Instance() {
    if (!engine::World::HasCurrent()) return nullptr;
    engine::Ref<engine::Component>& slot = singleton::Slot(engine::World::Current(), typeid(T));
    if (!slot) slot = engine::World::Current().FindFirstObjectOfType<T>();
    return static_cast<T*>(slot.Get());
  }
  static bool HasInstance() {
    if (!engine::World::HasCurrent()) return false;
    const engine::Ref<engine::Component>* slot = singleton::Find(engine::World::Current(), typeid(T));
    return slot && *slot;
  }

  // Clears the registration when this component is the registered one.
  void Destroy() {
    engine::Ref<engine::Component>* slot = singleton::Find(GetSceneObject().GetWorld(), typeid(T));
    if (slot && slot->Get() == this) slot->Reset();
  }

 protected:
  // Derived types that override these call them first.
  void Awake() override {
    engine::Ref<engine::Component>& slot = singleton::Slot(GetSceneObject().GetWorld(), typeid(T));
    if (slot && slot.Get() != this && !slot->IsDestroyed() && !slot->GetSceneObject().IsDestroyed()) {
      engine::Destroy(GetSceneObject());
      return;
    }
    slot = this;
  }
  void OnDestroy() override { Destroy(); }

  // This component is the registered instance (a duplicate never is).
  bool IsRegistered() const {
    const engine::Ref<engine::Component>* slot = singleton::Find(GetSceneObject().GetWorld(), typeid(T));
    return slot && slot->Get() == this;
  }
};

}  // namespace game
