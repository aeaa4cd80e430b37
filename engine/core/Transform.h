#pragma once
// Position, rotation (Euler degrees) and scale of a scene object relative to its parent.
#include "engine/core/Math.h"

namespace engine {

class SceneObject;

class Transform {
 public:
  explicit Transform(SceneObject& owner) : owner(&owner) {}

  Vec3 LocalPosition;
  Vec3 LocalEulerAngles;  // degrees, kept as authored (370 stays 370)
  Vec3 LocalScale = Vec3::One();

  SceneObject& Owner() const { return *owner; }
  Transform* Parent() const;

  Quat LocalRotation() const { return Quat::FromEuler(LocalEulerAngles); }
  void SetLocalRotation(Quat q) { LocalEulerAngles = q.ToEuler(); }

  // World space.
  Vec3 Position() const;
  void SetPosition(Vec3 world);
  Quat Rotation() const;
  void SetRotation(Quat world);
  Vec3 EulerAngles() const { return Rotation().ToEuler(); }
  void SetEulerAngles(Vec3 degrees) { SetRotation(Quat::FromEuler(degrees)); }
  Vec3 LossyScale() const;

  Mat4 LocalMatrix() const { return Mat4::TRS(LocalPosition, LocalRotation(), LocalScale); }
  Mat4 LocalToWorld() const { return World(); }
  Mat4 WorldToLocal() const { return WorldInverse(); }
  Vec3 TransformPoint(Vec3 local) const { return World().MultiplyPoint(local); }
  Vec3 InverseTransformPoint(Vec3 world) const { return WorldInverse().MultiplyPoint(world); }
  // The local-to-world matrix, kept until this transform's fields or a
  // parent's change: drawing and tweens read it every frame for every sprite.
  const Mat4& World() const;
  const Mat4& WorldInverse() const;

 private:
  // The fields (and the parent's matrix) as they were when the matrices were
  // last made. The fields are written directly by everyone, so a read compares
  // them instead of being told.
  struct MatrixCache {
    bool Valid = false;
    bool InverseValid = false;
    Vec3 Position, Euler, Scale;
    const Transform* Parent = nullptr;
    Mat4 ParentWorld;
    Mat4 World, WorldInverse;
  };

  SceneObject* owner;
  mutable MatrixCache cache;
};

}  // namespace engine
