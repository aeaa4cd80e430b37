/*
 * Turns the JSON text of a skeleton into a SkeletonData and finds its entries by name.
 * ParseSkeletonData gives the parsed root to a Parser, which fills the data stage by stage,
 * resolving names to indexes against what earlier stages stored. The small readers check one value
 * each and throw a FieldError with the field's path; ParseSkeletonData catches it, reports it
 * through `error` and drops the half-filled data. After loading, the Find methods scan the same
 * lists.
 */
#include "engine/skeleton/SkeletonData.h"
#include "engine/storage/JsonRead.h"
#include "engine/storage/JsonText.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

namespace engine {

// The bounds check also covers a skin whose Attachments list is shorter than the slot list, even
// empty. A slot out of range and an unknown name both give null. The pointer refers to the map's
// own entry, so it lasts only as long as that entry does.
const RegionAttachment* Skin::Find(int slot, const std::string& name) const {
  if (slot < 0 || static_cast<size_t>(slot) >= Attachments.size()) return nullptr;
  const auto& named = Attachments[static_cast<size_t>(slot)];
  auto found = named.find(name);
  return found == named.end() ? nullptr : &found->second;
}

// A linear scan giving the first match. The parser also calls it on the list while it is still
// being filled, and relies on seeing only the bones read so far.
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

// Needs a skin named "default" in Skins, as the lookup is dereferenced without a test. ReadSkins
// adds one even when the file lists no skins; data built by hand must do the same.
const Skin& SkeletonData::DefaultSkin() const { return *FindSkin("default"); }

const Animation* SkeletonData::FindAnimation(const std::string& name) const {
  for (const Animation& animation : Animations)
    if (animation.Name == name) return &animation;
  return nullptr;
}

namespace {

using Json = nlohmann::json;

// A fault in the file: the dotted path of the field and what is wrong with it.
struct FieldError : std::runtime_error {
  // Gives messages such as `bones[2].x: expected a number`; ParseSkeletonData puts the file name
  // in front.
  FieldError(const std::string& field, const std::string& what) : std::runtime_error(field + ": " + what) {}
};

std::string Quote(const std::string& s) { return "\"" + s + "\""; }

// Hands back the value it was given, so a check can be wrapped around an expression in place. The
// result is a reference to the caller's value, not a copy.
const Json& Object(const Json& value, const std::string& field) {
  if (!value.is_object()) throw FieldError(field, "expected an object");
  return value;
}

const Json& Array(const Json& value, const std::string& field) {
  if (!value.is_array()) throw FieldError(field, "expected a list");
  return value;
}

// The range is checked on the double, before narrowing: 1e39 is a finite double but above float's
// largest value, about 3.4e38, so it is refused and never reaches the cast.
float Number(const Json& value, const std::string& field) {
  if (!value.is_number()) throw FieldError(field, "expected a number");
  const double n = value.get<double>();
  if (!std::isfinite(n) || std::fabs(n) > std::numeric_limits<float>::max())
    throw FieldError(field, "number out of range");
  return static_cast<float>(n);
}

std::string String(const Json& value, const std::string& field) {
  if (!value.is_string()) throw FieldError(field, "expected a string");
  return value.get<std::string>();
}

// Refuses keys outside `known`, so a misspelt one does not pass unnoticed.
void OnlyKeys(const Json& object, const std::string& field, std::initializer_list<const char*> known) {
  for (const auto& item : object.items()) {
    bool found = false;
    std::string list;
    for (const char* k : known) {
      found = found || item.key() == k;
      list += list.empty() ? k : std::string(", ") + k;
    }
    // A bone with the key "rotaton" stops the load with `bones[0].rotaton: unknown field (known:
    // name, parent, ...)`.
    if (!found) throw FieldError(field + "." + item.key(), "unknown field (known: " + list + ")");
  }
}

// The fallback is for a missing key only: a key that is present must hold a number, so null is
// refused. `contains` has to come first because operator[] on a const json requires the key to
// exist.
float OptionalNumber(const Json& object, const char* key, const std::string& field, float fallback) {
  return object.contains(key) ? Number(object[key], field + "." + key) : fallback;
}

// Colours are written as in scenes and effects: {"r": 1, "g": 0.5, "b": 0, "a": 1}.
Color ReadColor(const Json& value, const std::string& field) {
  Color color;
  std::string error;
  if (!jsonread::ReadColor(value, color, error)) throw FieldError(field, error);
  return color;
}

// Takes either a curve's name or a list of four numbers. Errors in the four numbers name the
// curve's field as a whole, not the element.
Curve ReadCurve(const Json& value, const std::string& field) {
  Curve curve;
  if (value.is_string()) {
    const std::string name = value.get<std::string>();
    const struct {
      const char* Name;
      Curve Shape;
    } named[] = {{"linear", {Curve::Kind::Linear}},
                 {"stepped", {Curve::Kind::Stepped}},
                 {"easeIn", {Curve::Kind::Bezier, 0.42f, 0, 1, 1}},
                 {"easeOut", {Curve::Kind::Bezier, 0, 0, 0.58f, 1}},
                 {"easeInOut", {Curve::Kind::Bezier, 0.42f, 0, 0.58f, 1}}};
    for (const auto& n : named)
      if (name == n.Name) return n.Shape;
    throw FieldError(field, "unknown curve " + Quote(name) + " (known: linear, stepped, easeIn, easeOut, easeInOut)");
  }
  if (!value.is_array() || value.size() != 4)
    throw FieldError(field, "expected a curve name or a bezier [x1, y1, x2, y2]");
  curve.Type = Curve::Kind::Bezier;
  curve.X1 = Number(value[0], field), curve.Y1 = Number(value[1], field);
  curve.X2 = Number(value[2], field), curve.Y2 = Number(value[3], field);
  // Only x is limited. With both x values within 0 to 1 the bezier's x never runs backwards, so
  // each moment has a single value. y is free, so [0.3, -0.5, 0.7, 1.5], which overshoots at both
  // ends, is accepted.
  if (curve.X1 < 0 || curve.X1 > 1 || curve.X2 < 0 || curve.X2 > 1)
    throw FieldError(field, "bezier x values go from 0 to 1");
  return curve;
}

// Appends to `out`, which must start with empty lists: ReadSkins takes the first skin to be the
// default one. Only references are kept, so the loader and `out` must outlive the parser.
class Parser {
 public:
  Parser(const SpriteLoader& loadSprite, SkeletonData& out) : loadSprite(loadSprite), out(out) {}

