/*
 * Draws the local networks' ads over the game and runs the one full-screen ad that can be up at a
 * time. The scene objects are built on first use and then reused: a show fills in texts and
 * picture, lays them out for the screen and captures the input. From then on Step drives it,
 * reading the pointer in the Input phase and counting time in the Tasks phase, until a tap or the
 * end of the show closes it. The state of the running show lives in current, and the callbacks it
 * carries report reward, click and closing. Banner and MREC are passive views that are redrawn
 * from the AdView handed in.
 */
#include "sdk/local/AdScreen.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace sdk {
namespace {

using engine::Color;
using engine::Rect;

// Takes channels from 0 to 255 and gives an opaque colour.
Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }

// The RectTransform is added here because Place uses it without checking for one.
engine::SceneObject& Child(engine::SceneObject& parent, const std::string& name) {
  engine::SceneObject& object = parent.GetScene()->CreateObject(name, &parent);
  object.AddComponent<engine::RectTransform>();
  return object;
}

// Lays `object` out at a rectangle of screen pixels measured from the top-left corner.
void Place(engine::SceneObject& object, Rect topLeft) {
  auto* rect = object.GetComponent<engine::RectTransform>();
  // Anchors and pivot all sit at the parent's top-left corner, where y grows upwards, so a
  // distance down is negated: a top of 120 becomes -120. For a child of a banner or MREC the
  // rectangle is therefore relative to that view.
  rect->AnchorMin = rect->AnchorMax = rect->Pivot = {0, 1};
  rect->AnchoredPosition = {topLeft.X, -topLeft.Y};
  rect->SizeDelta = {topLeft.Width, topLeft.Height};
}

engine::Image& AddImage(engine::SceneObject& object, Color color, bool catchesPointer = false) {
  auto& image = object.AddComponent<engine::Image>();
  image.SetColor(color);
  image.RaycastTarget = catchesPointer;
  return image;
}

// Size and font size are left to the layout code, as they depend on the screen.
engine::Text& AddText(engine::SceneObject& object, Color color, engine::TextAlignment alignment) {
  auto& text = object.AddComponent<engine::Text>();
  text.SetColor(color);
  text.Alignment = alignment;
  text.RaycastTarget = false;
  return text;
}

// A rectangle of screen pixels from the top left, seen with the origin at the bottom left.
Rect FromBottomLeft(Rect topLeft) {
  // On a 1920 pixel high screen a box 96 high, 400 from the top, starts at 1920 - 400 - 96 = 1424
  // from the bottom.
  return {topLeft.X, static_cast<float>(engine::Screen::Height()) - topLeft.Y - topLeft.Height, topLeft.Width,
          topLeft.Height};
}

// The pixels of one design unit: the screen measured against the 1080 x 1920 portrait.
float Unit() {
  // The smaller ratio wins, so the design fits both ways: 2160 x 1920 gives min(2, 1) = 1.
  return std::min(static_cast<float>(engine::Screen::Width()) / 1080.0f,
                  static_cast<float>(engine::Screen::Height()) / 1920.0f);
}

// The close button, in screen pixels from the top left: at the right edge, below
// the game's HUD. The HUD's buttons sit in its top 380 design units (the Hint and
// Skip buttons at the top right) on every screen shape, so a tap meant for the
// close button that comes as the ad closes by itself never lands on one of them.
Rect CloseButtonArea() {
  const float u = Unit();
  return {static_cast<float>(engine::Screen::Width()) - 132 * u, 400 * u, 96 * u, 96 * u};
}

}  // namespace

// References into the built scene objects, which belong to their scene. Root tells Built whether
// they still stand.
struct AdScreen::Parts {
  engine::Ref<engine::SceneObject> Root;
  struct FullScreenParts {
    engine::Ref<engine::SceneObject> Object, Close, Action, PictureObject, Title, Subtitle, Countdown, Name, Copy;
    engine::Ref<engine::Image> Picture;
    engine::Ref<engine::Text> TitleText, SubtitleText, CountdownText, NameText, CopyText, ActionText;
  } Full;
  struct ViewParts {
    engine::Ref<engine::SceneObject> Object, PictureObject, Label;
    engine::Ref<engine::Image> Background, Picture;
    engine::Ref<engine::Text> LabelText;
  } Banner, Mrec;
};

AdScreen::AdScreen(engine::World& world) : world(&world) {}
// Defined here, where Parts is a complete type and can be deleted.
AdScreen::~AdScreen() = default;

