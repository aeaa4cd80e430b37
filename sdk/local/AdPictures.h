#pragma once
// The made-up products the local ad networks advertise: a name, a line of
// copy and a picture (content/sprites/ads/product_<n>.png, drawn by artgen).
// A picture that cannot be loaded is replaced by a plain coloured card, so an
// ad always has something to show.
#include <array>
#include <map>
#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace sdk {

struct AdProduct {
  const char* Name;
  const char* Copy;
};

class AdPictures {
 public:
  static constexpr int Count = 6;
  static const AdProduct& Product(int index);
  static std::string PicturePath(int index);

  std::shared_ptr<engine::Texture> Texture(int index);
  std::shared_ptr<engine::Sprite> Sprite(int index);
  // The picture filling exactly width x height pixels (a native ad's image).
  std::shared_ptr<engine::Texture> Scaled(int index, int width, int height);
  // A sprite of one of the ad screen's own pieces ("close", "badge"), or null.
  std::shared_ptr<engine::Sprite> Piece(const std::string& name);

 private:
  std::map<int, std::shared_ptr<engine::Texture>> textures;
  std::map<int, std::shared_ptr<engine::Sprite>> sprites;
  std::map<std::string, std::shared_ptr<engine::Sprite>> pieces;
};

// The centre of `source` cut to the shape of width x height and scaled to it
// (bilinear); sizes are kept between 1 and 2048.
std::shared_ptr<engine::Texture> Resample(const engine::Texture& source, int width, int height);

}  // namespace sdk
