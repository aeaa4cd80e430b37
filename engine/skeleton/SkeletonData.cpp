/*
 * Reads a skeleton file's JSON text into shared data and answers lookups by name on the result.
 * The text first fills plain entry structs whose Fields methods name the keys, with references
 * still held as names. The Linker then moves the entries into a SkeletonData, bones first, then
 * slots, skins and animations, since each step looks up names that earlier steps have added. The
 * first fault stops the work, and the caller gets null and a message instead of half-linked data.
 */
#include "engine/skeleton/SkeletonData.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>

#include "engine/storage/JsonRecord.h"

namespace engine {

// The pointer leads into this skin's own map, so it is good only while the skin and that entry
// exist. LinkSkins gives each skin one map per slot, even where the skin has nothing for it.
const RegionAttachment* Skin::Find(int slot, const std::string& name) const {
  if (slot < 0 || static_cast<size_t>(slot) >= Attachments.size()) return nullptr;
  const auto& named = Attachments[static_cast<size_t>(slot)];
  auto found = named.find(name);
  return found == named.end() ? nullptr : &found->second;
}

// A linear scan in list order. While linking it sees just the bones added so far, and LinkBones
// relies on that to reject a parent listed later.
int SkeletonData::FindBone(const std::string& name) const {
  for (size_t i = 0; i < Bones.size(); ++i)
    if (Bones[i].Name == name) return static_cast<int>(i);
  return -1;
}

int SkeletonData::FindSlot(const std::string& name) const {
  for (size_t i = 0; i < Slots.size(); ++i)
    if (Slots[i].Name == name) return static_cast<int>(i);
  return -1;
}

const Skin* SkeletonData::FindSkin(const std::string& name) const {
  for (const Skin& skin : Skins)
    if (skin.Name == name) return &skin;
  return nullptr;
}

// Needs a skin named "default" in the list, as the result of FindSkin is dereferenced unchecked.
// LinkSkins adds one before anything else.
const Skin& SkeletonData::DefaultSkin() const { return *FindSkin("default"); }

const Animation* SkeletonData::FindAnimation(const std::string& name) const {
  for (const Animation& animation : Animations)
    if (animation.Name == name) return &animation;
  return nullptr;
}

// Image is not a field of the file; LinkSkins fills it from SpritePath when there is a sprite
// loader.
void RegionAttachment::Fields(FieldVisitor& v) {
  v.Field("sprite", SpritePath, {.Required = true});
  v.Field("x", X);
  v.Field("y", Y);
  v.Field("rotation", Rotation);
  v.Field("scaleX", ScaleX);
  v.Field("scaleY", ScaleY);
}

namespace {

// The file as written: bones, slots and timelines name what they refer to;
// linking (below) turns the names into indices.

struct BoneEntry {
  BoneData Bone;
  // Without a value the bone is a root and its index stays -1. A written name must resolve, or
  // linking fails.
  std::optional<std::string> Parent;
  void Fields(FieldVisitor& v) {
    v.Field("name", Bone.Name, {.Required = true, .NotEmpty = true});
    v.Field("parent", Parent);
    v.Field("x", Bone.X);
    v.Field("y", Bone.Y);
    v.Field("rotation", Bone.Rotation);
    v.Field("scaleX", Bone.ScaleX);
    v.Field("scaleY", Bone.ScaleY);
  }
};

struct SlotEntry {
  SlotData Slot;
  std::string Bone;
  void Fields(FieldVisitor& v) {
    v.Field("name", Slot.Name, {.Required = true, .NotEmpty = true});
    v.Field("bone", Bone, {.Required = true});
    v.Field("color", Slot.SetupColor, {.Min = 0, .Max = 1});
    v.Field("attachment", Slot.SetupAttachment);
  }
};

// A curve is a name ("easeIn") or a bezier [x1, y1, x2, y2].
class CurveChoice final : public ChoiceAccess {
 public:
  explicit CurveChoice(Curve& curve) : curve(&curve), bezier(curve) {}
  const char* What() const override { return "curve"; }
  std::vector<std::string> Names() const override {
    std::vector<std::string> names;
    for (const Named& n : named) names.emplace_back(n.Name);
    return names;
  }
  // Compares the kind and all four control points exactly. A bezier holding 0.42f, 0, 1, 1 is
  // reported as "easeIn", index 2; one that matches no preset gives -1.
  int Index() const override {
    for (size_t i = 0; i < std::size(named); ++i) {
      const Curve& c = named[i].Shape;
      if (c.Type == curve->Type && c.X1 == curve->X1 && c.Y1 == curve->Y1 && c.X2 == curve->X2 && c.Y2 == curve->Y2)
        return static_cast<int>(i);
    }
    return -1;
  }
  // Copies the whole preset, control points included, so that Index finds the same entry again
  // afterwards.
  void Select(size_t index) override { *curve = named[index].Shape; }
  TupleAccess* FullForm() override { return &bezier; }

