/*
 * Translates between objects and the paths that stand for them in a file. PathOf climbs from an
 * object to one of the roots and Find goes back down by name, so both must agree on whether the
 * root's name is part of the path.
 */
#include "engine/assets/ReferencePaths.h"

#include <algorithm>

#include "engine/core/SceneObject.h"

namespace engine {

ReferencePaths ReferencePaths::ForTemplate(SceneObject& root) { return ReferencePaths({&root}, false); }

ReferencePaths ReferencePaths::ForScene(std::vector<SceneObject*> roots) {
  return ReferencePaths(std::move(roots), true);
}

std::optional<std::string> ReferencePaths::PathOf(const SceneObject& object) const {
  std::vector<const SceneObject*> chain;
  for (const SceneObject* at = &object; at; at = at->Parent()) {
    chain.push_back(at);
    // The chain runs from the object upwards, so it is read in reverse: Arm, Body, Level gives
    // "Body/Arm" in a template and "Level/Body/Arm" in a scene.
    if (std::find(roots.begin(), roots.end(), at) == roots.end()) continue;
    if (!namedRoots) chain.pop_back();  // a template's root has no name in its paths
    if (chain.empty()) return std::string(".");
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
      if (!path.empty()) path += '/';
      path += (*it)->Name;
    }
    return path;
  }
  return std::nullopt;
}

SceneObject* ReferencePaths::Find(std::string_view path) const {
  if (!namedRoots) {
    if (roots.empty()) return nullptr;
    if (path.empty() || path == ".") return roots.front();
    return roots.front()->Find(path);
  }
  const size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  for (SceneObject* root : roots)
    if (root->Name == first) return slash == std::string_view::npos ? root : root->Find(path.substr(slash + 1));
  return nullptr;
}

void ReferencePaths::SplitComponentIndex(std::string_view path, std::string_view& objectPath, size_t& index) {
  objectPath = path;
  index = 0;
  // Only the last '#' counts: "A#1#2" gives "A#1" and 2, while "A#b" stays whole with index 0.
  const size_t hash = path.rfind('#');
  if (hash == std::string_view::npos) return;
  const std::string_view digits = path.substr(hash + 1);
  // More digits than any object has components would only overflow.
  if (digits.empty() || digits.size() > 6) return;
  if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) return;
  objectPath = path.substr(0, hash);
  for (char c : digits) index = index * 10 + static_cast<size_t>(c - '0');
}

}  // namespace engine
