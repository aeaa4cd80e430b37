#pragma once
// Fills object pools on its first frame: for each entry, a pool of Size copies
// of Prefab, all spawned at once under Parent (they stay spawned). One a
// world (Singleton).
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/core/ObjectPool.h"
#include "game/core/Singleton.h"

namespace game {

struct PoolAndInstantiate {
  int Size = 0;
  engine::Ref<engine::SceneObject> Prefab;
  engine::Ref<engine::SceneObject> Parent;
  void Fields(engine::FieldVisitor& v) {
    v.Field("Size", Size);
    v.Field("Prefab", Prefab);
    v.Field("Parent", Parent);
  }
};

class ObjectPoolManager : public Singleton<ObjectPoolManager> {
  RUBOUT_COMPONENT(ObjectPoolManager)

 public:
  std::vector<PoolAndInstantiate> lstPool;
  ObjectPool Pool;

  void Fields(engine::FieldVisitor& v) override;

 protected:
  void Start() override;
};

}  // namespace game
