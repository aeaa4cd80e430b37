#pragma once
// How a scene or template file names the objects and components that its
// references point at. In a template, paths are relative to the root object:
// "." (or "") is the root itself, "Body/Arm" a descendant. In a scene file the
// first name is a root's name: "Level/Body/Arm". A component reference names
// its object and reads as the first component of the referenced type there;
// "Body/Arm#2" is the third one. Siblings should have distinct names: a path
// reaches the first object of its name.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SceneObject;

class ReferencePaths {
 public:
  static ReferencePaths ForTemplate(SceneObject& root);
  static ReferencePaths ForScene(std::vector<SceneObject*> roots);

  // The path of an object, or nothing when it lies outside the file.
  std::optional<std::string> PathOf(const SceneObject& object) const;
  // The object a path names; null when there is none.
  SceneObject* Find(std::string_view path) const;

  // Splits "Body/Arm#2" into "Body/Arm" and 2; a path without "#<digits>" has index 0.
  static void SplitComponentIndex(std::string_view path, std::string_view& objectPath, size_t& index);

 private:
  ReferencePaths(std::vector<SceneObject*> roots, bool namedRoots) : roots(std::move(roots)), namedRoots(namedRoots) {}

  std::vector<SceneObject*> roots;
  bool namedRoots;  // scene files start their paths with a root's name
};

}  // namespace engine
