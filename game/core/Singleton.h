#pragma once
// The single-instance base of most controllers. Each derived type T has its own
// registration:
//
//   class CameraController : public Singleton<CameraController> { ... };
//   CameraController* camera = CameraController::Instance();
//
// The first component of a type to be created registers itself; a later one
// (say, in a newly loaded scene) destroys its own scene object. Reading
// Instance with nothing registered registers the first live component of the
// type, so a controller is found even before its own Awake. The registration is
// a weak reference: it reads as empty once the registered component is gone.
// Keeping the object across scene loads is not this base's job.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace game {

template <class T>
class Singleton : public engine::Component {
 public:
  // The registered instance, or the first live one found; null when there is none.
  static T* Instance() {
    if (!mInstance && engine::World::HasCurrent()) mInstance = engine::World::Current().FindFirstObjectOfType<T>();
    return mInstance.Get();
  }
  static bool HasInstance() { return static_cast<bool>(mInstance); }

  // Clears the registration when this component is the registered one.
  void Destroy() {
    if (mInstance.Get() == this) mInstance.Reset();
  }

 protected:
  // Derived types that override these call them first.
  void Awake() override {
    if (mInstance && mInstance.Get() != this) {
      engine::Destroy(GetSceneObject());
      return;
    }
    mInstance = static_cast<T*>(this);
  }
  void OnDestroy() override { Destroy(); }

  static inline engine::Ref<T> mInstance;
};

}  // namespace game
