/*
 * Turns a JSON description into scene objects in two passes. Build creates the object tree depth
 * first, attaches components and reads their plain fields and assets, remembering each component
 * with its description. ResolveReferences then reads the same descriptions again for references
 * alone, because a reference may point at an object that comes later in the tree.
 * ComponentFieldReader serves both passes and understands file paths as well as the index forms of
 * a live copy. Errors are collected with their location and building continues.
 */
#include "engine/assets/ObjectBuilder.h"

#include <cxxabi.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>

#include "engine/assets/AssetLoader.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

// "ScratchCard" rather than "N6engine11ScratchCardE".
std::string ReadableTypeName(const std::string& mangled) {
  int status = 0;
  // The demangler allocates its result with malloc, hence the free below; on failure it returns
  // null, which free accepts, and the mangled name is kept.
  char* demangled = abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : mangled;
  std::free(demangled);
  const size_t scope = name.rfind("::");
  // Template names keep their scopes, because the last "::" may lie inside the arguments: cutting
  // "Box<a::B>" there would leave "B>".
  if (name.find('<') == std::string::npos && scope != std::string::npos) name.erase(0, scope + 2);
  return name;
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// Accepts non-negative integers only; -1, 1.5 and "1" all fail, so the value can be read as size_t
// without a sign or range surprise.
bool IsIndex(const OrderedJson& value) { return value.is_number_unsigned(); }

// Adapts a component to the reader's record interface.
class ComponentAccess final : public StructAccess {
 public:
  explicit ComponentAccess(Component& component) : component(&component) {}
  void Fields(FieldVisitor& v) override { component->Fields(v); }

 private:
  Component* component;
};

}  // namespace

// Component fields, with references and assets in the file's (or the copy's) form.
class ComponentFieldReader final : public JsonFieldReader {
 public:
  // With referencesOnly false the reader fills plain fields and assets, with true only references.
  // The paths may be null in the first case, as no reference is looked up then.
  ComponentFieldReader(const OrderedJson& object, const std::string& typeName, bool referencesOnly,
                       ObjectBuilder& builder, const ReferencePaths* paths)
      : JsonFieldReader(object, typeName, MakeOptions(referencesOnly)), builder(&builder), paths(paths) {}

  using JsonFieldReader::Field;

  void Field(const char* name, RefAccess& ref) override {
    Member member(*this, name);
    const OrderedJson* value = member.Value();
    // An absent member leaves the reference as the component's constructor set it.
    if (!Options().ReferencesOnly || !value) return;
    if (value->is_null()) {
      ref.Set(nullptr);
      return;
    }
    SceneObject* object = nullptr;
    size_t nth = 0;
    std::string described;
    if (value->is_string()) {
      const std::string& path = value->get_ref<const std::string&>();
      std::string_view objectPath;
      ReferencePaths::SplitComponentIndex(path, objectPath, nth);
      if (!ref.ToSceneObject()) described = Quoted(objectPath);
      object = paths ? paths->Find(objectPath) : nullptr;
      if (!object) return Error("no object " + Quoted(ref.ToSceneObject() ? path : std::string(objectPath)));
    } else if (builder->links && value->is_object() && value->contains("outside") && IsIndex((*value)["outside"])) {
      const auto index = (*value)["outside"].get<size_t>();
      if (index < builder->links->Outside.size()) ref.Set(builder->links->Outside[index]);
      return;
    } else if (builder->links && value->is_object() && value->contains("object") && IsIndex((*value)["object"])) {
      const auto index = (*value)["object"].get<size_t>();
      // Relies on built having the same depth-first order in which ObjectWriter numbered the
      // original's objects: position 2 is the third object created.
      if (index < builder->built.size()) object = builder->built[index].Get();
      if (value->contains("nth") && IsIndex((*value)["nth"])) nth = (*value)["nth"].get<size_t>();
      if (!object) {
        ref.Set(nullptr);
        return;
      }
      described = Quoted(object->Name);
    } else {
      return Error("expected a reference path (a string)");
    }

    if (ref.ToSceneObject()) {
      ref.Set(object);
      return;
    }
    // Set doubles as the type test: it returns false for a component the reference cannot hold.
    // With components Mover, Sprite, Mover and a Mover reference with nth 1, the first Mover makes
    // seen 1, Sprite is passed over, and the second Mover matches and stays set. Destroyed
    // components are not counted, just as in the writer.
    size_t seen = 0;
    for (size_t i = 0; i < object->ComponentCount(); ++i) {
      Component& component = object->GetComponentAt(i);
      if (component.IsDestroyed() || !ref.Set(&component)) continue;
      if (seen++ == nth) return;
    }
    // The search may have left the reference on an earlier match, so it is cleared before the
    // error is reported.
    ref.Set(nullptr);
    const std::string type = ReadableTypeName(ref.TypeName());
    if (seen == 0) return Error("no " + type + " on " + described);
    Error("no " + type + " #" + std::to_string(nth) + " on " + described + " (it has " + std::to_string(seen) + ")");
  }

