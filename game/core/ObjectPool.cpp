/*
 * Keeps one list of copies per template, keyed by the template's address. Spawn marks a copy as
 * taken, and nothing here clears that mark, so a copy is handed out once.
 */
#include "game/core/ObjectPool.h"

#include <algorithm>

#include "engine/assets/Instantiate.h"

namespace game {

namespace {

engine::SceneObject& MakeCopy(engine::SceneObject& prefab) {
  engine::SceneObject& copy = engine::Instantiate(prefab, prefab.Parent());
  copy.SetActive(false);
  return copy;
}

}  // namespace

void ObjectPool::Create(engine::SceneObject& prefab, int size) {
  std::vector<Copy>& pool = pools[&prefab];
  // Only tops the pool up: size 5 on a pool of 3 adds 2, and a smaller size removes none.
  for (int i = static_cast<int>(pool.size()); i < size; ++i) pool.push_back({&MakeCopy(prefab), false});
}

engine::SceneObject* ObjectPool::Spawn(engine::SceneObject& prefab, engine::SceneObject* parent) {
  std::vector<Copy>& pool = pools[&prefab];
  // Entries whose object is gone must go first, or the search could pick one and dereference null.
  std::erase_if(pool, [](const Copy& c) { return !c.Object; });
  auto free = std::find_if(pool.begin(), pool.end(), [](const Copy& c) { return !c.Spawned; });
  if (free == pool.end()) {
    pool.push_back({&MakeCopy(prefab), false});
    // push_back may reallocate the vector, so the iterator is taken afresh.
    free = pool.end() - 1;
  }
  engine::SceneObject* object = free->Object.Get();
  free->Spawned = true;
  object->SetParent(parent, false);
  object->SetActive(true);
  return object;
}

std::vector<engine::SceneObject*> ObjectPool::Instances(const engine::SceneObject& prefab) const {
  std::vector<engine::SceneObject*> out;
  const auto found = pools.find(&prefab);
  if (found == pools.end()) return out;
  for (const Copy& c : found->second)
    if (c.Object) out.push_back(c.Object.Get());
  return out;
}

}  // namespace game