 private:
  struct Named {
    const char* Name;
    Curve Shape;
  };
  static constexpr Named named[] = {{"linear", {Curve::Kind::Linear}},
                                    {"stepped", {Curve::Kind::Stepped}},
                                    {"easeIn", {Curve::Kind::Bezier, 0.42f, 0, 1, 1}},
                                    {"easeOut", {Curve::Kind::Bezier, 0, 0, 0.58f, 1}},
                                    {"easeInOut", {Curve::Kind::Bezier, 0.42f, 0, 0.58f, 1}}};

  class Bezier final : public TupleAccess {
   public:
    explicit Bezier(Curve& curve) : curve(&curve) {}
    std::string Form() const override { return "a bezier [x1, y1, x2, y2]"; }
    void Fields(FieldVisitor& v) override {
      // Visiting the tuple is enough to turn the curve into a bezier, whatever kind it was before.
      curve->Type = Curve::Kind::Bezier;
      // For an easing curve from (0, 0) to (1, 1), keeping both x values within 0 to 1 means it
      // never runs backwards along x, so each x has one y. The y values are left free, which lets
      // a curve overshoot.
      v.Field("x1", curve->X1, {.Min = 0, .Max = 1});
      v.Field("y1", curve->Y1);
      v.Field("x2", curve->X2, {.Min = 0, .Max = 1});
      v.Field("y2", curve->Y2);
    }

   private:
    Curve* curve;
  };