  void Field(const char* name, AssetRefBase& asset) override {
    Member member(*this, name);
    const OrderedJson* value = member.Value();
    // Assets need no other object to exist, so they are read in the first pass and skipped in the
    // second.
    if (Options().ReferencesOnly || !value) return;
    if (value->is_null()) {
      asset.Path.clear();
      asset.Assign(nullptr);
      return;
    }
    const CopyLinks* links = builder->links;
    // The copy takes over the asset its original already holds, and the loader is not asked.
    if (links && value->is_object() && value->contains("asset") && IsIndex((*value)["asset"]) &&
        value->contains("path") && (*value)["path"].is_string()) {
      const auto index = (*value)["asset"].get<size_t>();
      asset.Path = (*value)["path"].get<std::string>();
      asset.Assign(index < links->Assets.size() ? links->Assets[index] : nullptr);
      return;
    }
    // A copy can get here too: an asset that the original had not loaded is written as a bare
    // path.
    if (!value->is_string()) return Error("expected an asset path (a string)");
    const std::string& path = value->get_ref<const std::string&>();
    if (path.empty()) {
      asset.Path.clear();
      asset.Assign(nullptr);
      return;
    }
    AssetLoader* loader = builder->loader;
    if (!loader) return Error("cannot load " + Quoted(path) + ": no asset loader");
    std::string fullPath, error;
    if (!loader->Resolve(path, fullPath, error)) return Error(error);
    if (!loader->Exists(loader->FilePath(asset.AssetType(), path))) return Error("no such asset " + Quoted(path));
    // LoadInto gets its path through the asset itself, so the new one must be in place before the
    // call. On failure the old path is put back, which keeps the field at its default.
    const std::string previous = std::exchange(asset.Path, path);
    if (!loader->LoadInto(asset, error)) {
      asset.Path = previous;
      Error(error);
    }
  }

 private:
  static JsonReadOptions MakeOptions(bool referencesOnly) {
    JsonReadOptions options;
    options.AbsentListsClear = false;  // left out because it equals the default
    options.UnknownMembersAreErrors = true;
    // AddComponents handles these two itself, so they must not be reported as unknown fields.
    options.ReservedMembers = {"type", "enabled"};
    options.ReferencesOnly = referencesOnly;
    return options;
  }

  ObjectBuilder* builder;
  const ReferencePaths* paths;
};

ObjectBuilder::ObjectBuilder(World& world, std::string label, const ComponentRegistry* registry, AssetLoader* loader,
                             const CopyLinks* links)
    : construction(world), label(std::move(label)), registry(registry), loader(loader), links(links) {}

// Joins the parts as "label: where: message"; an empty where, as for a root that is not an object,
// is dropped with its colon.
void ObjectBuilder::Error(const std::string& where, const std::string& message) {
  errors.push_back(label + ": " + (where.empty() ? "" : where + ": ") + message);
}

SceneObject* ObjectBuilder::Build(const OrderedJson& description, Scene& scene, SceneObject* parent) {
  return BuildObject(description, scene, parent, "", 0);
}

// Builds one object and recurses into its children. The root has depth 0, so depth 64 is still
// built and depth 65 is reported and left out with everything below it. A child that fails does
// not stop its siblings.
SceneObject* ObjectBuilder::BuildObject(const OrderedJson& description, Scene& scene, SceneObject* parent,
                                        const std::string& parentPath, int depth) {
  if (!description.is_object()) {
    Error(parentPath, "expected an object {\"name\": ...}");
    return nullptr;
  }
  if (depth > MaxDepth) {
    Error(parentPath, "children nested deeper than " + std::to_string(MaxDepth) + " levels; left out");
    return nullptr;
  }
  std::string name = "Object";
  auto found = description.find("name");
  if (found != description.end() && found->is_string()) name = found->get<std::string>();
  // The path serves messages only; it is made before the name's type is reported, so that error
  // also has a location.
  const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
  if (found != description.end() && !found->is_string()) Error(path, "name: expected a string");

  SceneObject& object = scene.CreateObject(name, parent);
  // Must come before the children are built, since the position in this list is what a copy's
  // references count by.
  built.emplace_back(object);
  for (const auto& [key, value] : description.items()) {
    if (key == "name") continue;
    if (key == "active") {
      if (value.is_boolean()) object.SetActive(value.get<bool>());
      else Error(path, "active: expected true or false");
    } else if (key == "tag") {
      if (value.is_string()) object.Tag = value.get<std::string>();
      else Error(path, "tag: expected a string");
    } else if (key == "transform") {
      ReadTransform(value, object.GetTransform(), path);
    } else if (key == "components") {
      AddComponents(value, object, path);
    } else if (key == "children") {
      if (!value.is_array()) {
        Error(path, "children: expected a list");
        continue;
      }
      for (const OrderedJson& child : value) BuildObject(child, scene, &object, path, depth + 1);
    } else {
      Error(path, key + ": unknown member");
    }
  }
  return &object;
}

