/*
 * Lets the pointer erase a sprite and tracks how much of it is gone. Each Update runs Prepare,
 * which rebuilds the surface or brush if their sources changed, then projects the pointer onto the
 * card's plane and stamps the brush into the surface's mask. Changes go on to the shown texture
 * through WriteSurface before TrackProgress measures them. ScratchTo follows the same path with a
 * sweep of stamps in place of the pointer. Prepare must succeed before anything is stamped, since
 * it supplies both the mask and the brush.
 */
#include "engine/scratch/ScratchCard.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"

namespace engine {

namespace {

bool IsFinite(Vec3 v) { return std::isfinite(v.X) && std::isfinite(v.Y) && std::isfinite(v.Z); }

}  // namespace

void ScratchCard::Fields(FieldVisitor& v) {
  v.Field("brush", Brush);
  v.Field("brushScale", BrushScale);
  v.Field("brushRadius", BrushRadius);
  v.Field("stampSpacing", StampSpacing);
  v.Field("camera", ViewCamera);
}

void ScratchCard::Awake() { Prepare(); }

void ScratchCard::ReportOnce(const std::string& problem) {
  // Only a repeat of the last problem is silent; Prepare empties the record on success, so a
  // problem that comes back is logged again.
  if (problem == reported) return;
  reported = problem;
  Log::Error("ScratchCard on " + GetSceneObject().Path() + ": " + problem);
}

bool ScratchCard::Prepare() {
  auto* renderer = GetSceneObject().GetComponent<SpriteRenderer>();
  if (!renderer || !renderer->GetSprite() || !renderer->GetSprite()->GetTexture()) {
    ReportOnce("no SpriteRenderer with a sprite on its object to lie over");
    return false;
  }
  // BuildSurface puts the card's own sprite on the renderer, so a different sprite here means that
  // none was built yet or that someone set a new one.
  if (renderer->GetSprite() != surfaceSprite) BuildSurface(renderer->GetSprite());
  bool brushChanged =
      !brushBuilt || brushSource != Brush.Get() || brushBuiltScale != BrushScale || brushBuiltRadius != BrushRadius;
  if (brushChanged && !BuildBrush()) return false;
  if (brush.Empty()) return false;
  reported.clear();
  return true;
}

void ScratchCard::BuildSurface(const std::shared_ptr<Sprite>& sprite) {
  surface = ScratchSurface(*sprite->GetTexture(), sprite->TextureRect(), ScratchMask::Counting::HalfGone,
                           ScratchSurface::Shows::Left);
  // The same pivot and pixels per unit keep the card where the source sprite was, at the same
  // size.
  surfaceSprite = std::make_shared<Sprite>(surface.GetTexture(), surface.GetTexture()->Bounds(), sprite->Pivot(),
                                           sprite->PixelsPerUnit());
  // The last pointer position was in the old sprite's pixels, so a drag must not continue from it.
  dragging = false;
  GetSceneObject().GetComponent<SpriteRenderer>()->SetSprite(surfaceSprite);
}

bool ScratchCard::BuildBrush() {
  // The fields are recorded before they are checked, so bad values are not rebuilt every frame;
  // Prepare then stops at the empty brush until a field changes.
  brushBuilt = true;
  brushSource = Brush.Get();
  brushBuiltScale = BrushScale;
  brushBuiltRadius = BrushRadius;
  brush = {};
  if (!(BrushScale > 0) || !std::isfinite(BrushScale)) {
    ReportOnce("brushScale must be a positive number");
    return false;
  }
  if (const Texture* shape = Brush.Get()) {
    std::vector<uint8_t> alpha;
    alpha.reserve(shape->Pixels().size());
    for (Color32 pixel : shape->Pixels()) alpha.push_back(pixel.A);
    brush = ScratchBrush::FromAlpha(shape->Width(), shape->Height(), alpha, BrushScale);
    if (brush.Empty()) ReportOnce("brush \"" + Brush.Path + "\" has no pixels");
  } else {
    brush = ScratchBrush::Round(BrushRadius * BrushScale);
    if (brush.Empty()) ReportOnce("brushRadius must be a positive number");
  }
  return !brush.Empty();
}

float ScratchCard::Spacing() const {
  float share = StampSpacing > 0 && std::isfinite(StampSpacing) ? StampSpacing : 0.25f;
  // A brush 64 pixels wide with a share of 0.25 is stamped every 16 pixels. The floor of one pixel
  // keeps a tiny share from making countless stamps.
  return std::max(1.0f, share * static_cast<float>(brush.Width()));
}

const Camera* ScratchCard::PointerCamera() const {
  if (const Camera* authored = ViewCamera.Get()) return authored;
  return Camera::Main();
}

bool ScratchCard::ScreenToPixel(Vec2 screen, const Camera& camera, Vec2& pixel) const {
  const Mat4 quad = GetSceneObject().GetComponent<SpriteRenderer>()->QuadToWorld();
  const Vec3 corner = quad.MultiplyPoint({0, 0, 0});
  // The quad maps the unit square to the world, so the cross product of its two edges is the
  // normal of the card's plane.
  const Vec3 normal = Cross(quad.MultiplyPoint({1, 0, 0}) - corner, quad.MultiplyPoint({0, 1, 0}) - corner);
  const Ray ray = camera.ScreenPointToRay({screen.X, screen.Y, 0});
  float facing = Dot(normal, ray.Direction);
  // A ray parallel to the plane never meets it, and dividing by zero would follow.
  if (facing == 0 || !std::isfinite(facing)) return false;
  float distance = Dot(normal, corner - ray.Origin) / facing;
  // A negative distance puts the plane behind the ray's origin; the negated test also refuses NaN.
  if (!(distance >= 0)) return false;
  Vec3 unit = quad.Inverse().MultiplyPoint(ray.GetPoint(distance));
  if (!IsFinite(unit)) return false;
  const ScratchMask& mask = surface.Mask();
  // The inverse gives 0 to 1 across the card, so 0.5 on a mask 200 wide is pixel 100. Points
  // beyond the card are not refused, which lets a drag start outside and cross the edge.
  pixel = {unit.X * static_cast<float>(mask.Width()), unit.Y * static_cast<float>(mask.Height())};
  return true;
}

bool ScratchCard::IsOnCard(Vec2 screen, const Camera& camera) const {
  Vec2 pixel;
  const ScratchMask& mask = surface.Mask();
  // The mask has no width until a surface is built, and this test comes first because
  // ScreenToPixel needs the SpriteRenderer.
  if (mask.Width() == 0 || !ScreenToPixel(screen, camera, pixel)) return false;
  // Floor, unlike a plain cast, takes -0.5 to -1, so a point just off the left or bottom edge is
  // not counted as pixel 0.
  int x = static_cast<int>(std::floor(pixel.X)), y = static_cast<int>(std::floor(pixel.Y));
  return x >= 0 && y >= 0 && x < mask.Width() && y < mask.Height() && mask.IsCardPixel(x, y);
}

void ScratchCard::Update() {
  if (!Prepare()) return;
  const Camera* camera = PointerCamera();
  ScratchMask& mask = surface.Mask();
  Vec2 pixel;
  if (!Input::GetGamePointer() || !camera || !ScreenToPixel(Input::PointerPosition(), *camera, pixel)) {
    // Ending the drag here makes the next contact a fresh stamp, not a line from where the pointer
    // was last seen.
    dragging = false;
  } else if (!dragging || Input::GetGamePointerDown()) {
    mask.Stamp(pixel, brush);  // a press erases at once, even without moving
    dragging = true;
    lastPixel = pixel;
  } else if (pixel != lastPixel) {
    // The segment leaves out a stamp at its start, which the previous press or segment already
    // covered.
    mask.StampSegment(lastPixel, pixel, brush, Spacing());
    lastPixel = pixel;
  }
  if (mask.ChangedRect().Empty()) return;
  WriteSurface();
  TrackProgress();
}

void ScratchCard::WriteSurface() { surface.ShowChanges(); }

void ScratchCard::TrackProgress() {
  if (!completed) UpdateProgress();
}

void ScratchCard::UpdateProgress() {
  const ScratchMask& mask = surface.Mask();
  progress = mask.ErasedFraction();
  // Whole counts are compared because the fraction is a rounded float and could read 1 with pixels
  // still left. A card without pixels never completes.
  completed = mask.CardPixelCount() > 0 && mask.ErasedCount() == mask.CardPixelCount();
}

void ScratchCard::Clear() {
  surface.Mask().Clear();
  WriteSurface();
  // A pointer still held starts over with a single stamp instead of drawing a line from its
  // position before the reset.
  dragging = false;
}

bool ScratchCard::ScratchTo(float fraction) {
  if (!Prepare()) return false;
  float target = Clamp01(fraction);
  // Rows lie half a brush height apart, so they overlap.
  float rowStep = std::max(1.0f, static_cast<float>(brush.Height()) * 0.5f), step = Spacing();
  float halfWidth = static_cast<float>(brush.Width()) * 0.5f, halfHeight = static_cast<float>(brush.Height()) * 0.5f;
  ScratchMask& mask = surface.Mask();
  bool reached = mask.ErasedFraction() >= target;
  // The sweep runs until the brush's lower edge passes the top of the card: with a brush 64 high
  // on a card 100 high, the centres are 32, 64, 96 and 128. It stops at the first stamp that
  // reaches the target, and a target of 0 needs none. A soft brush may finish the sweep short of
  // the target, which gives false.
  for (float y = halfHeight; !reached && y - halfHeight < static_cast<float>(mask.Height()); y += rowStep) {
    for (float x = halfWidth; !reached && x - halfWidth < static_cast<float>(mask.Width()); x += step) {
      mask.Stamp({x, y}, brush);
      reached = mask.ErasedFraction() >= target;
    }
  }
  WriteSurface();
  TrackProgress();
  return reached;
}

Rect ScratchCard::ScreenRect(const Camera& camera) const {
  const auto* renderer = GetSceneObject().GetComponent<SpriteRenderer>();
  if (!renderer) return {};
  const Mat4 quad = renderer->QuadToWorld();
  Vec3 first = camera.WorldToScreenPoint(quad.MultiplyPoint({0, 0, 0}));
  float minX = first.X, maxX = first.X, minY = first.Y, maxY = first.Y;
  // All the corners count, since on a turned card any of them may be the outermost.
  for (Vec3 corner : {Vec3{1, 0, 0}, Vec3{0, 1, 0}, Vec3{1, 1, 0}}) {
    Vec3 p = camera.WorldToScreenPoint(quad.MultiplyPoint(corner));
    minX = std::min(minX, p.X);
    maxX = std::max(maxX, p.X);
    minY = std::min(minY, p.Y);
    maxY = std::max(maxY, p.Y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace engine
