#pragma once
// Random background colours. GradientBackground picks one of its camera and
// skyline colour pairs; PlaneBackground one of its sprite and plane colour
// pairs. Each picks on its first frame (PlaneBackground only when autoStart)
// and again on every ChangeColor; each type has one a world (Singleton).
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Singleton.h"

namespace game {

struct ColorPair {
  engine::Color CameraColor = engine::Color::White();
  engine::Color SkylineColor = engine::Color::White();
  void Fields(engine::FieldVisitor& v) {
    v.Field("CameraColor", CameraColor);
    v.Field("SkylineColor", SkylineColor);
  }
};

class GradientBackground : public Singleton<GradientBackground> {
  RUBOUT_COMPONENT(GradientBackground)

 public:
  std::vector<ColorPair> colorPairs;
  engine::Ref<engine::Camera> bgCamera;
  engine::Ref<engine::SpriteRenderer> skyline;

  void Fields(engine::FieldVisitor& v) override;
  void ChangeColor();

 protected:
  void Start() override;
};

struct BackgroundColorSpritePair {
  engine::AssetRef<engine::Sprite> Sprite;
  engine::Color PlaneColor = engine::Color::White();
  void Fields(engine::FieldVisitor& v) {
    v.Field("Sprite", Sprite);
    v.Field("PlaneColor", PlaneColor);
  }
};

class PlaneBackground : public Singleton<PlaneBackground> {
  RUBOUT_COMPONENT(PlaneBackground)

 public:
  std::vector<BackgroundColorSpritePair> colorSpritePairs;
  // The plane's tint stands for its material's "_Color": any tintable renderer.
  engine::Ref<engine::SpriteRenderer> planeMesh;
  engine::Ref<engine::SpriteRenderer> background;
  bool autoStart = false;

  void Fields(engine::FieldVisitor& v) override;
  void ChangeColor();

 protected:
  void Start() override;
};

}  // namespace game
