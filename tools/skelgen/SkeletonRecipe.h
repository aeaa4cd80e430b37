#pragma once
// Builds a figure's skeleton file from three things: the figure's parts in its
// level's layout.json (bones at their joints, slots in the layout's order, the
// faces its ending swaps in), the rig of its kind (the animations every figure
// of that shape shares) and the figure's own recipe (extra slots, animations of
// its own).
#include <nlohmann/json.hpp>
#include <string>

namespace skelgen {

using Json = nlohmann::ordered_json;

// `recipe`: {"file", "art", "figure", "rig", "parents"?, "bones"?, "slots"?, "animations"?, "faces"?}.
// `rig`: {"root", "faces": {"happy"|"sad"|"scared": [animation, ...]}, "animations"}; a slot
// timeline under "*" applies to every part of the figure.
// `layout`: the art's layout.json. Returns false with `error` naming the recipe and the fault.
bool BuildSkeleton(const Json& recipe, const Json& rig, const Json& layout, Json& skeleton, std::string& error);

// The file's text: one line per bone, slot and attachment, each animation on a line of its own.
std::string SkeletonText(const Json& skeleton);

}  // namespace skelgen
