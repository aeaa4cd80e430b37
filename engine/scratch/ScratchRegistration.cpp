/*
 * Registers ScratchCard as a component type with the registry the caller passes in.
 */
#include "engine/scratch/ScratchRegistration.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scratch/ScratchCard.h"

namespace engine {

void RegisterScratchComponents(ComponentRegistry& registry) { registry.Register<ScratchCard>(); }

}  // namespace engine
