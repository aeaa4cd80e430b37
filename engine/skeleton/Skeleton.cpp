/*
 * Poses one skeleton and turns it into draw items. Setup values are copied from the shared data
 * into the bones and slots, where callers may change them, and UpdateWorldTransform composes the
 * local poses into world transforms. Drawing reads those stored transforms, so it shows the pose
 * as of the last update. Bones, slots and the skin worn point into the data, which the skeleton's
 * shared pointer keeps alive.
 */
#include "engine/skeleton/Skeleton.h"

#include <cmath>
#include <utility>

#include "engine/core/Transform.h"

namespace engine {
namespace {

// A 2D affine map: x' = a x + b y + x0, y' = c x + d y + y0.
struct Affine {
  float A = 1, B = 0, C = 0, D = 1, X = 0, Y = 0;

  // Scales first, then rotates, then moves. With x 3, y 0, 90 degrees and scales 2 and 1, the
  // point (1, 0) becomes (2, 0), then (0, 2), then (3, 2).
  static Affine Pose(float x, float y, float degrees, float scaleX, float scaleY) {
    const float cosine = std::cos(degrees * DegToRad), sine = std::sin(degrees * DegToRad);
    return {cosine * scaleX, -sine * scaleY, sine * scaleX, cosine * scaleY, x, y};
  }
  // The product applies `o` first, then this map, so a parent goes on the left.
  Affine operator*(const Affine& o) const {
    return {A * o.A + B * o.C, A * o.B + B * o.D,     C * o.A + D * o.C,
            C * o.B + D * o.D, A * o.X + B * o.Y + X, C * o.X + D * o.Y + Y};
  }
  Mat4 ToMat4() const {
    Mat4 m;
    m.At(0, 0) = A, m.At(0, 1) = B, m.At(1, 0) = C, m.At(1, 1) = D;
    m.At(0, 3) = X, m.At(1, 3) = Y;
    return m;
  }
};

Color Multiply(Color a, Color b) { return {a.R * b.R, a.G * b.G, a.B * b.B, a.A * b.A}; }

}  // namespace

void Bone::SetToSetupPose() {
  X = data->X, Y = data->Y;
  Rotation = data->Rotation;
  ScaleX = data->ScaleX, ScaleY = data->ScaleY;
}

Vec3 Bone::WorldPosition(const Transform& object) const { return object.TransformPoint({worldX, worldY, 0}); }

// The direction of the bone's x axis, from -180 to 180. A flip shows in it: an unscaled root at 30
// degrees under ScaleX -1 has a = -0.87 and c = 0.5, which gives 150.
float Bone::WorldRotation() const { return std::atan2(c, a) * RadToDeg; }

void Slot::SetToSetupPose() {
  SlotColor = data->SetupColor;
  AttachmentName = data->SetupAttachment;
}

// `data` is declared before `skin` in the class, so it is already set when the default skin is
// taken from it.
Skeleton::Skeleton(std::shared_ptr<const SkeletonData> source) : data(std::move(source)), skin(&data->DefaultSkin()) {
  bones.reserve(data->Bones.size());
  for (const BoneData& bone : data->Bones) bones.emplace_back(bone);
  slots.reserve(data->Slots.size());
  for (const SlotData& slot : data->Slots) slots.emplace_back(slot);
  SetToSetupPose();
  UpdateWorldTransform();
}

bool Skeleton::SetSkin(const std::string& name) {
  const Skin* found = data->FindSkin(name);
  if (!found) return false;
  skin = found;
  return true;
}

Bone* Skeleton::FindBone(const std::string& name) {
  const int index = data->FindBone(name);
  return index < 0 ? nullptr : &bones[static_cast<size_t>(index)];
}

const Bone* Skeleton::FindBone(const std::string& name) const {
  const int index = data->FindBone(name);
  return index < 0 ? nullptr : &bones[static_cast<size_t>(index)];
}

Slot* Skeleton::FindSlot(const std::string& name) {
  const int index = data->FindSlot(name);
  return index < 0 ? nullptr : &slots[static_cast<size_t>(index)];
}

void Skeleton::SetToSetupPose() {
  SetBonesToSetupPose();
  SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
  for (Bone& bone : bones) bone.SetToSetupPose();
}

void Skeleton::SetSlotsToSetupPose() {
  for (Slot& slot : slots) slot.SetToSetupPose();
}

void Skeleton::UpdateWorldTransform() {
  // Parents come before their children in the data, so one pass suffices.
  const Affine flip{ScaleX, 0, 0, ScaleY, 0, 0};
  // A root starts from the flip; a child starts from its parent's finished transform, which
  // already holds it. With ScaleX -1, a root at x 2 lands at -2.
  for (Bone& bone : bones) {
    const int parent = bone.Data().Parent;
    Affine parentWorld = flip;
    if (parent >= 0) {
      const Bone& p = bones[static_cast<size_t>(parent)];
      parentWorld = {p.a, p.b, p.c, p.d, p.worldX, p.worldY};
    }
    const Affine world = parentWorld * Affine::Pose(bone.X, bone.Y, bone.Rotation, bone.ScaleX, bone.ScaleY);
    bone.a = world.A, bone.b = world.B, bone.c = world.C, bone.d = world.D;
    bone.worldX = world.X, bone.worldY = world.Y;
  }
}

// `slot` must be below the slot count. A name found in neither the worn skin nor the default one
// gives null.
const RegionAttachment* Skeleton::Attachment(size_t slot) const {
  const std::string& name = slots[slot].AttachmentName;
  if (name.empty()) return nullptr;
  const int index = static_cast<int>(slot);
  if (const RegionAttachment* found = skin->Find(index, name)) return found;
  return data->DefaultSkin().Find(index, name);
}

void Skeleton::AppendDrawItems(const Mat4& skeletonToTarget, std::vector<DrawItem>& out) const {
  for (size_t i = 0; i < slots.size(); ++i) {
    const RegionAttachment* attachment = Attachment(i);
    if (!attachment || !attachment->Image || !attachment->Image->GetTexture()) continue;
    const Sprite& sprite = *attachment->Image;
    const Color tint = Multiply(color, slots[i].SlotColor);
    if (tint.A <= 0 || sprite.TextureRect().Empty()) continue;
    const Bone& bone = bones[static_cast<size_t>(slots[i].Data().Bone)];
    const Rect local = sprite.LocalBounds();
    // Maps the unit square onto the sprite's bounds: with X -0.5, Y -0.5, Width 1 and Height 2,
    // corner (1, 1) lands at (0.5, 1.5).
    const Affine quad{local.Width, 0, 0, local.Height, local.X, local.Y};
    const Affine inBone =
        Affine::Pose(attachment->X, attachment->Y, attachment->Rotation, attachment->ScaleX, attachment->ScaleY);
    const Affine boneWorld{bone.a, bone.b, bone.c, bone.d, bone.worldX, bone.worldY};
    // The product reads right to left: unit square, bone space, skeleton space, target space.
    out.push_back(
        {sprite.GetTexture(), sprite.TextureRect(), skeletonToTarget * (boneWorld * inBone * quad).ToMat4(), tint});
  }
}

}  // namespace engine