AdScreen::Parts& AdScreen::Built() {
  // If the root object has gone, everything is built again. The new views start hidden and empty,
  // so callers fetch the parts through here rather than keep them.
  if (parts && parts->Root) return *parts;
  parts = std::make_unique<Parts>();
  engine::Scene& kept = world->Scenes().KeptScene();
  engine::SceneObject& root = kept.CreateObject("AdScreen");
  auto& canvas = root.AddComponent<engine::Canvas>();
  canvas.SortingOrder = SortingOrder;
  parts->Root = &root;

  auto buildView = [&](Parts::ViewParts& view, const std::string& name) {
    engine::SceneObject& object = Child(root, name);
    view.Object = &object;
    // The game's own layout decides what lies under a banner or MREC; touches go through to it.
    view.Background = &AddImage(object, Color::White());
    engine::SceneObject& picture = Child(object, "Picture");
    view.PictureObject = &picture;
    view.Picture = &AddImage(picture, Color::White());
    view.Picture->PreserveAspect = true;
    engine::SceneObject& label = Child(object, "Label");
    view.Label = &label;
    view.LabelText = &AddText(label, Rgb(40, 40, 48), engine::TextAlignment::MiddleLeft);
    object.SetActive(false);
  };
  buildView(parts->Banner, "Banner");
  buildView(parts->Mrec, "MREC");

  // The full-screen ad has a canvas of its own, above the banner's, that hides
  // everything under it: nothing of the game is drawn while it is up.
  Parts::FullScreenParts& full = parts->Full;
  engine::SceneObject& object = kept.CreateObject("AdScreenFullScreen");
  auto& cover = object.AddComponent<engine::Canvas>();
  cover.SortingOrder = SortingOrder + 1;
  cover.CoversScreen = true;
  full.Object = &object;
  // The backdrop is the one image here that catches the pointer.
  AddImage(object, Rgb(24, 26, 38), true);
  auto text = [&](engine::Ref<engine::SceneObject>& at, engine::Ref<engine::Text>& label, const std::string& name,
                  Color color, engine::TextAlignment alignment) {
    engine::SceneObject& o = Child(object, name);
    at = &o;
    label = &AddText(o, color, alignment);
  };
  text(full.Title, full.TitleText, "Title", Color::White(), engine::TextAlignment::MiddleLeft);
  text(full.Subtitle, full.SubtitleText, "Subtitle", Rgb(170, 176, 200), engine::TextAlignment::MiddleLeft);
  text(full.Countdown, full.CountdownText, "Countdown", Rgb(255, 214, 90), engine::TextAlignment::MiddleRight);
  engine::SceneObject& picture = Child(object, "Picture");
  full.PictureObject = &picture;
  full.Picture = &AddImage(picture, Color::White());
  full.Picture->PreserveAspect = true;
  text(full.Name, full.NameText, "Product", Color::White(), engine::TextAlignment::MiddleCenter);
  text(full.Copy, full.CopyText, "Copy", Rgb(200, 204, 220), engine::TextAlignment::MiddleCenter);
  engine::SceneObject& action = Child(object, "Install");
  full.Action = &action;
  // The button is just a picture: HandlePointer counts a tap anywhere outside the close button as
  // a click on the ad.
  AddImage(action, Rgb(70, 190, 110));
  engine::SceneObject& actionLabel = Child(action, "Label");
  auto& actionText = AddText(actionLabel, Color::White(), engine::TextAlignment::MiddleCenter);
  actionText.SetText("INSTALL");
  full.ActionText = &actionText;
  auto* actionRect = actionLabel.GetComponent<engine::RectTransform>();
  // Anchored to all four corners with no extra size, the label follows the button when the layout
  // resizes it.
  actionRect->AnchorMin = {0, 0};
  actionRect->AnchorMax = {1, 1};
  actionRect->SizeDelta = {0, 0};
  engine::SceneObject& close = Child(object, "Close");
  full.Close = &close;
  auto& closeImage = AddImage(close, Color::White());
  // Without the picture the button stays a plain white box and works the same, since taps are
  // tested against CloseButtonArea.
  if (std::shared_ptr<engine::Sprite> sprite = pictures.Piece("close")) closeImage.Sprite.Asset = sprite;
  object.SetActive(false);
  return *parts;
}

