/*
 * Holds a body's authored settings and mirrors them to a Box2D body while one exists. Setters
 * store the value first and then pass it on if there is a body, so they work at any time. Enabling
 * goes through Physics2D::AddBody, which calls back CreateBody to build from the stored fields;
 * disabling saves the velocities before the body is removed. A non-null link.Body implies a
 * non-null physics, which the setters that deliver contacts rely on.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

#include "engine/core/SceneObject.h"
#include "engine/physics/Physics2D.h"

namespace engine {
namespace {

b2BodyType ToBox2D(RigidbodyType2D type) {
  switch (type) {
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
    // Dynamic, and any value outside the enum.
    default: return b2_dynamicBody;
  }
}

}  // namespace

Rigidbody2D::~Rigidbody2D() {
  if (physics) physics->RemoveBody(*this, false);
}

void Rigidbody2D::Fields(FieldVisitor& v) {
  Component::Fields(v);
  v.Field("bodyType", bodyType);
  v.Field("mass", mass);
  v.Field("useAutoMass", useAutoMass);
  v.Field("gravityScale", gravityScale);
  v.Field("linearDrag", linearDrag);
  v.Field("angularDrag", angularDrag);
  v.Field("freezeRotation", freezeRotation);
  v.Field("simulated", simulated);
}

void Rigidbody2D::OnEnable() {
  physics = &Physics2D::Of(GetSceneObject().GetWorld());
  physics->AddBody(*this);
}

void Rigidbody2D::OnDisable() {
  if (!physics) return;
  // The simulation changes the velocities on the Box2D body, not in these fields, so they are
  // copied while that body still exists.
  velocity = Velocity();
  angularVelocity = AngularVelocity();
  physics->RemoveBody(*this);
}

void Rigidbody2D::CreateBody(b2World& world) {
  b2BodyDef definition;
  definition.type = ToBox2D(bodyType);
  definition.linearVelocity.Set(velocity.X, velocity.Y);
  // The fields are in degrees, Box2D in radians.
  definition.angularVelocity = freezeRotation ? 0 : angularVelocity * DegToRad;
  definition.linearDamping = linearDrag;
  definition.angularDamping = angularDrag;
  definition.fixedRotation = freezeRotation;
  definition.gravityScale = gravityScale;
  definition.enabled = simulated;
  definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
  link.Create(world, definition, GetTransform());
}

void Rigidbody2D::RefreshMass() {
  b2Body* body = link.Body;
  if (!body || body->GetType() != b2_dynamicBody) return;
  // Starts again from the shapes' own mass, so repeated calls do not scale an already scaled
  // result.
  body->ResetMassData();
  // An authored mass of zero, below zero or NaN leaves the shapes' mass in place.
  if (useAutoMass || !(mass > 0)) return;
  b2MassData data;
  body->GetMassData(&data);
  // Keep the shapes' centre and spread, scaled to the authored mass.
  float centreTerm = b2Dot(data.center, data.center);
  // Box2D gives the inertia about the body's origin, so the part due to the centre's offset is
  // taken off, the rest scaled, and the offset part added back for the new mass. With mass 2,
  // centre (1, 0) and inertia 5, the spin is 3; an authored mass of 4 doubles it to 6 and adds 4,
  // giving 10.
  float spin = data.I - data.mass * centreTerm;
  float ratio = data.mass > 0 ? mass / data.mass : 0;
  data.I = spin * ratio + mass * centreTerm;
  data.mass = mass;
  body->SetMassData(&data);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  bodyType = type;
  if (!link.Body) return;
  link.Body->SetType(ToBox2D(type));
  // Changing the type makes Box2D recompute the mass from the shapes, so the authored one is put
  // back.
  RefreshMass();
  physics->DeliverPending();  // contacts a type change ends
}

float Rigidbody2D::Mass() const {
  // Without a body there are no shapes to weigh, so the authored mass is returned even in
  // automatic mode.
  if (useAutoMass && link.Body) return link.Body->GetMass();
  return mass;
}

void Rigidbody2D::SetMass(float kilograms) {
  mass = kilograms;
  RefreshMass();
}

void Rigidbody2D::SetUseAutoMass(bool value) {
  useAutoMass = value;
  RefreshMass();
}

void Rigidbody2D::SetGravityScale(float scale) {
  gravityScale = scale;
  if (link.Body) link.Body->SetGravityScale(scale);
}

void Rigidbody2D::SetFreezeRotation(bool value) {
  freezeRotation = value;
  if (value) angularVelocity = 0;
  if (link.Body) link.Body->SetFixedRotation(value);
}

void Rigidbody2D::SetSimulated(bool value) {
  simulated = value;
  if (!link.Body) return;
  // The Box2D body stays, merely disabled: HasBody remains true and colliders stay attached to it.
  link.Body->SetEnabled(value);
  physics->DeliverPending();  // contacts leaving the simulation ends
}

Vec2 Rigidbody2D::Velocity() const {
  if (!link.Body) return velocity;
  b2Vec2 v = link.Body->GetLinearVelocity();
  return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vec2 value) {
  velocity = value;
  if (link.Body) link.Body->SetLinearVelocity({value.X, value.Y});
}

float Rigidbody2D::AngularVelocity() const {
  return link.Body ? link.Body->GetAngularVelocity() * RadToDeg : angularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  // Box2D would still turn a fixed-rotation body that was given a spin.
  angularVelocity = freezeRotation ? 0 : degreesPerSecond;
  if (link.Body) link.Body->SetAngularVelocity(angularVelocity * DegToRad);
}

Vec2 Rigidbody2D::Position() const {
  if (!link.Body) return GetTransform().Position().XY();
  b2Vec2 p = link.Body->GetPosition();
  return {p.x, p.y};
}

float Rigidbody2D::Rotation() const {
  return link.Body ? link.Body->GetAngle() * RadToDeg : GetTransform().EulerAngles().Z;
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
  // Without a body the force is dropped, not kept for later.
  if (!link.Body) return;
  b2Vec2 f(force.X, force.Y);
  // The true wakes a sleeping body, which would otherwise ignore the push.
  if (mode == ForceMode2D::Impulse) link.Body->ApplyLinearImpulseToCenter(f, true);
  else link.Body->ApplyForceToCenter(f, true);
}

}  // namespace engine
