/*
 * Tells the asset loader how to build particle effects and animator controllers from their files,
 * and adds the effect components to the registry. Each load function reads the text, parses it
 * into a new object and returns null with the error filled in when a step fails. A particle effect
 * also loads its sprites through the same loader, which the functions hold by reference and which
 * must therefore outlive them.
 */
#include "engine/fx/FxRegistration.h"

#include "engine/assets/AssetLoader.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Template.h"
#include "engine/fx/Animator.h"
#include "engine/fx/AnimatorController.h"
#include "engine/fx/LineRenderer.h"
#include "engine/fx/ParticleEffect.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/UIParticles.h"

namespace engine {

void RegisterFxAssets(AssetLoader& loader) {
  loader.RegisterType<ParticleEffect>(
      [&loader](const std::string& fullPath, std::string& error) -> std::shared_ptr<ParticleEffect> {
        auto effect = std::make_shared<ParticleEffect>();
        const std::string label = loader.Label(fullPath);
        std::string text;
        // The order matters: parsing runs only once the text has been read, and whichever step
        // fails leaves its own message in the error.
        if (!ReadTextFile(fullPath, text, error) || !ParseParticleEffect(text, label, *effect, error)) return nullptr;
        // One sprite that fails to load fails the whole effect. The message carries its index, as
        // in "sprites[2]: " for the third path.
        for (size_t i = 0; i < effect->SpritePaths.size(); ++i) {
          std::string spriteError;
          std::shared_ptr<Sprite> sprite = loader.Load<Sprite>(effect->SpritePaths[i], &spriteError);
          if (!sprite) {
            error = label + ": sprites[" + std::to_string(i) + "]: " + spriteError;
            return nullptr;
          }
          // Pushed in path order, so Sprites[i] belongs to SpritePaths[i].
          effect->Sprites.push_back(std::move(sprite));
        }
        return effect;
      });
  loader.SetDefaultExtension<ParticleEffect>(".json");

  loader.RegisterType<AnimatorController>(
      [&loader](const std::string& fullPath, std::string& error) -> std::shared_ptr<AnimatorController> {
        auto controller = std::make_shared<AnimatorController>();
        std::string text;
        if (!ReadTextFile(fullPath, text, error) ||
            !ParseAnimatorController(text, loader.Label(fullPath), *controller, error))
          return nullptr;
        return controller;
      });
  loader.SetDefaultExtension<AnimatorController>(".json");
}

void RegisterFxComponents(ComponentRegistry& registry) {
  registry.Register<ParticleSystem>();
  registry.Register<Animator>();
  registry.Register<LineRenderer>();
  registry.Register<UIParticles>();
}

}  // namespace engine
