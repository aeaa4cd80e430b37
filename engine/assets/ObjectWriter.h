#pragma once
// Writes scene objects as JSON: the form of scene and template files, of live
// copies and of the state dump. Everything equal to its default is left out; a
// component's defaults are those of a freshly made component of its type.
//
//   {"name": "Cloud", "active": false, "tag": "Enemy",
//    "transform": {"position": [x, y, z], "rotation": [x, y, z], "scale": [x, y, z]},
//    "components": [{"type": "ScratchCard", "enabled": false, ...fields}],
//    "children": [...]}
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/ReferencePaths.h"
#include "engine/storage/JsonRecord.h"

namespace engine {

class Component;
class ComponentRegistry;
class SceneObject;

// What a live copy carries besides its JSON: the targets of references that
// leave the copied subtree (they keep pointing at the originals) and the assets
// the copy shares with its original.
struct CopyLinks {
  std::vector<Object*> Outside;               // written as {"outside": i}
  std::vector<std::shared_ptr<void>> Assets;  // written as {"path": "...", "asset": i}
};

class ObjectWriter {
 public:
  // File form: references are paths (ReferencePaths); a reference out of the
  // file is written as none, with an error.
  ObjectWriter(const ComponentRegistry* registry, ReferencePaths paths);
  // Copy form, for the subtree of `root`: references inside it are positions
  // in the subtree ({"object": k, "nth": n}), the others go through `links`.
  ObjectWriter(const ComponentRegistry* registry, SceneObject& root, CopyLinks& links);

  // The object with its components and children.
  OrderedJson Write(SceneObject& object);
  // Problems met while writing ("Level_1/Cloud: Mover.target: ..."): components
  // whose type is not registered are left out, references out of the file are none.
  const std::vector<std::string>& Errors() const { return errors; }

 private:
  friend class ComponentFieldWriter;
  OrderedJson WriteObject(SceneObject& object, const std::string& objectPath);
  OrderedJson WriteComponent(Component& component, const std::string& objectPath);
  const OrderedJson& Defaults(const std::string& typeName, Component& component);
  OrderedJson ReferenceJson(RefAccess& ref, const std::string& where);
  OrderedJson AssetJson(AssetRefBase& asset);

  const ComponentRegistry* registry;
  std::optional<ReferencePaths> paths;
  CopyLinks* links = nullptr;
  std::unordered_map<const SceneObject*, size_t> positions;  // copy form: preorder positions
  std::unordered_map<std::string, OrderedJson> defaults;     // per component type
  std::vector<std::string> errors;
};

}  // namespace engine