  // The order is fixed by what each stage looks up: slots name bones, skins are sized by the
  // number of slots, the setup check needs all the skins, and animations name bones, slots and
  // attachments. Reading a stage earlier would make valid names fail as unknown.
  void Read(const Json& root) {
    Object(root, "file");
    OnlyKeys(root, "file", {"bones", "slots", "skins", "animations"});
    if (root.contains("bones")) ReadBones(Array(root["bones"], "bones"));
    if (root.contains("slots")) ReadSlots(Array(root["slots"], "slots"));
    // Called even without a "skins" field, with an empty object in its place, because the default
    // skin is created there.
    ReadSkins(root.contains("skins") ? Object(root["skins"], "skins") : Json::object());
    CheckSetupAttachments();
    if (root.contains("animations")) {
      for (const auto& item : Object(root["animations"], "animations").items())
        ReadAnimation(item.key(), item.value(), "animations." + item.key());
    }
  }

 private:
  void ReadBones(const Json& list) {
    for (size_t i = 0; i < list.size(); ++i) {
      const std::string field = "bones[" + std::to_string(i) + "]";
      const Json& bone = Object(list[i], field);
      OnlyKeys(bone, field, {"name", "parent", "x", "y", "rotation", "scaleX", "scaleY"});
      BoneData data;
      data.Name = RequiredName(bone, field);
      // The bone being read is not in the list yet, so any hit is an earlier bone.
      if (out.FindBone(data.Name) >= 0) throw FieldError(field + ".name", "a second bone named " + Quote(data.Name));
      if (bone.contains("parent")) {
        const std::string parent = String(bone["parent"], field + ".parent");
        // Only bones already read can be found, so a bone that names itself or a later one as
        // parent is refused. That rules out cycles and gives the parents-first order that
        // Skeleton::UpdateWorldTransform needs to finish in one pass.
        data.Parent = out.FindBone(parent);
        if (data.Parent < 0) throw FieldError(field + ".parent", "no bone named " + Quote(parent) + " listed before it");
      }
      data.X = OptionalNumber(bone, "x", field, 0);
      data.Y = OptionalNumber(bone, "y", field, 0);
      data.Rotation = OptionalNumber(bone, "rotation", field, 0);
      data.ScaleX = OptionalNumber(bone, "scaleX", field, 1);
      data.ScaleY = OptionalNumber(bone, "scaleY", field, 1);
      out.Bones.push_back(std::move(data));
    }
  }

