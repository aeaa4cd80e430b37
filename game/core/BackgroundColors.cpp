/*
 * Picks a random entry from a list and applies its colours, or its colour and sprite, to the
 * targets that are set. GradientBackground does so at Start, PlaneBackground only when autoStart
 * is on; calling ChangeColor again draws anew and may give the same entry.
 */
#include "game/core/BackgroundColors.h"

#include "engine/core/World.h"

namespace game {

namespace {

template <class T>
const T* Pick(const std::vector<T>& pairs) {
  if (pairs.empty()) return nullptr;
  // Needs Range to leave out its upper bound: with 3 pairs the index must be 0 to 2. The pointer
  // is good only until the list changes.
  return &pairs[static_cast<size_t>(engine::World::Current().GetRandom().Range(0, static_cast<int>(pairs.size())))];
}

}  // namespace

void GradientBackground::Fields(engine::FieldVisitor& v) {
  Component::Fields(v);
  v.Field("colorPairs", colorPairs);
  v.Field("bgCamera", bgCamera);
  v.Field("skyline", skyline);
}

void GradientBackground::Start() { ChangeColor(); }

void GradientBackground::ChangeColor() {
  const ColorPair* pair = Pick(colorPairs);
  if (!pair) return;
  if (bgCamera) bgCamera->BackgroundColor = pair->CameraColor;
  if (skyline) skyline->SetColor(pair->SkylineColor);
}

void PlaneBackground::Fields(engine::FieldVisitor& v) {
  Component::Fields(v);
  v.Field("colorSpritePairs", colorSpritePairs);
  v.Field("planeMesh", planeMesh);
  v.Field("background", background);
  v.Field("autoStart", autoStart);
}

void PlaneBackground::Start() {
  if (autoStart) ChangeColor();
}

void PlaneBackground::ChangeColor() {
  const BackgroundColorSpritePair* pair = Pick(colorSpritePairs);
  if (!pair) return;
  if (planeMesh) planeMesh->SetColor(pair->PlaneColor);
  if (background) background->SetSprite(pair->Sprite.Asset);
}

}  // namespace game
