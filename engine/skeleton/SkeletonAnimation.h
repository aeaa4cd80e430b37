#pragma once
// A skeleton in the world: posed at its object's transform, advanced every
// frame by the game's scaled time (unless AutoAdvance is off), drawn through
// the draw list among the sprites by its SortingOrder.
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Tintable.h"
#include "engine/render/DrawItemSource.h"
#include "engine/skeleton/SkeletonPlayer.h"

namespace engine {

class SkeletonAnimation : public Component, public SkeletonPlayer, public Tintable, public DrawItemSource {
  RUBOUT_COMPONENT(SkeletonAnimation)

 public:
  int SortingOrder = 0;

  void Fields(FieldVisitor& v) override;

  // The skeleton's colour with alpha.
  Color GetColor() const override { return GetSkeleton().GetColor(); }
  void SetColor(Color value) override { GetSkeleton().SetColor(value); }

  // A bone's origin in world space; the object's position for an unknown bone.
  Vec3 BoneWorldPosition(const std::string& bone) const;

  int DrawSortingOrder() const override { return SortingOrder; }
  void AppendDrawItems(std::vector<DrawItem>& out) const override;

 protected:
  void Awake() override { Rebuild(); }
  void Update() override;
};

}  // namespace engine
