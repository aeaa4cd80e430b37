#pragma once
// The shape of a 2D body. A collider joins the Rigidbody2D on its object, or
// the nearest one above it; with none it is a static body of its own that
// follows its object. It takes its object's scale (the lossy scale, with any
// turn from the body's object), so a sprite scaled to nothing stops touching.
//
// A trigger (IsTrigger) pushes nothing and reports overlaps through
// TriggerHandler2D; any other collider reports touches through
// CollisionHandler2D (engine/physics/Collision2D.h).
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/physics/BodyLink.h"
#include "engine/physics/ShapeBuilder.h"

class b2Fixture;

namespace engine {

class Physics2D;
class Rigidbody2D;

class Collider2D : public Component {
 public:
  ~Collider2D() override;

  void Fields(FieldVisitor& v) override;

  bool IsTrigger() const { return isTrigger; }
  void SetIsTrigger(bool value);
  // Counts towards a body's mass only when the body uses automatic mass.
  float Density() const { return density; }
  void SetDensity(float value);
  // The shape's centre in the object's own space.
  Vec2 Offset() const { return offset; }
  void SetOffset(Vec2 value);

  // The body this collider is part of; null when it is a static body of its own.
  Rigidbody2D* AttachedRigidbody() const { return attached; }
  // True when the world point lies inside the collider.
  bool OverlapPoint(Vec2 world) const;
  // True while it is in the simulation with at least one shape.
  bool HasShapes() const { return !fixtures.empty(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

  // Adds the collider's shapes in its object's own space; false (with `error`
  // naming the field) when the authored shape cannot be built.
  virtual bool AddShapes(ShapeBuilder& builder, std::string& error) const = 0;
  // Builds the shapes again; called when a shape field changes.
  void Rebuild();

 private:
  friend class Physics2D;

  void SetMaterial();

  bool isTrigger = false;
  float friction = 0.4f;
  float bounciness = 0;  // restitution: 0 stops dead, 1 bounces back as fast as it came
  float density = 1;
  Vec2 offset;

  Physics2D* physics = nullptr;
  Rigidbody2D* attached = nullptr;
  BodyLink own;       // the static body when there is no Rigidbody2D
  Affine2 placement;  // object space to body space, when last built
  std::vector<b2Fixture*> fixtures;
};

}  // namespace engine
