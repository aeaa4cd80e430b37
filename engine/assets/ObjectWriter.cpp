/*
 * Walks an object tree and writes it as JSON, leaving out what equals the default. For each
 * component, all fields are written to a scratch object first and then compared with those of a
 * fresh component of the same type. ComponentFieldWriter passes references and assets back to
 * ObjectWriter, which picks the form: paths for a file, or indices into the subtree and into
 * CopyLinks for a live copy. The two constructors decide which form applies.
 */
#include "engine/assets/ObjectWriter.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/SceneObject.h"

namespace engine {

// Component fields, with references and assets in the writer's form.
class ComponentFieldWriter final : public JsonFieldWriter {
 public:
  ComponentFieldWriter(OrderedJson& object, ObjectWriter& writer, std::string where)
      : JsonFieldWriter(object), writer(&writer), where(std::move(where)) {}

  using JsonFieldWriter::Field;
  void Field(const char* name, RefAccess& ref) override {
    OrderedJson& slot = Slot(name);
    slot = writer->ReferenceJson(ref, where + "." + name);
  }
  void Field(const char* name, AssetRefBase& asset) override {
    OrderedJson& slot = Slot(name);
    slot = writer->AssetJson(asset);
  }

 private:
  ObjectWriter* writer;
  std::string where;
};

namespace {

OrderedJson VectorJson(Vec3 v) { return OrderedJson::array({double{v.X}, double{v.Y}, double{v.Z}}); }

// Numbers depth first, a parent before its children: A with children B and D, where B has child C,
// gives A 0, B 1, C 2, D 3. ObjectBuilder creates objects in this order, and the two must stay in
// step.
void NumberObjects(SceneObject& object, std::unordered_map<const SceneObject*, size_t>& positions) {
  positions.emplace(&object, positions.size());
  for (size_t i = 0; i < object.ChildCount(); ++i) NumberObjects(*object.Child(i), positions);
}

}  // namespace

ObjectWriter::ObjectWriter(const ComponentRegistry* registry, ReferencePaths paths)
    : registry(registry), paths(std::move(paths)) {}

ObjectWriter::ObjectWriter(const ComponentRegistry* registry, SceneObject& root, CopyLinks& links)
    : registry(registry), links(&links) {
  NumberObjects(root, positions);
}

OrderedJson ObjectWriter::Write(SceneObject& object) { return WriteObject(object, object.Name); }

OrderedJson ObjectWriter::WriteObject(SceneObject& object, const std::string& objectPath) {
  OrderedJson json = OrderedJson::object();
  json["name"] = object.Name;
  if (!object.ActiveSelf()) json["active"] = false;
  if (object.Tag != "Untagged") json["tag"] = object.Tag;

  const Transform& transform = object.GetTransform();
  OrderedJson transformJson = OrderedJson::object();
  if (transform.LocalPosition != Vec3{}) transformJson["position"] = VectorJson(transform.LocalPosition);
  if (transform.LocalEulerAngles != Vec3{}) transformJson["rotation"] = VectorJson(transform.LocalEulerAngles);
  if (transform.LocalScale != Vec3::One()) transformJson["scale"] = VectorJson(transform.LocalScale);
  if (!transformJson.empty()) json["transform"] = std::move(transformJson);

  OrderedJson components = OrderedJson::array();
  for (size_t i = 0; i < object.ComponentCount(); ++i) {
    OrderedJson component = WriteComponent(object.GetComponentAt(i), objectPath);
    // Null marks a component of an unregistered type, which already has its error.
    if (!component.is_null()) components.push_back(std::move(component));
  }
  if (!components.empty()) json["components"] = std::move(components);

  OrderedJson children = OrderedJson::array();
  for (size_t i = 0; i < object.ChildCount(); ++i) {
    SceneObject& child = *object.Child(i);
    children.push_back(WriteObject(child, objectPath + "/" + child.Name));
  }
  if (!children.empty()) json["children"] = std::move(children);
  return json;
}

OrderedJson ObjectWriter::WriteComponent(Component& component, const std::string& objectPath) {
  const std::string typeName = component.TypeName();
  if (!registry || !registry->Has(typeName)) {
    errors.push_back(objectPath + ": component type \"" + typeName + "\" is not registered; left out");
    return nullptr;
  }
  OrderedJson fields = OrderedJson::object();
  ComponentFieldWriter writer(fields, *this, objectPath + ": " + typeName);
  component.Fields(writer);
  // Both sides are written by the same field writer, so equal values give equal JSON and can be
  // compared directly.
  const OrderedJson& fresh = Defaults(typeName, component);

  OrderedJson json = OrderedJson::object();
  json["type"] = typeName;
  if (!component.Enabled()) json["enabled"] = false;
  for (auto& [key, value] : fields.items()) {
    auto found = fresh.find(key);
    // A field missing from the defaults is kept, so if no fresh component could be made, all
    // fields are written.
    if (found == fresh.end() || *found != value) json[key] = std::move(value);
  }
  return json;
}

// Made once per type and cached. The returned reference survives later insertions, as an
// unordered_map does not move its elements. The registry must not be null, which WriteComponent
// checks before calling.
const OrderedJson& ObjectWriter::Defaults(const std::string& typeName, Component& component) {
  auto cached = defaults.find(typeName);
  if (cached != defaults.end()) return cached->second;
  OrderedJson fields = OrderedJson::object();
  if (std::unique_ptr<Component> fresh = registry->Create(typeName)) {
    // A fresh component's references are none and its assets unloaded, so
    // writing it needs no paths and leaves the links alone.
    CopyLinks* savedLinks = std::exchange(links, nullptr);
    std::optional<ReferencePaths> savedPaths = std::exchange(paths, std::nullopt);
    ComponentFieldWriter writer(fields, *this, component.TypeName());
    fresh->Fields(writer);
    links = savedLinks;
    paths = std::move(savedPaths);
  }
  return defaults.emplace(typeName, std::move(fields)).first->second;
}

// Gives null for no target, otherwise a path or an index form. For a component it also finds its
// rank among those the reference could hold, the count ObjectBuilder repeats when reading.
OrderedJson ObjectWriter::ReferenceJson(RefAccess& ref, const std::string& where) {
  Object* target = ref.Get();
  if (!target) return nullptr;
  SceneObject* object = dynamic_cast<SceneObject*>(target);
  size_t nth = 0;
  if (!object) {
    auto* component = dynamic_cast<Component*>(target);
    if (!component) return nullptr;
    object = &component->GetSceneObject();
    // Which of the object's components of the referenced type it is.
    for (size_t i = 0; i < object->ComponentCount(); ++i) {
      Component& other = object->GetComponentAt(i);
      if (&other == component) break;
      // Set is used as a type test and changes the live reference, so the target is put back after
      // the loop. With Mover, Sprite, Mover and the last one as target, nth becomes 1.
      if (!other.IsDestroyed() && ref.Set(&other)) ++nth;
    }
    ref.Set(target);
  }

  if (links) {
    auto position = positions.find(object);
    if (position == positions.end()) {
      // The target itself is stored, even when it is a component, so no rank is needed.
      links->Outside.push_back(target);
      return {{"outside", links->Outside.size() - 1}};
    }
    OrderedJson json = {{"object", position->second}};
    if (nth > 0) json["nth"] = nth;
    return json;
  }
  if (!paths) return nullptr;  // writing a fresh component's defaults

  std::optional<std::string> path = paths->PathOf(*object);
  if (!path) {
    errors.push_back(where + ": refers to \"" + object->Path() + "\" outside the file; written as none");
    return nullptr;
  }
  // The path is looked up again to see whether a reader would reach the same object. If not, the
  // error is recorded but the path is still written.
  if (paths->Find(*path) != object)
    errors.push_back(where + ": \"" + *path + "\" also names an earlier sibling; give the objects distinct names");
  if (nth > 0) *path += "#" + std::to_string(nth);
  return *path;
}

OrderedJson ObjectWriter::AssetJson(AssetRefBase& asset) {
  std::shared_ptr<void> shared = asset.Shared();
  // Without links or a loaded asset the path alone is enough; otherwise the copy shares ownership
  // through the links.
  if (!links || !shared) return asset.Path;
  links->Assets.push_back(std::move(shared));
  return {{"path", asset.Path}, {"asset", links->Assets.size() - 1}};
}

}  // namespace engine
