/*
 * Hands the interface component types to the component registry, and the font type to the asset
 * loader along with the function that reads it. Nothing here finds types by itself, so a new
 * component needs its own line.
 */
#include "engine/ui/UiRegistration.h"

#include "engine/assets/AssetLoader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace engine {

void RegisterUiComponents(ComponentRegistry& registry) {
  registry.Register<RectTransform>();
  registry.Register<Canvas>();
  registry.Register<CanvasScaler>();
  registry.Register<CanvasGroup>();
  registry.Register<Image>();
  registry.Register<RawImage>();
  registry.Register<Text>();
  registry.Register<RectMask>();
  registry.Register<ScrollView>();
  registry.Register<GridLayout>();
  registry.Register<InputField>();
}

void RegisterUiAssets(AssetLoader& loader) {
  // The error string is passed on by reference, so what Font::FromFile writes there reaches the
  // loader.
  loader.RegisterType<Font>(
      [](const std::string& fullPath, std::string& error) { return Font::FromFile(fullPath, error); });
}

}  // namespace engine