  Curve* curve;
  Bezier bezier;
};

// Each kind of timeline has keys of its own form; every key has a time.
void KeyTime(FieldVisitor& v, Key& key) { v.Field("time", key.Time, {.Min = 0}); }

struct RotateKey {
  Key Value;
  void Fields(FieldVisitor& v) {
    KeyTime(v, Value);
    v.Field("curve", CurveChoice(Value.Out));
    v.Field("angle", Value.Values[0]);
  }
};

// Translate keys default to 0 (no move), scale keys to 1 (no change).
template <int Neutral>
struct PairKey {
  // The start values stand for whichever of x and y is not read: a scale key holding just "y": 2
  // ends up as 1, 2.
  Key Value{.Values = {Neutral, Neutral, 0, 0}};
  void Fields(FieldVisitor& v) {
    KeyTime(v, Value);
    v.Field("curve", CurveChoice(Value.Out));
    v.Field("x", Value.Values[0]);
    v.Field("y", Value.Values[1]);
  }
};

struct ColorKey {
  Key Value;
  // Read apart from the key, then copied into its four Values by LinkAnimations before the key is
  // moved into a timeline.
  Color Tint = Color::White();
  void Fields(FieldVisitor& v) {
    KeyTime(v, Value);
    v.Field("curve", CurveChoice(Value.Out));
    v.Field("color", Tint, {.Required = true, .Min = 0, .Max = 1});
  }
};

// Has no curve field, because names cannot be blended; LinkAnimations makes these keys stepped.
struct AttachmentKey {
  Key Value;
  void Fields(FieldVisitor& v) {
    KeyTime(v, Value);
    v.Field("name", Value.Attachment, {.Nullable = true});
  }
};

struct BoneTimelines {
  std::vector<RotateKey> Rotate;
  std::vector<PairKey<0>> Translate;
  std::vector<PairKey<1>> Scale;
  void Fields(FieldVisitor& v) {
    v.Field("rotate", Rotate, {.NotEmpty = true});
    v.Field("translate", Translate, {.NotEmpty = true});
    v.Field("scale", Scale, {.NotEmpty = true});
  }
};

struct SlotTimelines {
  std::vector<ColorKey> Tint;
  std::vector<AttachmentKey> Attachment;
  void Fields(FieldVisitor& v) {
    v.Field("color", Tint, {.NotEmpty = true});
    v.Field("attachment", Attachment, {.NotEmpty = true});
  }
};

struct AnimationEntry {
  // Optional, so that a missing duration can be told from a written 0; a missing one becomes the
  // time of the last key.
  std::optional<float> Duration;
  std::map<std::string, BoneTimelines> Bones;
  std::map<std::string, SlotTimelines> Slots;
  void Fields(FieldVisitor& v) {
    v.Field("duration", Duration);
    v.Field("bones", Bones);
    v.Field("slots", Slots);
  }
};

// Attachments by skin, slot and attachment name.
using SkinEntries = std::map<std::string, std::map<std::string, std::map<std::string, RegionAttachment>>>;

struct SkeletonFile {
  std::vector<BoneEntry> Bones;
  std::vector<SlotEntry> Slots;
  SkinEntries Skins;
  // A map, so the linked animations come out in order of name, not in the order of the file.
  std::map<std::string, AnimationEntry> Animations;
  void Fields(FieldVisitor& v) {
    v.Field("bones", Bones);
    v.Field("slots", Slots);
    v.Field("skins", Skins);
    v.Field("animations", Animations);
  }
};

std::string Quote(const std::string& s) { return "\"" + s + "\""; }

// Turns the file's names into indices, loads the sprites and checks what the
// file's reader cannot: every name refers to something that is there. Each
// step returns false with `fault` ("bones[1].parent: no bone named ...").
class Linker {
 public:
  Linker(const SpriteLoader& loadSprite, SkeletonData& out, std::string& fault)
      : loadSprite(loadSprite), out(out), fault(fault) {}

  // The order matters: slots look up bones, skins are sized by the slots, and the attachment
  // checks need the skins. A failure leaves `out` partly filled and `file` partly moved from, so
  // neither should be used after false.
  bool Link(SkeletonFile& file) {
    return LinkBones(file.Bones) && LinkSlots(file.Slots) && LinkSkins(file.Skins) && CheckSetupAttachments() &&
           LinkAnimations(file.Animations);
  }

 private:
  bool Fail(const std::string& field, const std::string& what) {
    fault = field + ": " + what;
    return false;
  }

  bool LinkBones(std::vector<BoneEntry>& bones) {
    for (size_t i = 0; i < bones.size(); ++i) {
      const std::string field = "bones[" + std::to_string(i) + "]";
      BoneData& bone = bones[i].Bone;
      if (out.FindBone(bone.Name) >= 0) return Fail(field + ".name", "a second bone named " + Quote(bone.Name));
      if (bones[i].Parent) {
        // The bone itself is not in the list yet, so naming itself or a later bone as parent
        // fails. Each parent index is thus lower than the bone's own, which rules out cycles and
        // lets Skeleton::UpdateWorldTransform work in one pass.
        bone.Parent = out.FindBone(*bones[i].Parent);
        if (bone.Parent < 0)
          return Fail(field + ".parent", "no bone named " + Quote(*bones[i].Parent) + " listed before it");
      }
      // Moved only after the checks, whose messages still need the name.
      out.Bones.push_back(std::move(bone));
    }
    return true;
  }

