#pragma once
// A frame inside the game's own interface that shows one native ad of the
// second ad network: it picks one of the ad's pictures, fits it to its
// background box, shows it, and registers the picture and the ad-choices logo
// with the network so it can count impressions and clicks. Level templates,
// the selectors' native cells and the special-level offer carry one; they
// never fetch ads themselves: GoogleAdsController hands them an ad, or none.
#include <memory>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "game/core/Collaborator.h"

namespace sdk {
class NativeAd;
}

namespace game {

class StageCamera;

class NativeAdsObject : public engine::Component {
  RUBOUT_COMPONENT(NativeAdsObject)

 public:
  enum class Dimension { Width = 0, Height = 1, Both = 2 };

  // How the picture is fitted to the background box.
  Dimension fitBg = Dimension::Both;
  // Upper bound of the fit: x bounds the width in Height mode, y the height in
  // Width mode; 0 or less: no bound.
  engine::Vec2 limitFitSize;
  // When false, the background takes the fitted size after drawing.
  bool keepBgSize = false;
  engine::Ref<engine::Image> bg;
  engine::Ref<engine::RawImage> image;
  engine::Ref<engine::Image> adchoice;
  // Shown when there is no ad; optional.
  engine::Ref<engine::SceneObject> noAdCover;
  // The canvas the frame lives on, drawn with the game camera; optional.
  engine::Ref<engine::Canvas> canvas;
  // Authoring switch: copies the background's size into limitFitSize once.
  bool autoUseBgSize = false;

  void Fields(engine::FieldVisitor& v) override;

  // Draws `nativeAd`, or shows the no-ad state when it is null.
  void Parse(const std::shared_ptr<sdk::NativeAd>& nativeAd);

  // The size a picture of `picture` pixels is fitted to in a box of size `box`.
  static engine::Vec2 FittedSize(Dimension fit, engine::Vec2 box, engine::Vec2 limit, engine::Vec2 picture);

  // Scales the frame's own canvas as the game's canvases are scaled on this screen,
  // so a frame laid out on the stage stays on the same spot of the picture on any
  // shape (the level camera fits the stage the same way).
  void MatchScreen();

  // An ad has been drawn here.
  bool ShowsAd() const { return shownAd != nullptr; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  Collaborator<StageCamera> cameras{*this, "its canvas keeps its own camera"};
  std::shared_ptr<sdk::NativeAd> shownAd;
};

}  // namespace game
