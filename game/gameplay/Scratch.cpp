#include "game/gameplay/Scratch.h"

#include <algorithm>
#include <cmath>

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
  if (engine::SceneObject* holder = BrushHolder()) SetUiPosition(*holder, {BrushHolderPosition.X, BrushHolderPosition.Y, 0});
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
  const engine::IntRect shown = picture && picture->GetTexture() ? Clip(picture->TextureRect(), picture->GetTexture()->Bounds()) : engine::IntRect{};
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
  // The working copy holds exactly the sprite's rectangle, so index x + W * y is its pixel.
  ReloadPicture();
  tempTex = std::make_shared<engine::Texture>(width, height);
  tempTex->SetPixels(colorsImage);
  // Native size: one local unit per picture pixel.
  if (auto* rect = image->GetSceneObject().GetComponent<engine::RectTransform>()) {
    rect->SizeDelta = {static_cast<float>(width), static_cast<float>(height)};
    rect->Pivot = {0.5f, 0.5f};
  }
  const engine::Sprite* tip = scratch ? scratch->Sprite.Get() : nullptr;
  scratchTex = tip ? tip->GetTexture() : nullptr;
  GetPixelsPosition();
  GetAllColoredPixels();
}

void Scratch::ReloadPicture() {
  colorsImage.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
  const std::span<const engine::Color32> source = sourceTex->Pixels();
  for (int y = 0; y < height; ++y) {
    const auto row = source.begin() + (sourceRect.Y + y) * sourceTex->Width() + sourceRect.X;
    std::copy(row, row + width, colorsImage.begin() + static_cast<std::ptrdiff_t>(width) * y);
  }
}

void Scratch::UpdateCamera() {
  cam = engine::Camera::Main();
  if (auto* canvas = GetSceneObject().GetComponent<engine::Canvas>()) canvas->WorldCamera = cam;
  const float stageRatio = GlobalController::FixedStageResolution.X / GlobalController::FixedStageResolution.Y;
  if (auto* scaler = GetSceneObject().GetComponent<engine::CanvasScaler>())
    scaler->MatchWidthOrHeight = GlobalController::ScreenRatio() > stageRatio ? 1.0f : 0.0f;
}

void Scratch::GetPixelsPosition() {
  pixelPositions.clear();
  stampRows.clear();
  stampColumns.clear();
  stampExtent = {};
  const engine::Sprite* tip = scratch ? scratch->Sprite.Get() : nullptr;
  if (!tip || !scratchTex) return;  // no brush shape: the brush erases nothing
  const engine::IntRect rect = tip->TextureRect();
  const float w = static_cast<float>(rect.Width), h = static_cast<float>(rect.Height);
  for (int x = 0; x < rect.Width; ++x)
    for (int y = 0; y < rect.Height; ++y)
      if (scratchTex->GetPixel(rect.X + x, rect.Y + y).A != 0)
        pixelPositions.push_back({static_cast<float>(x) - w / 2, static_cast<float>(y) - h / 2});
  // The same offsets grouped by row, for the stamping loop.
  float minX = 0, maxX = 0, minY = 0, maxY = 0;
  for (int y = 0; y < rect.Height; ++y) {
    StampRow row{static_cast<float>(y) - h / 2, static_cast<int>(stampColumns.size()), 0};
    for (const engine::Vec2& o : pixelPositions)
      if (o.Y == row.Y) stampColumns.push_back(o.X);
    row.End = static_cast<int>(stampColumns.size());
    if (row.End > row.Begin) stampRows.push_back(row);
  }
  for (const engine::Vec2& o : pixelPositions) {
    minX = std::fmin(minX, o.X), maxX = std::fmax(maxX, o.X);
    minY = std::fmin(minY, o.Y), maxY = std::fmax(maxY, o.Y);
  }
  stampExtent = {minX, minY, maxX - minX, maxY - minY};
}

void Scratch::GetAllColoredPixels() {
  total = 0;
  for (const engine::Color32& c : colorsImage)
    if (c.A != 0) total += 1;
}

// ---- Every frame ----

