#pragma once
// Registration of the stage layer's helpers.
#include "engine/assets/ComponentRegistry.h"

namespace game {

// The visual helpers that work with the camera rig: the follow component, the
// billboards and the pointer follow.
void RegisterCameraHelperComponents(engine::ComponentRegistry& registry);
// Registers the stencil skin painter, its cursor and skins, and the painting levels' flow.
void RegisterPainterComponents(engine::ComponentRegistry& registry);

}  // namespace game
