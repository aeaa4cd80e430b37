#pragma once
// One opaque white pixel, shared: what plain particles and lines are drawn with.
#include <memory>

#include "engine/render/Texture.h"

namespace engine {

const std::shared_ptr<Texture>& WhiteTexture();

}  // namespace engine
