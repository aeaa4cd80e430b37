/*
 * Makes components from factories stored by name; Create runs the factory on each call and hands
 * ownership of the result to the caller.
 */
#include "engine/assets/ComponentRegistry.h"

#include "engine/core/World.h"

namespace engine {

ComponentRegistry* ComponentRegistry::Find() {
  return World::HasCurrent() ? World::Current().FindSystem<ComponentRegistry>() : nullptr;
}

std::unique_ptr<Component> ComponentRegistry::Create(const std::string& name) const {
  auto found = factories.find(name);
  return found == factories.end() ? nullptr : found->second();
}

std::vector<std::string> ComponentRegistry::Names() const {
  std::vector<std::string> names;
  // The map iterates in key order, which is what sorts the names.
  for (const auto& [name, factory] : factories) names.push_back(name);
  return names;
}

}  // namespace engine
