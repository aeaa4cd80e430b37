#pragma once
// One posed instance of a skeleton's data: bones with their current local pose
// and world transform, slots with their colour and attachment, the skin worn,
// the flip and the colour. Skeleton space is the owning object's local space.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Tintable.h"
#include "engine/render/DrawList.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

class Transform;

class Bone {
 public:
  explicit Bone(const BoneData& data) : data(&data) {}

  const BoneData& Data() const { return *data; }
  const std::string& Name() const { return data->Name; }

  // The local pose, relative to the parent bone.
  float X = 0, Y = 0;
  float Rotation = 0;  // degrees
  float ScaleX = 1, ScaleY = 1;

  void SetToSetupPose();

  // After Skeleton::UpdateWorldTransform: the bone's origin in skeleton space
  // (its object's local space, flip included), and in world space through the
  // object's transform.
  Vec2 WorldPosition() const { return {worldX, worldY}; }
  Vec3 WorldPosition(const Transform& object) const;
  // The bone's rotation in skeleton space, degrees.
  float WorldRotation() const;

 private:
  friend class Skeleton;
  const BoneData* data;
  float a = 1, b = 0, c = 0, d = 1, worldX = 0, worldY = 0;
};

class Slot {
 public:
  explicit Slot(const SlotData& data) : data(&data) {}

  const SlotData& Data() const { return *data; }
  const std::string& Name() const { return data->Name; }

  Color SlotColor = Color::White();
  std::string AttachmentName;  // empty: the slot shows nothing

  void SetToSetupPose();

 private:
  const SlotData* data;
};

class Skeleton : public Tintable {
 public:
  explicit Skeleton(std::shared_ptr<const SkeletonData> data);

  const SkeletonData& Data() const { return *data; }

  // Mirrors the whole skeleton: -1 flips it horizontally.
  float ScaleX = 1;
  float ScaleY = 1;

  Color GetColor() const override { return color; }
  void SetColor(Color value) override { color = value; }

  // Wears a skin by name; slots then show that skin's attachments, falling back
  // to the default skin's. False (nothing changes) for an unknown skin.
  bool SetSkin(const std::string& name);
  const Skin& CurrentSkin() const { return *skin; }

  std::vector<Bone>& Bones() { return bones; }
  const std::vector<Bone>& Bones() const { return bones; }
  std::vector<Slot>& Slots() { return slots; }
  const std::vector<Slot>& Slots() const { return slots; }
  // Null when there is none of that name.
  Bone* FindBone(const std::string& name);
  const Bone* FindBone(const std::string& name) const;
  Slot* FindSlot(const std::string& name);

  void SetToSetupPose();
  void SetBonesToSetupPose();
  void SetSlotsToSetupPose();

  // Works out every bone's world transform from the local poses.
  void UpdateWorldTransform();

  // What a slot shows in the current skin; null for none.
  const RegionAttachment* Attachment(size_t slot) const;
  // Appends a draw item per shown attachment, in draw order: `skeletonToTarget`
  // maps skeleton space to the space drawn in (the world, or the screen).
  void AppendDrawItems(const Mat4& skeletonToTarget, std::vector<DrawItem>& out) const;

 private:
  std::shared_ptr<const SkeletonData> data;
  std::vector<Bone> bones;
  std::vector<Slot> slots;
  const Skin* skin;
  Color color = Color::White();
};

}  // namespace engine