void Scratch::Update() {
  const long long frame = engine::Time::FrameCount();
  if (frame == lastFrameId) return;
  lastFrameId = frame;
  if (!canPlay) return;
  if (finish) {
    Flash();
    canPlay = false;
    return;
  }
  if (engine::Input::GetPointerDown()) {
    ReloadPicture();
    canScratch = false;
    isStartPosition = true;
  }
  if (engine::Input::GetPointer()) FollowTip();
  if (engine::Input::GetPointerUp()) {
    ShowSprite(sourceTex);
    if (brush) SetUiPosition(brush->GetSceneObject(), defaultPosition);
    canScratch = false;
    colored = 0;
  } else if (canScratch) {
    CheckIntersect(ToPictureLocal(startPosition), ToPictureLocal(endPosition));
  }
}

void Scratch::FollowTip() {
  if (!scratch) return;
  const engine::Vec2 tip = engine::FrameOf(scratch->GetSceneObject(), engine::ScreenSize()).Origin;
  TryScratch(tip);
}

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

Scratch::LineInfo Scratch::GetLine(engine::Vec2 p1, engine::Vec2 p2) {
  LineInfo line;
  line.a = p2.Y - p1.Y;
  line.b = p1.X - p2.X;
  line.c = p1.X * (p2.Y - p1.Y) + p1.Y * (p1.X - p2.X);
  return line;
}

void Scratch::CheckIntersect(engine::Vec2 p1, engine::Vec2 p2) {
  if (SqrDistance(p1, p2) < SamePointSqrDistance) {
    DrawPixels(p1, p2);
    return;
  }
  const float brushWidth = scratchTex ? static_cast<float>(scratchTex->Width()) : 0.0f;
  const float brushHeight = scratchTex ? static_cast<float>(scratchTex->Height()) : 0.0f;
  const float xMax = brushWidth + static_cast<float>(width / 2), xMin = -xMax;
  const float yMax = brushHeight + static_cast<float>(height / 2), yMin = -yMax;
  const LineInfo line = GetLine(p1, p2);

  // Where the line meets the box's sides, edges and corners included; a corner
  // is met by two sides and counts once (a stroke along the diagonal goes
  // through two corners and nowhere else).
  engine::Vec2 candidates[4];
  int count = 0;
  const auto add = [&](engine::Vec2 point) {
    for (int i = 0; i < count; ++i)
      if (SqrDistance(candidates[i], point) < SamePointSqrDistance) return;
    candidates[count++] = point;
  };
  if (line.b != 0)
    for (const float x : {xMax, xMin}) {
      const float y = (line.c - line.a * x) / line.b;
      if (yMin <= y && y <= yMax) add({x, y});
    }
  if (line.a != 0)
    for (const float y : {yMax, yMin}) {
      const float x = (line.c - line.b * y) / line.a;
      if (xMin <= x && x <= xMax) add({x, y});
    }
  if (count == 0) return;

  // The meeting points on the segment itself, its ends included.
  const engine::Vec2 along = p2 - p1;
  const float lengthSquared = along.X * along.X + along.Y * along.Y;
  engine::Vec2 crossings[4];
  int crossed = 0;
  for (int i = 0; i < count; ++i) {
    const engine::Vec2 from = candidates[i] - p1;
    const float t = (from.X * along.X + from.Y * along.Y) / lengthSquared;
    if (0 <= t && t <= 1) crossings[crossed++] = candidates[i];
  }

  const auto outside = [&](engine::Vec2 p) { return p.X < xMin || p.X > xMax || p.Y > yMax || p.Y < yMin; };
  if (crossed == 2) {
    DrawPixels(crossings[0], crossings[1]);
  } else if (crossed == 1) {
    if (outside(p1)) p1 = crossings[0];
    if (outside(p2)) p2 = crossings[0];
    DrawPixels(p1, p2);
  } else if (count == 2) {
    DrawPixels(p1, p2);
  }
}

