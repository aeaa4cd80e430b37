#include "engine/core/Transform.h"

#include <cstring>

#include "engine/core/SceneObject.h"

namespace engine {

Transform* Transform::Parent() const {
  SceneObject* p = owner->Parent();
  return p ? &p->GetTransform() : nullptr;
}

const Mat4& Transform::World() const {
  const Transform* p = Parent();
  const Mat4* parentWorld = p ? &p->World() : nullptr;
  MatrixCache& c = cache;
  // Bit for bit, as a cache key: a matrix whose bits are unchanged gives the same world matrix
  // (a -0 for a 0 only costs a recompute, and a NaN that stays keeps the cache).
  const bool sameParent =
      c.Parent == p &&
      // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison): bitwise equality is the cache's test, see above
      (!p || std::memcmp(c.ParentWorld.M, parentWorld->M, sizeof c.ParentWorld.M) == 0);
  if (c.Valid && sameParent && c.Position == LocalPosition && c.Euler == LocalEulerAngles && c.Scale == LocalScale)
    return c.World;
  c.Position = LocalPosition;
  c.Euler = LocalEulerAngles;
  c.Scale = LocalScale;
  c.Parent = p;
  if (p) c.ParentWorld = *parentWorld;
  c.World = p ? *parentWorld * LocalMatrix() : LocalMatrix();
  c.Valid = true;
  c.InverseValid = false;
  return c.World;
}

const Mat4& Transform::WorldInverse() const {
  // This call must precede the InverseValid check, since it clears that flag when the matrix has
  // changed.
  const Mat4& world = World();
  if (!cache.InverseValid) {
    cache.WorldInverse = world.Inverse();
    cache.InverseValid = true;
  }
  return cache.WorldInverse;
}

Vec3 Transform::Position() const {
  Transform* p = Parent();
  return p ? p->TransformPoint(LocalPosition) : LocalPosition;
}

void Transform::SetPosition(Vec3 world) {
  Transform* p = Parent();
  LocalPosition = p ? p->InverseTransformPoint(world) : world;
}

Quat Transform::Rotation() const {
  Transform* p = Parent();
  return p ? p->Rotation() * LocalRotation() : LocalRotation();
}

void Transform::SetRotation(Quat world) {
  Transform* p = Parent();
  // Rotation() is parent times local, so the parent's inverse goes on the left to cancel it.
  SetLocalRotation(p ? p->Rotation().Inverse() * world : world);
}

Vec3 Transform::LossyScale() const {
  Transform* p = Parent();
  return p ? engine::Scale(p->LossyScale(), LocalScale) : LocalScale;
}

}  // namespace engine
