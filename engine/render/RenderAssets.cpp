/*
 * Ties the texture and sprite loading functions to their asset types and adds the camera and
 * sprite renderer to the component registry; both functions only fill the object passed in.
 */
#include "engine/render/RenderAssets.h"

#include "engine/assets/AssetLoader.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteFile.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

namespace engine {

void RegisterRenderAssets(AssetLoader& loader) {
  loader.RegisterType<Texture>(&Texture::LoadPng);
  loader.RegisterType<Sprite>(&LoadSpriteFile);
}

void RegisterRenderComponents(ComponentRegistry& registry) {
  registry.Register<Camera>();
  registry.Register<SpriteRenderer>();
}

}  // namespace engine