void Scratch::DrawPixels(engine::Vec2 start, engine::Vec2 end) {
  if (colorsImage.empty() || pixelPositions.empty()) return;
  const engine::Vec2 shift{static_cast<float>(width - width / 2), static_cast<float>(height - height / 2)};
  start = start + shift;
  end = end + shift;
  int erased = 0;
  if (SqrDistance(start, end) < SamePointSqrDistance) {
    // start + 1 * (0 + offset) is exactly start + offset: one sample of the stroke loop.
    erased = StampSample(start, 0, 0, 1, 1);
  } else {
    const float length = std::sqrt(SqrDistance(start, end));
    const int n = static_cast<int>(length / space);
    if (n < 1) return;
    const float ux = std::fabs(start.X - end.X) / length, uy = std::fabs(start.Y - end.Y) / length;
    const float sx = start.X > end.X ? -1.0f : 1.0f, sy = start.Y > end.Y ? -1.0f : 1.0f;
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    for (int i = 0; i < n; ++i) {
      const float ax = ux * static_cast<float>(i), ay = uy * static_cast<float>(i);
      // Samples whose whole stamp lies off the picture (by a pixel to spare) touch nothing.
      const float x0 = start.X + sx * (ax + (sx > 0 ? stampExtent.X : stampExtent.X + stampExtent.Width));
      const float x1 = start.X + sx * (ax + (sx > 0 ? stampExtent.X + stampExtent.Width : stampExtent.X));
      const float y0 = start.Y + sy * (ay + (sy > 0 ? stampExtent.Y : stampExtent.Y + stampExtent.Height));
      const float y1 = start.Y + sy * (ay + (sy > 0 ? stampExtent.Y + stampExtent.Height : stampExtent.Y));
      if (x1 < -2 || x0 > w + 1 || y1 < -2 || y0 > h + 1) continue;
      erased += StampSample(start, ax, ay, sx, sy);
    }
  }
  if (erased == 0) return;
  colored += static_cast<float>(erased);
  if (colored / total > FinishShare) {
    std::fill(colorsImage.begin(), colorsImage.end(), engine::Color32{0, 0, 0, 0});
    tempTex->SetPixels(colorsImage);
    ++UploadCount;
    ShowSprite(tempTex);
    Finish();
    return;
  }
  tempTex->SetPixels(colorsImage);
  ++UploadCount;
  ShowSprite(tempTex);
}

int Scratch::StampSample(engine::Vec2 start, float ax, float ay, float sx, float sy) {
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  engine::Color32* pixels = colorsImage.data();
  const float* columns = stampColumns.data();
  int erased = 0;
  // A point is inside once truncated toward zero: (-1, W) covers pixels 0 to W - 1.
  // Each row of the stamp shares one y, worked out by the same expression as per pixel.
  for (const StampRow& row : stampRows) {
    const float y = start.Y + sy * (ay + row.Y);
    if (!(y > -1 && y < h)) continue;
    engine::Color32* line = pixels + static_cast<ptrdiff_t>(width) * static_cast<int>(y);
    for (int k = row.Begin; k < row.End; ++k) {
      const float x = start.X + sx * (ax + columns[k]);
      if (!(x > -1 && x < w)) continue;
      uint8_t& alpha = line[static_cast<int>(x)].A;
      erased += alpha != 0 ? 1 : 0;
      alpha = 0;
    }
  }
  return erased;
}

// ---- Showing and ending ----

void Scratch::ShowSprite(const std::shared_ptr<engine::Texture>& texture) {
  if (!image || !texture) return;
  const engine::IntRect rect = texture == sourceTex ? sourceRect : engine::IntRect{0, 0, width, height};
  image->Sprite.Asset = std::make_shared<engine::Sprite>(texture, rect, engine::Vec2{0.5f, 0.5f});
}

void Scratch::Finish() {
  if (engine::SceneObject* holder = BrushHolder()) holder->SetActive(false);
  finish = true;
  EndEffect();
}

void Scratch::EndEffect() {
  engine::SceneObject& self = GetSceneObject();
  if (isHint && self.ChildCount() > 2) self.Child(2)->SetActive(false);
}

void Scratch::Flash() {
  if (hintObject) hintObject->SetActive(false);
}

void Scratch::IconEnd(engine::SceneObject& go) {
  auto* group = go.GetComponent<engine::CanvasGroup>();
  if (!group) return;
  group->Alpha = 1;
  engine::Tween::Fade(*group, 0, 0.4f).SetDelay(0.8f);
  engine::Transform& transform = go.GetTransform();
  engine::Tween::Move(transform, transform.Position() + engine::Vec3{0, 1, 0}, 1.2f);
}

}  // namespace game
