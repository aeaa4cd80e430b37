#pragma once
// Registers the visual helpers that work with the camera rig: the follow
// component, the billboards and the pointer follow.
#include "engine/assets/ComponentRegistry.h"

namespace game {

void RegisterCameraHelperComponents(engine::ComponentRegistry& registry);
// Registers the stencil skin painter, its cursor and skins, and the painting levels' flow.
void RegisterPainterComponents(engine::ComponentRegistry& registry);

}  // namespace game
