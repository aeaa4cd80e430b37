#pragma once
// Hooks the 2D physics into the component registry.
namespace engine {

class ComponentRegistry;

// Rigidbody2D, BoxCollider2D, CircleCollider2D and PolygonCollider2D, by those names.
void RegisterPhysicsComponents(ComponentRegistry& registry);

}  // namespace engine