  bool LinkSlots(std::vector<SlotEntry>& slots) {
    for (size_t i = 0; i < slots.size(); ++i) {
      const std::string field = "slots[" + std::to_string(i) + "]";
      SlotData& slot = slots[i].Slot;
      if (out.FindSlot(slot.Name) >= 0) return Fail(field + ".name", "a second slot named " + Quote(slot.Name));
      slot.Bone = out.FindBone(slots[i].Bone);
      if (slot.Bone < 0) return Fail(field + ".bone", "no bone named " + Quote(slots[i].Bone));
      out.Slots.push_back(std::move(slot));
    }
    return true;
  }

  // The default skin comes first, and is there even when the file has none.
  bool LinkSkins(SkinEntries& skins) {
    // A file with skins "blue", "default" and "red" gives the order default, blue, red.
    out.Skins.push_back({"default", {}});
    for (const auto& entry : skins)
      if (entry.first != "default") out.Skins.push_back({entry.first, {}});
    for (Skin& skin : out.Skins) {
      // One map per slot, so a slot index is a valid index in every skin.
      skin.Attachments.resize(out.Slots.size());
      // For a file without a default skin the subscript inserts an empty entry, and the loop has
      // nothing to do.
      for (auto& [slotName, attachments] : skins[skin.Name]) {
        const std::string field = "skins." + skin.Name + "." + slotName;
        const int slot = out.FindSlot(slotName);
        if (slot < 0) return Fail(field, "no slot named " + Quote(slotName));
        for (auto& [name, region] : attachments) {
          // An empty loader is allowed: Image stays null, and Skeleton::AppendDrawItems skips such
          // attachments.
          if (loadSprite) {
            std::string error;
            region.Image = loadSprite(region.SpritePath, error);
            if (!region.Image)
              return Fail(field + "." + name + ".sprite", error.empty() ? "could not be loaded" : error);
          }
          skin.Attachments[static_cast<size_t>(slot)][name] = std::move(region);
        }
      }
    }
    return true;
  }

  bool AnySkinHas(int slot, const std::string& name) const {
    for (const Skin& skin : out.Skins)
      if (skin.Find(slot, name)) return true;
    return false;
  }

  std::string NoAttachment(int slot, const std::string& name) const {
    return "no skin has an attachment " + Quote(name) + " for slot " + Quote(out.Slots[static_cast<size_t>(slot)].Name);
  }

  // It is enough that one skin has the attachment, not necessarily the default one. Under a skin
  // where neither it nor the default has the name, the slot shows nothing. An empty name needs no
  // check.
  bool CheckSetupAttachments() {
    for (size_t i = 0; i < out.Slots.size(); ++i) {
      const std::string& name = out.Slots[i].SetupAttachment;
      if (!name.empty() && !AnySkinHas(static_cast<int>(i), name))
        return Fail("slots[" + std::to_string(i) + "].attachment", NoAttachment(static_cast<int>(i), name));
    }
    return true;
  }