void ObjectBuilder::ReadTransform(const OrderedJson& description, Transform& transform, const std::string& objectPath) {
  if (!description.is_object()) return Error(objectPath, "transform: expected an object");
  for (const auto& [key, value] : description.items()) {
    Vec3* target = key == "position"   ? &transform.LocalPosition
                   : key == "rotation" ? &transform.LocalEulerAngles
                   : key == "scale"    ? &transform.LocalScale
                                       : nullptr;
    if (!target) {
      Error(objectPath, "transform." + key + ": unknown member");
      continue;
    }
    // Starting from the current values lets a two-number list keep Z: a scale of [2, 3] on a
    // default transform gives (2, 3, 1).
    float parts[3] = {target->X, target->Y, target->Z};
    bool ok = value.is_array() && (value.size() == 2 || value.size() == 3);
    for (size_t i = 0; ok && i < value.size(); ++i) {
      // The range is checked as a double first, because converting a value beyond float's range,
      // such as 1e39, is undefined. One bad number rejects the whole list and the target stays
      // unchanged.
      ok =
          value[i].is_number() && std::isfinite(value[i].get<double>()) && std::fabs(value[i].get<double>()) <= FLT_MAX;
      if (ok) parts[i] = static_cast<float>(value[i].get<double>());
    }
    if (ok) *target = {parts[0], parts[1], parts[2]};
    else Error(objectPath, "transform." + key + ": expected [x, y, z] (numbers)");
  }
}

// Creates, attaches and fills the components in list order. An entry without a usable type is
// reported and passed over, while a bad field costs only that field.
void ObjectBuilder::AddComponents(const OrderedJson& list, SceneObject& object, const std::string& objectPath) {
  if (!list.is_array()) return Error(objectPath, "components: expected a list");
  for (size_t i = 0; i < list.size(); ++i) {
    const OrderedJson& description = list[i];
    const std::string where = "components[" + std::to_string(i) + "]";
    auto type = description.is_object() ? description.find("type") : description.end();
    if (!description.is_object() || type == description.end() || !type->is_string()) {
      Error(objectPath, where + ": expected an object with a \"type\"");
      continue;
    }
    const std::string& typeName = type->get_ref<const std::string&>();
    std::unique_ptr<Component> component = registry ? registry->Create(typeName) : nullptr;
    if (!component) {
      Error(objectPath, "unknown component type " + Quoted(typeName));
      continue;
    }
    auto enabled = description.find("enabled");
    if (enabled != description.end()) {
      if (enabled->is_boolean()) component->SetEnabled(enabled->get<bool>());
      else Error(objectPath, typeName + ".enabled: expected true or false");
    }
    Component& attached = object.Attach(std::move(component));
    // References wait for ResolveReferences, so this pass needs no paths.
    ComponentFieldReader reader(description, typeName, false, *this, nullptr);
    ComponentAccess access(attached);
    reader.Read(access);
    for (const std::string& error : reader.Errors()) Error(objectPath, error);
    // Keeps a pointer into the caller's JSON, not a copy: the description must stay alive and
    // unmodified until ResolveReferences has run.
    components.push_back({Ref<Component>(attached), &description, objectPath});
  }
}

// Call it once everything that may be referred to is built; several Build calls can share one
// call.
void ObjectBuilder::ResolveReferences(const ReferencePaths& paths) {
  for (const BuiltComponent& built : components) {
    Component* component = built.Target.Get();
    // A component destroyed since it was built has nothing left to fill.
    if (!component) continue;
    ComponentFieldReader reader(*built.Description, component->TypeName(), true, *this, &paths);
    ComponentAccess access(*component);
    reader.Read(access);
    for (const std::string& error : reader.Errors()) Error(built.Where, error);
  }
  // The descriptions are not needed after this, and a later call handles only components built
  // since.
  components.clear();
}

}  // namespace engine
