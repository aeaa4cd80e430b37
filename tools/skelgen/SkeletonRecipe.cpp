#include "tools/skelgen/SkeletonRecipe.h"

#include <cmath>
#include <map>
#include <set>

namespace skelgen {

namespace {

// Rounds to 4 decimals, as the layout does, so the numbers stay short and stable.
double Tidy(double v) { return std::round(v * 10000) / 10000 + 0.0; }

struct Part {
  std::string Bone;    // the part's name without the figure's prefix
  std::string Parent;  // the parent's bone, empty for the figure's body
  std::string Sprite;
  double X = 0, Y = 0;
};

// The faces a figure's parts can swap in: "head_happy" → its sprite, by the part's bone.
using Faces = std::map<std::string, std::map<std::string, std::string>>;

bool ReadParts(const Json& layout, const std::string& figure, std::vector<Part>& parts, Faces& faces,
               std::string& error) {
  const std::string prefix = figure + "_";
  std::map<std::string, const Part*> byName;
  std::vector<std::pair<std::string, std::string>> faceParts;  // (layout name, sprite)
  for (const Json& entry : layout.at("parts")) {
    if (entry.value("group", "") != figure) continue;
    const std::string role = entry.value("role", "");
    const std::string name = entry.at("name");
    if (role == "face") faceParts.emplace_back(name, entry.at("sprite"));
    if (role != "figure") continue;
    if (name.rfind(prefix, 0) != 0) {
      error = "part " + name + " does not start with " + prefix;
      return false;
    }
    Part part{name.substr(prefix.size()), "", entry.at("sprite"), entry.at("position")[0], entry.at("position")[1]};
    const std::string parent = entry.value("parent", "");
    if (!parent.empty()) part.Parent = parent.substr(prefix.size());
    parts.push_back(part);
  }
  if (parts.empty()) {
    error = "the layout has no parts of " + figure;
    return false;
  }
  const std::vector<Part> world = parts;
  for (const Part& part : world) byName[part.Bone] = &part;
  for (Part& part : parts) {
    if (part.Parent.empty()) {
      part.X = part.Y = 0;
      continue;
    }
    auto parent = byName.find(part.Parent);
    if (parent == byName.end()) {
      error = "part " + part.Bone + " hangs from " + part.Parent + ", which is not a part of " + figure;
      return false;
    }
    part.X = Tidy(part.X - parent->second->X);
    part.Y = Tidy(part.Y - parent->second->Y);
  }
  for (const auto& [name, sprite] : faceParts) {
    // "<figure>_<bone>_<face>": the face belongs to the part whose bone starts the rest.
    const std::string rest = name.substr(prefix.size());
    const size_t cut = rest.rfind('_');
    const std::string bone = cut == std::string::npos ? "" : rest.substr(0, cut);
    if (!byName.count(bone)) {
      error = "face " + name + " belongs to no part of " + figure;
      return false;
    }
    faces[bone][rest] = sprite;
  }
  return true;
}

// `parents` moves a part's bone under another (the sleeper's legs stay put when his body sits up);
// `extra` bones follow the figure's own.
Json Bones(const std::vector<Part>& parts, bool root, const Json& parents, const Json& extra) {
  Json bones = Json::array();
  if (root) bones.push_back({{"name", "root"}});
  // Parents first: each step adds the first part, in layout order, whose parent is already there.
  std::set<std::string> placed;
  while (placed.size() < parts.size()) {
    for (const Part& part : parts) {
      if (placed.count(part.Bone) || (!part.Parent.empty() && !placed.count(part.Parent))) continue;
      Json bone = {{"name", part.Bone}};
      const std::string parent = parents.value(part.Bone, part.Parent.empty() ? (root ? "root" : "") : part.Parent);
      if (!parent.empty()) bone["parent"] = parent;
      if (part.X != 0) bone["x"] = part.X;
      if (part.Y != 0) bone["y"] = part.Y;
      bones.push_back(bone);
      placed.insert(part.Bone);
      break;
    }
  }
  for (const Json& bone : extra) bones.push_back(bone);
  return bones;
}

// The animations: the rig's, replaced or joined by the recipe's, "*" spread over every part,
// and each face the rig lists for an animation shown from its start.
bool Animations(const Json& rig, const Json& recipe, const std::vector<Part>& parts, const Faces& faces,
                Json& animations, std::string& error) {
  animations = rig.at("animations");
  if (recipe.contains("animations"))
    for (const auto& [name, animation] : recipe["animations"].items()) animations[name] = animation;
  for (auto& [name, animation] : animations.items()) {
    if (!animation.contains("slots") || !animation["slots"].contains("*")) continue;
    Json spread = Json::object();
    for (const Part& part : parts) spread[part.Bone] = animation["slots"]["*"];
    for (const auto& [slot, timelines] : animation["slots"].items())
      if (slot != "*") spread[slot] = timelines;
    animation["slots"] = spread;
  }
  // The rig's faces, joined by the recipe's for the animations of its own.
  Json faceLists = rig.value("faces", Json::object());
  const Json recipeFaces = recipe.value("faces", Json::object());
  for (const auto& [face, names] : recipeFaces.items())
    for (const Json& name : names) faceLists[face].push_back(name);
  for (const auto& [face, names] : faceLists.items()) {
    for (const Json& name : names) {
      if (!animations.contains(name.get<std::string>())) {
        error = "faces." + face + " names " + name.get<std::string>() + ", which the figure does not play";
        return false;
      }
      for (const auto& [bone, own] : faces) {
        const std::string attachment = bone + "_" + face;
        if (!own.count(attachment)) continue;  // the part already wears this face
        animations[name.get<std::string>()]["slots"][bone]["attachment"] =
            Json::array({{{"time", 0}, {"name", attachment}}});
      }
    }
  }
  return true;
}

}  // namespace

bool BuildSkeleton(const Json& recipe, const Json& rig, const Json& layout, Json& skeleton, std::string& error) {
  const std::string file = recipe.value("file", "?");
  std::vector<Part> parts;
  Faces faces;
  try {
    if (!ReadParts(layout, recipe.at("figure"), parts, faces, error)) {
      error = file + ": " + error;
      return false;
    }
    skeleton = Json::object();
    skeleton["bones"] = Bones(parts, rig.value("root", false), recipe.value("parents", Json::object()),
                              recipe.value("bones", Json::array()));
    Json slots = Json::array();
    Json skin = Json::object();
    for (const Part& part : parts) {
      slots.push_back({{"name", part.Bone}, {"bone", part.Bone}, {"attachment", part.Bone}});
      skin[part.Bone][part.Bone] = {{"sprite", part.Sprite}};
      if (faces.count(part.Bone))
        for (const auto& [name, sprite] : faces.at(part.Bone)) skin[part.Bone][name] = {{"sprite", sprite}};
    }
    const Json extras = recipe.value("slots", Json::array());
    for (const Json& extra : extras) {
      const std::string name = extra.at("name");
      slots.push_back({{"name", name}, {"bone", extra.at("bone")}});
      skin[name][name] = extra.at("attachment");
    }
    skeleton["slots"] = slots;
    skeleton["skins"] = {{"default", skin}};
    Json animations;
    if (!Animations(rig, recipe, parts, faces, animations, error)) {
      error = file + ": " + error;
      return false;
    }
    skeleton["animations"] = animations;
  } catch (const Json::exception& e) {
    error = file + ": " + e.what();
    return false;
  }
  return true;
}

std::string SkeletonText(const Json& skeleton) {
  std::string text = "{\n";
  bool firstKey = true;
  for (const auto& [key, value] : skeleton.items()) {
    text += firstKey ? "" : ",\n";
    firstKey = false;
    text += "  \"" + key + "\": ";
    if (key == "skins") {
      // Skins → slots → attachments, one attachment a line.
      text += "{\n";
      bool firstSkin = true;
      for (const auto& [skinName, slots] : value.items()) {
        text += std::string(firstSkin ? "" : ",\n") + "    \"" + skinName + "\": {\n";
        firstSkin = false;
        bool firstSlot = true;
        for (const auto& [slot, attachments] : slots.items()) {
          text += std::string(firstSlot ? "" : ",\n") + "      \"" + slot + "\": " + attachments.dump();
          firstSlot = false;
        }
        text += "\n    }";
      }
      text += "\n  }";
      continue;
    }
    const bool list = value.is_array();
    text += list ? "[\n" : "{\n";
    bool first = true;
    for (const auto& [name, item] : value.items()) {
      text += first ? "" : ",\n";
      first = false;
      text += list ? "    " + item.dump() : "    \"" + name + "\": " + item.dump();
    }
    text += list ? "\n  ]" : "\n  }";
  }
  return text + "\n}\n";
}

}  // namespace skelgen
