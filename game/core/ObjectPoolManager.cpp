/*
 * Creates each entry's pool before spawning from it, so the Size spawns use up the copies just
 * made; entries without a Prefab are skipped.
 */
#include "game/core/ObjectPoolManager.h"

namespace game {

void ObjectPoolManager::Fields(engine::FieldVisitor& v) {
  Component::Fields(v);
  v.Field("lstPool", lstPool);
}

void ObjectPoolManager::Start() {
  for (const PoolAndInstantiate& entry : lstPool) {
    if (!entry.Prefab) continue;
    Pool.Create(*entry.Prefab, entry.Size);
    for (int i = 0; i < entry.Size; ++i) Pool.Spawn(*entry.Prefab, entry.Parent.Get());
  }
}

}  // namespace game
