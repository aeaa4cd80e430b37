/*
 * Passes a component's destruction and real changes of its enabled flag to its world, or to nobody
 * without one.
 */
#include "engine/core/Component.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace engine {

Component::~Component() {
  if (world) world->Unregister(*this);
}

Transform& Component::GetTransform() const { return owner->GetTransform(); }

void Component::SetEnabled(bool value) {
  if (enabled == value) return;
  enabled = value;
  if (world) world->Reconcile(*this);
}

}  // namespace engine
