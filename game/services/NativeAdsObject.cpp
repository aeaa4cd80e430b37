/*
 * Draws a native ad into interface graphics and ties the drawn views to the ad network. Start
 * lends the canvas the level camera and matches its scaling to the game's. Parse handles each ad
 * handed in: it picks a picture, asks FittedSize for its size, resizes the graphics and registers
 * them.
 */
#include "game/services/NativeAdsObject.h"

#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GlobalController.h"
#include "game/core/Singleton.h"
#include "game/core/StageLinks.h"
#include "sdk/ads/SecondNetworkSdk.h"

namespace game {
namespace {

engine::Vec2 RectSize(const engine::Graphic& graphic) {
  const engine::RectTransform* rect = graphic.GetRectTransform();
  if (!rect) return {};
  const engine::Rect r = rect->GetRect();
  return {r.Width, r.Height};
}

// Gives a graphic's rectangle the size `size`, whatever its anchors stretch over.
void SetRectSize(engine::Graphic& graphic, engine::Vec2 size) {
  engine::RectTransform* rect = graphic.GetRectTransform();
  if (!rect) return;
  const engine::Vec2 now = RectSize(graphic);
  // The rectangle grows one for one with SizeDelta, so adding the missing difference works for
  // stretched anchors too: 300 wide with a delta of -20, wanted 250, gives a delta of -70.
  rect->SizeDelta = rect->SizeDelta + (size - now);
}

std::string Pair(engine::Vec2 v) {
  std::ostringstream out;
  out << "(" << v.X << ", " << v.Y << ")";
  return out.str();
}

}  // namespace

void NativeAdsObject::Fields(engine::FieldVisitor& v) {
  v.Field("fitBg", fitBg);
  v.Field("limitFitSize", limitFitSize);
  v.Field("keepBgSize", keepBgSize);
  v.Field("bg", bg);
  v.Field("image", image);
  v.Field("adchoice", adchoice);
  v.Field("noAdCover", noAdCover);
  v.Field("canvas", canvas);
  v.Field("autoUseBgSize", autoUseBgSize);
}

void NativeAdsObject::Awake() {
  if (autoUseBgSize && bg) {
    // Taken before Parse can resize the background, so the limit keeps the authored size.
    limitFitSize = RectSize(*bg);
    autoUseBgSize = false;
  }
}

void NativeAdsObject::Start() {
  const StageCamera* rig = cameras.Get();
  if (canvas && rig && rig->LevelCamera()) canvas->WorldCamera = rig->LevelCamera();
  MatchScreen();
}

void NativeAdsObject::MatchScreen() {
  if (!canvas) return;
  if (auto* scaler = canvas->GetSceneObject().GetComponent<engine::CanvasScaler>())
    scaler->MatchWidthOrHeight = GlobalController::CanvasMatch();
}

// Keeps the picture's aspect ratio r in each mode. With a 400 x 300 box and r = 2, Width gives 400
// x 200, or 300 x 150 under a height limit of 150. Height gives 600 x 300, or 500 x 250 under a
// width limit of 500. Both gives 400 x 200, the largest size inside the box, and ignores the
// limit.
engine::Vec2 NativeAdsObject::FittedSize(Dimension fit, engine::Vec2 box, engine::Vec2 limit, engine::Vec2 picture) {
  const float r = picture.X / picture.Y;
  const float W = box.X, H = box.Y;
  switch (fit) {
    case Dimension::Width:
      if (limit.Y > 0 && W / r > limit.Y) return {r * limit.Y, limit.Y};
      return {W, W / r};
    case Dimension::Height:
      if (limit.X > 0 && r * H > limit.X) return {limit.X, limit.X / r};
      return {r * H, H};
    case Dimension::Both:
      if (r > W / H) return {W, W / r};
      return {r * H, H};
  }
  return picture;
}

void NativeAdsObject::Parse(const std::shared_ptr<sdk::NativeAd>& nativeAd) {
  if (noAdCover) {
    noAdCover->SetActive(!nativeAd);
    if (!nativeAd) return;
  }
  if (!nativeAd) return;
  const std::vector<std::shared_ptr<engine::Texture>> textures = nativeAd->GetImageTextures();
  for (size_t i = 0; i < textures.size(); ++i)
    engine::Log::Info("Image " + std::to_string(i) + ": " + std::to_string(textures[i]->Width()) + " : " +
                      std::to_string(textures[i]->Height()));
  // With nothing to draw, the whole frame is hidden; a canvas switched off here comes back with
  // the next drawable ad.
  if (textures.empty() || !image) {
    (canvas ? canvas->GetSceneObject() : GetSceneObject()).SetActive(false);
    return;
  }
  if (canvas) canvas->GetSceneObject().SetActive(true);

  const std::shared_ptr<engine::Texture>& texture =
      textures[static_cast<size_t>(engine::World::Current().GetRandom().Range(0, static_cast<int>(textures.size())))];
  const engine::Vec2 picture{static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
  const engine::Vec2 box = bg ? RectSize(*bg) : RectSize(*image);
  const engine::Vec2 fitted = FittedSize(fitBg, box, limitFitSize, picture);
  std::ostringstream ratio;
  ratio << picture.X / picture.Y;
  engine::Log::Info("ratio: " + ratio.str());
  engine::Log::Info("in-game image size: " + Pair(fitted));

  image->Texture.Asset = texture;
  // The picture is 20 units smaller each way than the fitted size, so 400 x 200 is drawn as 380 x
  // 180 and a background of the fitted size shows around it.
  SetRectSize(*image, {fitted.X - 20, fitted.Y - 20});
  if (!keepBgSize && bg) SetRectSize(*bg, fitted);
  // Holding the pointer keeps the ad alive while it is on display. A failed registration below is
  // only logged.
  shownAd = nativeAd;

  if (!nativeAd->RegisterImageGameObjects({&image->GetSceneObject()}))
    engine::Log::Info("Failed to register the native ad's image view");
  if (adchoice && !nativeAd->RegisterAdChoicesLogoGameObject(adchoice->GetSceneObject()))
    engine::Log::Info("Failed to register the native ad's ad choices view");
}

}  // namespace game