  void ReadSlots(const Json& list) {
    for (size_t i = 0; i < list.size(); ++i) {
      const std::string field = "slots[" + std::to_string(i) + "]";
      const Json& slot = Object(list[i], field);
      OnlyKeys(slot, field, {"name", "bone", "color", "attachment"});
      SlotData data;
      data.Name = RequiredName(slot, field);
      if (out.FindSlot(data.Name) >= 0) throw FieldError(field + ".name", "a second slot named " + Quote(data.Name));
      if (!slot.contains("bone")) throw FieldError(field + ".bone", "missing");
      const std::string bone = String(slot["bone"], field + ".bone");
      // All bones are in by now and none are added afterwards, so a slot may name any of them and
      // the index stays valid.
      data.Bone = out.FindBone(bone);
      if (data.Bone < 0) throw FieldError(field + ".bone", "no bone named " + Quote(bone));
      if (slot.contains("color")) data.SetupColor = ReadColor(slot["color"], field + ".color");
      if (slot.contains("attachment")) data.SetupAttachment = String(slot["attachment"], field + ".attachment");
      out.Slots.push_back(std::move(data));
    }
  }

  void ReadSkins(const Json& skins) {
    // The default skin goes in before the loop because nlohmann::json iterates an object's keys in
    // sorted order: "armour" would come before "default" whatever the file says. Each skin gets
    // one map per slot, empty at first, so a slot index can be used directly, even for slots the
    // skin does not mention.
    out.Skins.push_back({"default", std::vector<std::map<std::string, RegionAttachment>>(out.Slots.size())});
    for (const auto& item : skins.items()) {
      const std::string field = "skins." + item.key();
      if (item.key() != "default")
        out.Skins.push_back({item.key(), std::vector<std::map<std::string, RegionAttachment>>(out.Slots.size())});
      // Good for this round of the loop only: the next push_back may move the skins in memory.
      Skin& skin = item.key() == "default" ? out.Skins.front() : out.Skins.back();
      for (const auto& slotItem : Object(item.value(), field).items()) {
        const std::string slotField = field + "." + slotItem.key();
        const int slot = out.FindSlot(slotItem.key());
        if (slot < 0) throw FieldError(slotField, "no slot named " + Quote(slotItem.key()));
        for (const auto& attachment : Object(slotItem.value(), slotField).items())
          skin.Attachments[static_cast<size_t>(slot)][attachment.key()] =
              ReadAttachment(attachment.value(), slotField + "." + attachment.key());
      }
    }
  }

  RegionAttachment ReadAttachment(const Json& value, const std::string& field) {
    Object(value, field);
    OnlyKeys(value, field, {"sprite", "x", "y", "rotation", "scaleX", "scaleY"});
    RegionAttachment region;
    if (!value.contains("sprite")) throw FieldError(field + ".sprite", "missing");
    region.SpritePath = String(value["sprite"], field + ".sprite");
    region.X = OptionalNumber(value, "x", field, 0);
    region.Y = OptionalNumber(value, "y", field, 0);
    region.Rotation = OptionalNumber(value, "rotation", field, 0);
    region.ScaleX = OptionalNumber(value, "scaleX", field, 1);
    region.ScaleY = OptionalNumber(value, "scaleY", field, 1);
    // An empty std::function tests false, and then Image stays null. With a loader, one sprite
    // that fails to load fails the whole file, using the loader's message if it set one.
    if (loadSprite) {
      std::string error;
      region.Image = loadSprite(region.SpritePath, error);
      if (!region.Image) throw FieldError(field + ".sprite", error.empty() ? "could not be loaded" : error);
    }
    return region;
  }