  bool LinkAnimations(std::map<std::string, AnimationEntry>& animations) {
    for (auto& [name, entry] : animations) {
      const std::string field = "animations." + name;
      Animation animation;
      animation.Name = name;
      for (auto& [boneName, timelines] : entry.Bones) {
        const std::string boneField = field + ".bones." + boneName;
        const int bone = out.FindBone(boneName);
        if (bone < 0) return Fail(boneField, "no bone named " + Quote(boneName));
        if (!AddTimeline(animation, TimelineKind::Rotate, bone, timelines.Rotate, boneField + ".rotate") ||
            !AddTimeline(animation, TimelineKind::Translate, bone, timelines.Translate, boneField + ".translate") ||
            !AddTimeline(animation, TimelineKind::Scale, bone, timelines.Scale, boneField + ".scale"))
          return false;
      }
      for (auto& [slotName, timelines] : entry.Slots) {
        const std::string slotField = field + ".slots." + slotName;
        const int slot = out.FindSlot(slotName);
        if (slot < 0) return Fail(slotField, "no slot named " + Quote(slotName));
        // Must come before AddTimeline, which moves the keys away. The order in Values is red,
        // green, blue, alpha.
        for (ColorKey& key : timelines.Tint) {
          const Color& c = key.Tint;
          key.Value.Values[0] = c.R, key.Value.Values[1] = c.G, key.Value.Values[2] = c.B, key.Value.Values[3] = c.A;
        }
        for (size_t k = 0; k < timelines.Attachment.size(); ++k) {
          Key& key = timelines.Attachment[k].Value;
          key.Out.Type = Curve::Kind::Stepped;
          // An empty name is accepted without a lookup, as it hides the slot's attachment.
          if (!key.Attachment.empty() && !AnySkinHas(slot, key.Attachment))
            return Fail(slotField + ".attachment[" + std::to_string(k) + "].name", NoAttachment(slot, key.Attachment));
        }
        if (!AddTimeline(animation, TimelineKind::Color, slot, timelines.Tint, slotField + ".color") ||
            !AddTimeline(animation, TimelineKind::Attachment, slot, timelines.Attachment, slotField + ".attachment"))
          return false;
      }
      float lastKey = 0;
      // The last key of a timeline is its latest, and `back()` has a key to return, because
      // AddTimeline checks the order and adds no timeline without keys.
      for (const Timeline& timeline : animation.Timelines) lastKey = std::max(lastKey, timeline.Keys.back().Time);
      // With a last key at 1.5, no duration gives 1.5, a duration of 2 leaves half a second after
      // that key, and a duration of 1 is refused. An animation without keys or duration gets 0.
      animation.Duration = entry.Duration.value_or(lastKey);
      if (animation.Duration < lastKey)
        return Fail(field + ".duration", "shorter than the animation's last key at " + std::to_string(lastKey));
      out.Animations.push_back(std::move(animation));
    }
    return true;
  }

  // Keys of one timeline, in time order; none written, no timeline.
  template <class Entry>
  bool AddTimeline(Animation& animation, TimelineKind kind, int target, std::vector<Entry>& keys,
                   const std::string& field) {
    if (keys.empty()) return true;
    Timeline timeline{kind, target, {}};
    for (size_t i = 0; i < keys.size(); ++i) {
      // Equal times pass, so 0, 1, 1 is fine, while 0, 1, 0.5 fails at index 2. The previous key
      // has been moved from by now, but a move leaves its float Time unchanged.
      if (i > 0 && keys[i].Value.Time < keys[i - 1].Value.Time)
        return Fail(field + "[" + std::to_string(i) + "].time", "keys must be in time order");
      timeline.Keys.push_back(std::move(keys[i].Value));
    }
    animation.Timelines.push_back(std::move(timeline));
    return true;
  }

  // Held by reference, like the two members below, so all three must outlive the Linker;
  // ParseSkeletonData uses it as a temporary within one expression.
  const SpriteLoader& loadSprite;
  SkeletonData& out;
  std::string& fault;
};

}  // namespace

// There are two places to fail: reading, whose error is passed on as it is, and linking, whose
// fault names just the field and gets the file name put in front. `error` is not touched on
// success, so test the returned pointer.
std::shared_ptr<SkeletonData> ParseSkeletonData(const std::string& text, const std::string& fileName,
                                                const SpriteLoader& loadSprite, std::string& error) {
  SkeletonFile file;
  if (JsonReadResult read = JsonRecord::ReadContent(text, fileName, file); !read) {
    error = read.Error;
    return nullptr;
  }
  auto data = std::make_shared<SkeletonData>();
  data->Name = fileName;
  std::string fault;
  if (!Linker(loadSprite, *data, fault).Link(file)) {
    error = fileName + ": " + fault;
    return nullptr;
  }
  return data;
}

}  // namespace engine
