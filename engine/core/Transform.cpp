#include "engine/core/Transform.h"

#include "engine/core/SceneObject.h"

namespace engine {

Transform* Transform::Parent() const {
  SceneObject* p = owner->Parent();
  return p ? &p->GetTransform() : nullptr;
}

Mat4 Transform::LocalToWorld() const {
  Transform* p = Parent();
  return p ? p->LocalToWorld() * LocalMatrix() : LocalMatrix();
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
  SetLocalRotation(p ? p->Rotation().Inverse() * world : world);
}

Vec3 Transform::LossyScale() const {
  Transform* p = Parent();
  return p ? engine::Scale(p->LossyScale(), LocalScale) : LocalScale;
}

}  // namespace engine