  // One skin having the attachment is enough. A name found only in "armour" is valid, and the slot
  // shows nothing while a skin without it is worn, since Skeleton::Attachment then returns null.
  bool AnySkinHas(int slot, const std::string& name) const {
    for (const Skin& skin : out.Skins)
      if (skin.Find(slot, name)) return true;
    return false;
  }

  void CheckSetupAttachments() const {
    for (size_t i = 0; i < out.Slots.size(); ++i) {
      const std::string& name = out.Slots[i].SetupAttachment;
      if (!name.empty() && !AnySkinHas(static_cast<int>(i), name))
        throw FieldError("slots[" + std::to_string(i) + "].attachment", "no skin has an attachment " + Quote(name) +
                                                                             " for slot " + Quote(out.Slots[i].Name));
    }
  }

  void ReadAnimation(const std::string& name, const Json& value, const std::string& field) {
    Object(value, field);
    OnlyKeys(value, field, {"duration", "bones", "slots"});
    Animation animation;
    animation.Name = name;
    // Passed by reference to each ReadTimeline call, so it ends up as the latest key time across
    // all the animation's timelines.
    float lastKey = 0;
    if (value.contains("bones")) {
      for (const auto& bone : Object(value["bones"], field + ".bones").items()) {
        const std::string boneField = field + ".bones." + bone.key();
        const int index = out.FindBone(bone.key());
        if (index < 0) throw FieldError(boneField, "no bone named " + Quote(bone.key()));
        Object(bone.value(), boneField);
        OnlyKeys(bone.value(), boneField, {"rotate", "translate", "scale"});
        const struct {
          const char* Key;
          TimelineKind Kind;
        } kinds[] = {{"rotate", TimelineKind::Rotate},
                     {"translate", TimelineKind::Translate},
                     {"scale", TimelineKind::Scale}};
        // Timelines are added as rotate, translate, scale, whatever their order in the file.
        for (const auto& kind : kinds)
          if (bone.value().contains(kind.Key))
            animation.Timelines.push_back(
                ReadTimeline(kind.Kind, index, bone.value()[kind.Key], boneField + "." + kind.Key, lastKey));
      }
    }
    if (value.contains("slots")) {
      for (const auto& slot : Object(value["slots"], field + ".slots").items()) {
        const std::string slotField = field + ".slots." + slot.key();
        const int index = out.FindSlot(slot.key());
        if (index < 0) throw FieldError(slotField, "no slot named " + Quote(slot.key()));
        Object(slot.value(), slotField);
        OnlyKeys(slot.value(), slotField, {"color", "attachment"});
        if (slot.value().contains("color"))
          animation.Timelines.push_back(
              ReadTimeline(TimelineKind::Color, index, slot.value()["color"], slotField + ".color", lastKey));
        if (slot.value().contains("attachment"))
          animation.Timelines.push_back(ReadTimeline(TimelineKind::Attachment, index, slot.value()["attachment"],
                                                     slotField + ".attachment", lastKey));
      }
    }
    // Timelines ending at 0.8 and 1.2 give a duration of 1.2. An explicit "duration" of 2 replaces
    // it; an explicit 1 is refused, as the key at 1.2 would lie past the end.
    animation.Duration = lastKey;
    if (value.contains("duration")) {
      animation.Duration = Number(value["duration"], field + ".duration");
      if (animation.Duration < lastKey)
        throw FieldError(field + ".duration", "shorter than the animation's last key at " + std::to_string(lastKey));
    }
    out.Animations.push_back(std::move(animation));
  }