bool AdScreen::ShowFullScreen(FullScreenShow show) {
  // A second show is refused and its callbacks are dropped uncalled; the running ad is untouched.
  if (current) return false;
  current = std::move(show);
  // An ad opened from the previous one's OnClosed arrives with the release still pending. Left
  // set, it would end the capture while this ad is up.
  releaseCaptureNextFrame = false;
  elapsed = 0;
  rewardGiven = false;
  pressOnClose = pressOnAd = false;
  Parts& p = Built();
  p.Full.Picture->Sprite.Asset = pictures.Sprite(current->Product);
  const AdProduct& product = AdPictures::Product(current->Product);
  p.Full.TitleText->SetText("Ad \u00b7 " + current->NetworkName);
  p.Full.SubtitleText->SetText(current->Format + (current->Placement.empty() ? "" : " \u00b7 " + current->Placement));
  p.Full.NameText->SetText(product.Name);
  p.Full.CopyText->SetText(product.Copy);
  LayOutFullScreen();
  p.Full.Object->SetActive(true);
  Capture(true);
  // Sets the countdown and the close button before the first frame is drawn. With a show or reward
  // time of 0 the callbacks already run in here, before the caller gets its true.
  Advance();
  return true;
}

void AdScreen::LayOutFullScreen() {
  Parts::FullScreenParts& f = Built().Full;
  const float w = static_cast<float>(engine::Screen::Width()), h = static_cast<float>(engine::Screen::Height());
  const float u = Unit();
  Place(*f.Title, {48 * u, 48 * u, w - 360 * u, 72 * u});
  f.TitleText->FontSize = static_cast<int>(std::lround(50 * u));
  Place(*f.Subtitle, {48 * u, 120 * u, w - 360 * u, 56 * u});
  f.SubtitleText->FontSize = static_cast<int>(std::lround(36 * u));
  Place(*f.Countdown, {w - 420 * u, 48 * u, 270 * u, 72 * u});
  f.CountdownText->FontSize = static_cast<int>(std::lround(44 * u));
  const Rect close = CloseButtonArea();
  Place(*f.Close, close);
  // The picture starts below the close button and leaves room for the name, the copy and the button.
  const float top = close.Y + close.Height + 24 * u;
  // The 330 units hold the action button and a gap, the 220 the name and copy. At 1080 x 1920 top
  // is 400 + 96 + 24 = 520 and side is min(920, 864, 850) = 850; the copy then ends at 1590 and
  // the button starts at 1600.
  const float side = std::min({w - 160 * u, h * 0.45f, h - 330 * u - 220 * u - top});
  Place(*f.PictureObject, {(w - side) * 0.5f, top, side, side});
  Place(*f.Name, {60 * u, top + side + 40 * u, w - 120 * u, 100 * u});
  f.NameText->FontSize = static_cast<int>(std::lround(76 * u));
  Place(*f.Copy, {60 * u, top + side + 150 * u, w - 120 * u, 70 * u});
  f.CopyText->FontSize = static_cast<int>(std::lround(40 * u));
  Place(*f.Action, {(w - 560 * u) * 0.5f, h - 320 * u, 560 * u, 140 * u});
  f.ActionText->FontSize = static_cast<int>(std::lround(60 * u));
}

// A show shorter than the usual wait becomes closable at its own end.
bool AdScreen::CanClose() const { return current && elapsed >= std::min(ClosableAfterSeconds, current->ShowSeconds); }

std::optional<engine::Rect> AdScreen::CloseButtonRect() const {
  if (!CanClose()) return std::nullopt;
  return FromBottomLeft(CloseButtonArea());
}

// Ends the show for a tap, for the end of its time and for outside callers alike. It gives no
// reward, so an ad closed before its reward time earns none.
bool AdScreen::CloseFullScreen() {
  if (!current) return false;
  // The callback is moved out and current cleared before it is called, so that it can open the
  // next ad at once; ShowFullScreen would refuse while current is set.
  std::function<void()> onClosed = std::move(current->OnClosed);
  current.reset();
  if (parts && parts->Full.Object) parts->Full.Object->SetActive(false);
  // A press in the next frame was aimed at the ad the player still saw: it stays
  // captured through that frame's pointer update and so reaches nothing under it.
  releaseCaptureNextFrame = true;
  if (onClosed) onClosed();
  return true;
}

// The ad stays up after a click. True means an ad was showing, even if it has no click handler.
bool AdScreen::ClickFullScreen() {
  if (!current) return false;
  if (current->OnClick) current->OnClick();
  return true;
}

void AdScreen::Capture(bool on) {
  if (engine::Input* input = world->FindSystem<engine::Input>()) input->SetCaptured(on);
}

