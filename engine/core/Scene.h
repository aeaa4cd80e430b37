#pragma once
// A scene: a name and the root objects it owns.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"

namespace engine {

class Scene {
 public:
  Scene(World& world, std::string name) : world(&world), name(std::move(name)) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& Name() const { return name; }
  World& GetWorld() const { return *world; }

  // Creates a root object, or a child when parent is given (the parent's scene wins).
  SceneObject& CreateObject(std::string objectName, SceneObject* parent = nullptr);
  size_t RootCount() const { return roots.size(); }
  SceneObject* Root(size_t index) const { return roots[index].get(); }
  // A root by name, or a path "Root/Child/..."; null when absent.
  SceneObject* Find(std::string_view path) const;

 private:
  friend class SceneObject;
  friend class World;
  friend class SceneManager;
  void Adopt(std::unique_ptr<SceneObject> object);
  std::unique_ptr<SceneObject> Release(SceneObject& root);

  World* world;
  std::string name;
  std::vector<std::unique_ptr<SceneObject>> roots;
};

}  // namespace engine