  // `target` is a bone index for rotate, translate and scale, and a slot index for colour and
  // attachment. The timeline returned has at least one key, with times that are not negative and
  // never decrease. `lastKey` is only ever raised.
  Timeline ReadTimeline(TimelineKind kind, int target, const Json& value, const std::string& field, float& lastKey) {
    Timeline timeline;
    timeline.Kind = kind;
    timeline.Target = target;
    if (Array(value, field).empty()) throw FieldError(field, "needs at least one key");
    for (size_t i = 0; i < value.size(); ++i) {
      const std::string keyField = field + "[" + std::to_string(i) + "]";
      const Json& k = Object(value[i], keyField);
      Key key;
      // A key without a time counts as 0, so leaving it out is accepted only while the keys before
      // it are at 0 as well.
      key.Time = OptionalNumber(k, "time", keyField, 0);
      if (key.Time < 0) throw FieldError(keyField + ".time", "cannot be negative");
      // Equal times pass: 0, 0.5, 0.5 is accepted, 0, 0.5, 0.4 is not.
      if (!timeline.Keys.empty() && key.Time < timeline.Keys.back().Time)
        throw FieldError(keyField + ".time", "keys must be in time order");
      // Read before the kind is looked at; an attachment key that carries a curve is then turned
      // down by its OnlyKeys call below.
      if (k.contains("curve")) key.Out = ReadCurve(k["curve"], keyField + ".curve");
      switch (kind) {
        case TimelineKind::Rotate:
          OnlyKeys(k, keyField, {"time", "curve", "angle"});
          key.Values[0] = OptionalNumber(k, "angle", keyField, 0);
          break;
        case TimelineKind::Translate:
        case TimelineKind::Scale: {
          OnlyKeys(k, keyField, {"time", "curve", "x", "y"});
          // A left-out axis becomes 0 for a translation but 1 for a scale, so the scale key {"x":
          // 2} reads as (2, 1) and not as (2, 0), which would flatten the bone.
          const float neutral = kind == TimelineKind::Scale ? 1.0f : 0.0f;
          key.Values[0] = OptionalNumber(k, "x", keyField, neutral);
          key.Values[1] = OptionalNumber(k, "y", keyField, neutral);
          break;
        }
        case TimelineKind::Color: {
          OnlyKeys(k, keyField, {"time", "curve", "color"});
          if (!k.contains("color")) throw FieldError(keyField + ".color", "missing");
          const Color c = ReadColor(k["color"], keyField + ".color");
          key.Values[0] = c.R, key.Values[1] = c.G, key.Values[2] = c.B, key.Values[3] = c.A;
          break;
        }
        case TimelineKind::Attachment:
          OnlyKeys(k, keyField, {"time", "name"});
          // A missing or null name leaves Attachment empty, the value with which a slot shows
          // nothing, so it is not looked up in the skins. Any other name must exist for this slot
          // in at least one skin.
          if (k.contains("name") && !k["name"].is_null()) key.Attachment = String(k["name"], keyField + ".name");
          if (!key.Attachment.empty() && !AnySkinHas(target, key.Attachment))
            throw FieldError(keyField + ".name", "no skin has an attachment " + Quote(key.Attachment) + " for slot " +
                                                     Quote(out.Slots[static_cast<size_t>(target)].Name));
          // Names have no in-between values, so these keys are marked stepped.
          key.Out.Type = Curve::Kind::Stepped;
          break;
      }
      lastKey = std::max(lastKey, key.Time);
      timeline.Keys.push_back(std::move(key));
    }
    return timeline;
  }

  static std::string RequiredName(const Json& object, const std::string& field) {
    if (!object.contains("name")) throw FieldError(field + ".name", "missing");
    std::string name = String(object["name"], field + ".name");
    if (name.empty()) throw FieldError(field + ".name", "cannot be empty");
    return name;
  }

  const SpriteLoader& loadSprite;
  SkeletonData& out;
};

}  // namespace

// Returns null with `error` set on failure. On success `error` is left untouched, so judge by the
// pointer and not by the text. Only FieldError is caught here; an exception of another type, for
// instance one thrown by the sprite loader, passes on to the caller.
std::shared_ptr<SkeletonData> ParseSkeletonData(const std::string& text, const std::string& fileName,
                                                const SpriteLoader& loadSprite, std::string& error) {
  Json root;
  if (std::string problem; !ParseJsonText(text, root, problem)) {
    error = fileName + ": not valid JSON (" + problem + ")";
    return nullptr;
  }
  auto data = std::make_shared<SkeletonData>();
  data->Name = fileName;
  try {
    Parser(loadSprite, *data).Read(root);
  } catch (const FieldError& e) {
    error = fileName + ": " + e.what();
    return nullptr;
  }
  return data;
}

}  // namespace engine