void AdScreen::ShowViewParts(const AdView& view, bool mrec) {
  Parts& p = Built();
  Parts::ViewParts& v = mrec ? p.Mrec : p.Banner;
  // A hidden view is just switched off; its old picture and text stay until it is shown again.
  v.Object->SetActive(view.Visible);
  if (!view.Visible) return;
  const Rect r = view.Pixels;
  Place(*v.Object, r);
  v.Background->SetColor(view.Background);
  v.Picture->Sprite.Asset = pictures.Sprite(view.Product);
  const AdProduct& product = AdPictures::Product(view.Product);
  if (mrec) {
    // The picture takes 4% to 78% of the height and the label 80% to 96%: in a box 250 high, 10 to
    // 195 and 200 to 240.
    Place(*v.PictureObject, {0, r.Height * 0.04f, r.Width, r.Height * 0.74f});
    Place(*v.Label, {r.Width * 0.06f, r.Height * 0.8f, r.Width * 0.88f, r.Height * 0.16f});
    v.LabelText->FontSize = std::max(8, static_cast<int>(r.Height * 0.1f));
    v.LabelText->SetText("Ad \u00b7 " + std::string(product.Name));
  } else {
    const float pad = r.Height * 0.08f;
    // A square picture at the left, the label in what remains. At height 100 the pad is 8, the
    // picture 84 x 84 and the label starts at 108.
    Place(*v.PictureObject, {pad, pad, r.Height - 2 * pad, r.Height - 2 * pad});
    Place(*v.Label, {r.Height + pad, 0, r.Width - r.Height - 2 * pad, r.Height});
    v.LabelText->FontSize = std::max(8, static_cast<int>(r.Height * 0.3f));
    v.LabelText->SetText("Ad \u00b7 " + std::string(product.Name));
  }
}

void AdScreen::SetBanner(const AdView& view) {
  if (!view.Visible && !parts) return;  // nothing was ever drawn
  ShowViewParts(view, false);
}

void AdScreen::SetMrec(const AdView& view) {
  if (!view.Visible && !parts) return;
  ShowViewParts(view, true);
}

// Reads the raw pointer, as the game's input is captured while an ad is up. A tap counts where it
// both began and ended, so sliding on or off the close button does nothing.
void AdScreen::HandlePointer() {
  const engine::Input* input = world->FindSystem<engine::Input>();
  if (!current || !input) return;
  const engine::Input::RawPointer pointer = input->Raw();
  const std::optional<Rect> close = CloseButtonRect();
  const bool overClose = pointer.HasPosition && close && close->Contains(pointer.Position);
  // Handled before the release, so a press and release within one frame still make a tap. A press
  // made before the button can be used counts as on the ad; if it ends on the button once that has
  // appeared, it neither closes nor clicks.
  if (pointer.Pressed) {
    pressOnClose = overClose;
    pressOnAd = !overClose;
  }
  if (!pointer.Released) return;
  if (pressOnClose && overClose) CloseFullScreen();
  else if (pressOnAd && !overClose) ClickFullScreen();
  pressOnClose = pressOnAd = false;
}

void AdScreen::Advance() {
  if (!current) return;
  // The reward is checked before the end of the show, and its time is cut to the show's length: a
  // reward at 10 seconds in a 5 second show is given at 5, just before closing.
  if (current->RewardAtSeconds && !rewardGiven &&
      elapsed >= std::min(*current->RewardAtSeconds, current->ShowSeconds)) {
    // Set before the call, so that a callback leading back here cannot be rewarded twice.
    rewardGiven = true;
    if (current->OnReward) current->OnReward();
  }
  if (!current) return;  // the reward closed it
  if (elapsed >= current->ShowSeconds) {
    CloseFullScreen();
    return;
  }
  Parts::FullScreenParts& f = Built().Full;
  // Rounded up, so the count reaches 0 only at the end: 5 seconds with 1.2 gone shows 4.
  const int left = static_cast<int>(std::ceil(current->ShowSeconds - elapsed));
  if (current->RewardAtSeconds && !rewardGiven) {
    const int toReward =
        static_cast<int>(std::ceil(std::min(*current->RewardAtSeconds, current->ShowSeconds) - elapsed));
    f.CountdownText->SetText("Reward in " + std::to_string(toReward));
  } else {
    f.CountdownText->SetText(current->RewardAtSeconds ? "Reward earned  " + std::to_string(left)
                                                      : std::to_string(left));
  }
  f.Close->SetActive(CanClose());
}

void AdScreen::Step(engine::FramePhase phase) {
  if (phase == engine::FramePhase::Input) {
    // After the pointer's update: a press of this frame began under the capture.
    if (releaseCaptureNextFrame) {
      releaseCaptureNextFrame = false;
      Capture(false);
    }
    HandlePointer();
  } else if (phase == engine::FramePhase::Tasks && current) {
    // Unscaled time keeps the ad running when the game has slowed or stopped its own clock.
    elapsed += world->GetClock().UnscaledDeltaTime;
    Advance();
  }
}

}  // namespace sdk
