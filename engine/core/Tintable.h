#pragma once
// Anything drawn with a colour (sprites, images, text, skeletons) exposes it
// here, so colour and alpha tweens work on every kind alike.
#include "engine/core/Math.h"

namespace engine {

class Tintable {
 public:
  virtual ~Tintable() = default;
  virtual Color GetColor() const = 0;
  virtual void SetColor(Color color) = 0;
};

}  // namespace engine
