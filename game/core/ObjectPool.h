#pragma once
// Copies of a template object kept for reuse: Create makes a pool of a size
// (inactive copies), Spawn hands out an unused copy under a parent, active,
// and makes a new one when every copy is out.
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

class ObjectPool {
 public:
  void Create(engine::SceneObject& prefab, int size);
  engine::SceneObject* Spawn(engine::SceneObject& prefab, engine::SceneObject* parent);
  // The live copies of `prefab`, spawned or not.
  std::vector<engine::SceneObject*> Instances(const engine::SceneObject& prefab) const;

 private:
  struct Copy {
    engine::Ref<engine::SceneObject> Object;
    bool Spawned = false;
  };
  std::unordered_map<const engine::SceneObject*, std::vector<Copy>> pools;
};

}  // namespace game
