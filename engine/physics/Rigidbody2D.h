#pragma once
// A 2D rigid body over Box2D. The colliders on its object and on children
// without a body of their own are its shapes.
//
//   auto& body = object.AddComponent<Rigidbody2D>();
//   body.SetBodyType(RigidbodyType2D::Kinematic);  // moved only by its transform
//   ...
//   body.SetBodyType(RigidbodyType2D::Dynamic);    // now it falls
//
// A dynamic body is moved by the simulation and writes its pose (position and
// rotation about Z) into its transform after each step; a kinematic body moves
// only by its velocity or its transform; a static one never moves by itself.
// Moving the transform of any body teleports it before the next step.
// A body switched to Kinematic keeps its velocity; set it to zero to halt it.
// Every property may be set at any time; the body keeps them while its object
// is inactive and starts from them again when it comes back.
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/physics/BodyLink.h"

class b2World;

namespace engine {

class Physics2D;

// Stored as these numbers in scene files.
enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };

enum class ForceMode2D { Force, Impulse };

class Rigidbody2D : public Component {
  RUBOUT_COMPONENT(Rigidbody2D)

 public:
  ~Rigidbody2D() override;

  void Fields(FieldVisitor& v) override;

  RigidbodyType2D BodyType() const { return bodyType; }
  void SetBodyType(RigidbodyType2D type);
  // Kilograms. With automatic mass the colliders' densities decide instead.
  float Mass() const;
  void SetMass(float kilograms);
  bool UseAutoMass() const { return useAutoMass; }
  void SetUseAutoMass(bool value);
  float GravityScale() const { return gravityScale; }
  void SetGravityScale(float scale);
  bool FreezeRotation() const { return freezeRotation; }
  void SetFreezeRotation(bool value);
  // A body that is not simulated neither moves nor touches anything.
  bool Simulated() const { return simulated; }
  void SetSimulated(bool value);

  // World units per second.
  Vec2 Velocity() const;
  void SetVelocity(Vec2 velocity);
  // Degrees per second, counter-clockwise.
  float AngularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);
  // The body's pose as the simulation sees it.
  Vec2 Position() const;
  float Rotation() const;  // degrees
  // A force acts over the next step; an impulse changes the velocity at once.
  void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
  // True while the body is in the simulation (enabled, on an active object).
  bool HasBody() const { return link.Body != nullptr; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Physics2D;
  friend class Collider2D;

  void CreateBody(b2World& world);
  // Box2D's mass comes from the shapes; unless automatic, scale it to Mass.
  void RefreshMass();

  RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
  float mass = 1;
  bool useAutoMass = false;
  float gravityScale = 1;
  float linearDrag = 0;
  float angularDrag = 0.05f;
  bool freezeRotation = false;
  bool simulated = true;
  Vec2 velocity;
  float angularVelocity = 0;

  Physics2D* physics = nullptr;
  BodyLink link;
};

}  // namespace engine
