#pragma once
// Builds scene objects from their JSON form (see ObjectWriter.h): the template
// and scene loader, and the second half of a live copy. Errors name the file,
// the object and the field ("content/StageLevel/Level_1.json: Level_1/Cloud:
// ScratchCard.brush: no such asset \"brushes/x.png\""); the field in error keeps
// its default and building goes on. Never throws.
//
// Objects are built inside a construction scope that ends with the builder, so
// components are awoken only after every object exists and every reference is
// resolved: build, then ResolveReferences, then let the builder go.
#include <string>
#include <vector>

#include "engine/assets/ObjectWriter.h"
#include "engine/assets/ReferencePaths.h"
#include "engine/core/World.h"
#include "engine/storage/JsonRecord.h"

namespace engine {

class AssetLoader;
class ComponentRegistry;
class Scene;
class SceneObject;

class ObjectBuilder {
 public:
  // Deeper nesting of children is an error (and is not built).
  static constexpr int MaxDepth = 64;

  // `label` names the file in messages; `links` are given when building a copy.
  ObjectBuilder(World& world, std::string label, const ComponentRegistry* registry, AssetLoader* loader,
                const CopyLinks* links = nullptr);
  ObjectBuilder(const ObjectBuilder&) = delete;
  ObjectBuilder& operator=(const ObjectBuilder&) = delete;

  // Creates the described object and its subtree in `scene`, under `parent`
  // when given; null (with an error) when the description is not an object.
  SceneObject* Build(const OrderedJson& description, Scene& scene, SceneObject* parent);
  // Reads every reference of the components built so far; paths are those of
  // the file (ignored for a copy, whose references are positions).
  void ResolveReferences(const ReferencePaths& paths);

  const std::vector<std::string>& Errors() const { return errors; }

 private:
  friend class ComponentFieldReader;
  struct BuiltComponent {
    Ref<Component> Target;
    const OrderedJson* Description;
    std::string Where;  // object path and type, for messages
  };

  SceneObject* BuildObject(const OrderedJson& description, Scene& scene, SceneObject* parent,
                           const std::string& parentPath, int depth);
  void ReadTransform(const OrderedJson& description, Transform& transform, const std::string& objectPath);
  void AddComponents(const OrderedJson& list, SceneObject& object, const std::string& objectPath);
  void Error(const std::string& where, const std::string& message);

  World::ConstructionScope construction;
  std::string label;
  const ComponentRegistry* registry;
  AssetLoader* loader;
  const CopyLinks* links;
  std::vector<Ref<SceneObject>> built;  // preorder, the positions of a copy's references
  std::vector<BuiltComponent> components;
  std::vector<std::string> errors;
};

}  // namespace engine
