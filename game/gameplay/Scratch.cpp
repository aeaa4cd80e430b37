/*
 * Runs the scratch mini-game from pointer input to the cleared picture. The first frame prepares a
 * masked working copy of the picture and four mirrored brush stamps. After that, each frame turns
 * the brush tip's screen position into a segment, converts it to picture pixels and stamps it into
 * the mask. The image shows the working texture while a stroke erases and the untouched source
 * after a release. Crossing the finish share empties the working texture and sets `finish`, which
 * the next update uses to stop play.
 */
#include "game/gameplay/Scratch.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GlobalController.h"

namespace game {

namespace {

// Points closer than this (squared) are one point.
constexpr float SamePointSqrDistance = 9.99999944e-11f;

float SqrDistance(engine::Vec2 a, engine::Vec2 b) {
  const engine::Vec2 d = a - b;
  return d.X * d.X + d.Y * d.Y;
}

// A UI object's place: its anchored position when it is laid out by a rect, else its local position.
engine::Vec3 UiPosition(const engine::SceneObject& object) {
  if (const auto* rect = object.GetComponent<engine::RectTransform>())
    return {rect->AnchoredPosition.X, rect->AnchoredPosition.Y, object.GetTransform().LocalPosition.Z};
  return object.GetTransform().LocalPosition;
}

// Writes the same place that UiPosition reads, so a position saved with one can be restored with
// the other.
void SetUiPosition(engine::SceneObject& object, engine::Vec3 position) {
  if (auto* rect = object.GetComponent<engine::RectTransform>()) {
    rect->AnchoredPosition = position.XY();
    object.GetTransform().LocalPosition.Z = position.Z;
  } else {
    object.GetTransform().LocalPosition = position;
  }
}

// The part of `rect` inside `bounds`.
engine::IntRect Clip(engine::IntRect rect, engine::IntRect bounds) {
  const int x0 = std::max(rect.X, bounds.X), y0 = std::max(rect.Y, bounds.Y);
  const int x1 = std::min(rect.Right(), bounds.Right()), y1 = std::min(rect.Y + rect.Height, bounds.Y + bounds.Height);
  // Rectangles that only touch count as apart and give an empty result. A rect at (-10, 0) sized
  // 50 by 50 inside bounds of 32 by 32 at the origin becomes 32 by 32 at the origin.
  return x1 > x0 && y1 > y0 ? engine::IntRect{x0, y0, x1 - x0, y1 - y0} : engine::IntRect{};
}

}  // namespace

void Scratch::Fields(engine::FieldVisitor& v) {
  Component::Fields(v);
  v.Field("image", image);
  v.Field("scratch", scratch);
  v.Field("brush", brush);
  v.Field("isHint", isHint);
  v.Field("hintObject", hintObject);
}

engine::SceneObject* Scratch::BrushHolder() const { return brush ? brush->GetSceneObject().Parent() : nullptr; }

// ---- First frame ----

void Scratch::Start() {
  if (engine::SceneObject* holder = BrushHolder())
    SetUiPosition(*holder, {BrushHolderPosition.X, BrushHolderPosition.Y, 0});
  // The place the tool returns to whenever the pointer is released.
  if (brush) defaultPosition = UiPosition(brush->GetSceneObject());
  UpdateCamera();
  if (hintObject) {
    if (image) hintObject->GetTransform().SetPosition(image->GetTransform().Position());
    hintObject->SetActive(false);
  }
  finish = false;
  space = 1;
  if (scratch) scratch->GetSceneObject().SetActive(false);

  const engine::Sprite* picture = image ? image->Sprite.Get() : nullptr;
  // Clipped to the texture so the sprite's rect cannot reach past its pixels; no picture, no
  // texture or no overlap leaves it empty and play stays off.
  const engine::IntRect shown = picture && picture->GetTexture()
                                    ? Clip(picture->TextureRect(), picture->GetTexture()->Bounds())
                                    : engine::IntRect{};
  if (shown.Empty()) {
    engine::Log::Warning("Scratch: " + GetSceneObject().Path() + " has no picture to scratch");
    canPlay = false;
    return;
  }
  canPlay = true;
  sourceRect = shown;
  sourceTex = picture->GetTexture();
  width = sourceRect.Width;
  height = sourceRect.Height;
  surface = engine::ScratchSurface(*sourceTex, sourceRect, engine::ScratchMask::Counting::HalfGone,
                                   engine::ScratchSurface::Shows::Left);
  // Shares the surface's own texture, so changes the surface shows there appear in the image
  // without a copy.
  tempTex = surface.GetTexture();
  total = static_cast<float>(surface.Mask().CardPixelCount());
  // Native size: one local unit per picture pixel.
  if (auto* rect = image->GetSceneObject().GetComponent<engine::RectTransform>()) {
    rect->SizeDelta = {static_cast<float>(width), static_cast<float>(height)};
    // The centred pivot makes the picture's centre the local origin, which DrawPixels relies on
    // when it adds half the size.
    rect->Pivot = {0.5f, 0.5f};
  }
  const engine::Sprite* tip = scratch ? scratch->Sprite.Get() : nullptr;
  scratchTex = tip ? tip->GetTexture() : nullptr;
  BuildStamps();
}

void Scratch::UpdateCamera() {
  cam = engine::Camera::Main();
  if (auto* canvas = GetSceneObject().GetComponent<engine::Canvas>()) canvas->WorldCamera = cam;
  // The scaler gets 1 when the screen's ratio exceeds the stage's X over Y, and 0 when it is equal
  // or smaller.
  const float stageRatio = GlobalController::FixedStageResolution.X / GlobalController::FixedStageResolution.Y;
  if (auto* scaler = GetSceneObject().GetComponent<engine::CanvasScaler>())
    scaler->MatchWidthOrHeight = GlobalController::ScreenRatio() > stageRatio ? 1.0f : 0.0f;
}

void Scratch::BuildStamps() {
  // Cleared first, so each early return below leaves empty stamps, which DrawPixels checks for.
  stamps = {};
  const engine::Sprite* tip = scratch ? scratch->Sprite.Get() : nullptr;
  if (!tip || !scratchTex) return;  // no brush shape: the brush erases nothing
  const engine::IntRect rect = tip->TextureRect();
  if (rect.Empty()) return;
  std::vector<uint8_t> alpha(static_cast<size_t>(rect.Width) * static_cast<size_t>(rect.Height));
  for (int y = 0; y < rect.Height; ++y)
    for (int x = 0; x < rect.Width; ++x)
      alpha[static_cast<size_t>(y) * static_cast<size_t>(rect.Width) + static_cast<size_t>(x)] =
          scratchTex->GetPixel(rect.X + x, rect.Y + y).A;
  const engine::ScratchBrush upright = engine::ScratchBrush::FromAlpha(rect.Width, rect.Height, alpha).FullStrength();
  // Bit 0 of the index mirrors along x and bit 1 along y; DrawPixels builds its index the same
  // way.
  for (int i = 0; i < 4; ++i) stamps[i] = upright.Mirrored((i & 1) != 0, (i & 2) != 0);
}

// ---- Every frame ----

void Scratch::Update() {
  const long long frame = engine::Time::FrameCount();
  // A second call in the same frame would push the segment on twice and lose the part not yet
  // drawn.
  if (frame == lastFrameId) return;
  lastFrameId = frame;
  if (!canPlay) return;
  // Reached on the update after the finishing stroke. It returns ahead of the pointer handling, so
  // lifting the finger then does not bring the picture back.
  if (finish) {
    Flash();
    canPlay = false;
    return;
  }
  // Each press starts from an unerased mask, so progress never carries over between strokes. The
  // flag makes the next point open a new segment instead of joining the last stroke's end.
  if (engine::Input::GetPointerDown()) {
    surface.Mask().Clear();
    canScratch = false;
    isStartPosition = true;
  }
  if (engine::Input::GetPointer()) FollowTip();
  // Tested after the held pointer and before drawing, so the frame of the release restores the
  // picture and stamps nothing.
  if (engine::Input::GetPointerUp()) {
    ShowSprite(sourceTex);
    if (brush) SetUiPosition(brush->GetSceneObject(), defaultPosition);
    canScratch = false;
    colored = 0;
  } else if (canScratch) {
    DrawPixels(ToPictureLocal(startPosition), ToPictureLocal(endPosition));
  }
}

void Scratch::FollowTip() {
  if (!scratch) return;
  // The stroke follows the tip image, not the pointer, so it erases where the tool is seen to
  // touch.
  const engine::Vec2 tip = engine::FrameOf(scratch->GetSceneObject(), engine::ScreenSize()).Origin;
  TryScratch(tip);
}

// The first point fills both ends, which draws as a single stamp; later points chain. Feeding A,
// B, C gives the segments A-A, A-B and B-C.
void Scratch::TryScratch(engine::Vec2 screenPosition) {
  const engine::Vec3 point{screenPosition.X, screenPosition.Y, 0};
  if (isStartPosition) {
    startPosition = endPosition = point;
    isStartPosition = false;
    canScratch = true;
  } else {
    startPosition = endPosition;
    endPosition = point;
  }
}

engine::Vec2 Scratch::ToPictureLocal(engine::Vec3 screen) const {
  if (!image) return {};
  return engine::FrameOf(image->GetSceneObject(), engine::ScreenSize()).ToLocal(screen.XY());
}

// ---- The stroke ----

void Scratch::DrawPixels(engine::Vec2 start, engine::Vec2 end) {
  engine::ScratchMask& mask = surface.Mask();
  if (mask.CardPixelCount() == 0 || stamps[0].Empty()) return;
  // Mask coordinates put the picture's lower left corner at the origin.
  const engine::Vec2 corner{static_cast<float>(width) / 2, static_cast<float>(height) / 2};
  const long long before = mask.ErasedCount();
  if (SqrDistance(start, end) < SamePointSqrDistance) {
    mask.Stamp(start + corner, stamps[0]);
  } else {
    if (std::sqrt(SqrDistance(start, end)) < space) return;
    // Moving left adds 1 and moving down adds 2, so a drag to the lower left picks stamp 3,
    // mirrored both ways.
    const int facing = (start.X > end.X ? 1 : 0) + (start.Y > end.Y ? 2 : 0);
    mask.StampSegment(start + corner, end + corner, stamps[facing], space);
  }
  // The brush erases fully, so every pixel it changed was erased now.
  if (mask.ErasedCount() == before) return;
  colored = static_cast<float>(mask.ErasedCount());
  surface.ShowChanges();
  // Of 1000 counted pixels, 960 erased finishes the picture and 940 does not.
  if (mask.ErasedFraction() > FinishShare) {
    // Wipes the whole working copy, so the few pixels the stroke left behind vanish too.
    std::span<engine::Color32> pixels = tempTex->WritablePixels();
    std::fill(pixels.begin(), pixels.end(), engine::Color32{0, 0, 0, 0});
    tempTex->MarkDirty(tempTex->Bounds());
    ++UploadCount;
    ShowSprite(tempTex);
    Finish();
    return;
  }
  ++UploadCount;
  ShowSprite(tempTex);
}

// ---- Showing and ending ----

void Scratch::ShowSprite(const std::shared_ptr<engine::Texture>& texture) {
  if (!image || !texture) return;
  // The source may be one region of a larger texture and needs its own rect, while the working
  // copy holds just the picture and starts at 0, 0.
  const engine::IntRect rect = texture == sourceTex ? sourceRect : engine::IntRect{0, 0, width, height};
  image->Sprite.Asset = std::make_shared<engine::Sprite>(texture, rect, engine::Vec2{0.5f, 0.5f});
}

void Scratch::Finish() {
  // Switching off the holder hides the tool along with it, as the tool is its child.
  if (engine::SceneObject* holder = BrushHolder()) holder->SetActive(false);
  finish = true;
  EndEffect();
}

void Scratch::EndEffect() {
  engine::SceneObject& self = GetSceneObject();
  // The third child exists only when there are more than two, hence the count test before it is
  // fetched.
  if (isHint && self.ChildCount() > 2) self.Child(2)->SetActive(false);
}

void Scratch::Flash() {
  if (hintObject) hintObject->SetActive(false);
}

void Scratch::IconEnd(engine::SceneObject& go) {
  auto* group = go.GetComponent<engine::CanvasGroup>();
  // An object without a canvas group neither fades nor moves.
  if (!group) return;
  group->Alpha = 1;
  // The 0.8 s delay plus the 0.4 s fade equals the 1.2 s rise, so both end together.
  engine::Tween::Fade(*group, 0, 0.4f).SetDelay(0.8f);
  engine::Transform& transform = go.GetTransform();
  engine::Tween::Move(transform, transform.Position() + engine::Vec3{0, 1, 0}, 1.2f);
}

}  // namespace game
