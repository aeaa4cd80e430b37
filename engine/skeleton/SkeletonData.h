#pragma once
// The shared, read-only description of a skeleton, loaded from a skeleton file
// (the format is in docs/SKELETON.md): bones in their setup pose, slots in
// draw order, skins of region attachments and animations. Every skeleton made
// from one file shares one SkeletonData.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/Animation.h"

namespace engine {

struct BoneData {
  std::string Name;
  int Parent = -1;  // index of the parent bone, -1 for a root; parents come first
  float X = 0, Y = 0;
  float Rotation = 0;  // degrees, counter-clockwise
  float ScaleX = 1, ScaleY = 1;
};

struct SlotData {
  std::string Name;
  int Bone = 0;
  Color SetupColor = Color::White();
  std::string SetupAttachment;  // empty: nothing shown
};

// A sprite placed in its slot's bone space.
struct RegionAttachment {
  std::string SpritePath;
  std::shared_ptr<Sprite> Image;  // null only when the file was read without sprites
  float X = 0, Y = 0;
  float Rotation = 0;
  float ScaleX = 1, ScaleY = 1;

  void Fields(FieldVisitor& v);  // the file's fields: the sprite by its path
};

struct Skin {
  std::string Name;
  // Attachments by slot index, then by attachment name.
  std::vector<std::map<std::string, RegionAttachment>> Attachments;

  const RegionAttachment* Find(int slot, const std::string& name) const;
};

class SkeletonData {
 public:
  std::string Name;  // the file it was read from, for messages
  std::vector<BoneData> Bones;
  std::vector<SlotData> Slots;  // in draw order, first drawn first
  std::vector<Skin> Skins;      // the "default" skin is always there
  std::vector<Animation> Animations;

  int FindBone(const std::string& name) const;
  int FindSlot(const std::string& name) const;
  const Skin* FindSkin(const std::string& name) const;
  const Skin& DefaultSkin() const;
  const Animation* FindAnimation(const std::string& name) const;
};

// Loads a region attachment's sprite by its content path; null with `error` set.
using SpriteLoader = std::function<std::shared_ptr<Sprite>(const std::string& path, std::string& error)>;

// Reads a skeleton file's text. Null with `error` naming `fileName` and the
// field at fault ("content/skeletons/cat.json: animations.walk.bones.tail: no
// bone named \"tail\"").
// Without a sprite loader the attachments keep their paths and no sprites.
std::shared_ptr<SkeletonData> ParseSkeletonData(const std::string& text, const std::string& fileName,
                                                const SpriteLoader& loadSprite, std::string& error);

}  // namespace engine
