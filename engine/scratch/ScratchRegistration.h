#pragma once
// Hooks the scratch module into the component registry.
namespace engine {

class ComponentRegistry;

// ScratchCard, by that name.
void RegisterScratchComponents(ComponentRegistry& registry);

}  // namespace engine
