#pragma once
// Authored fields. A component or a plain record lists its fields once, in
// declaration order, in a Fields(FieldVisitor&) member:
//
//   void Fields(FieldVisitor& v) override {
//     v.Field("speed", speed);
//     v.Field("target", target);      // Ref<SceneObject> or Ref<SomeComponent>
//     v.Field("lsFadeIn", lsFadeIn);  // std::vector of any field type
//   }
//
// The same declaration feeds the template loader, the content validator, the
// JSON record serializer and the state dump; nothing else lists fields again.
#include <concepts>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class FieldVisitor;
class SceneObject;
class Component;

// A list of any field type, element by element.
class ListAccess {
 public:
  virtual ~ListAccess() = default;
  virtual size_t Size() const = 0;
  virtual void Resize(size_t size) = 0;
  // Visits element `index` as a field named `name`.
  virtual void Element(size_t index, const char* name, FieldVisitor& v) = 0;
};

// A nested record with its own Fields member.
class StructAccess {
 public:
  virtual ~StructAccess() = default;
  virtual void Fields(FieldVisitor& v) = 0;
};

// A weak reference to a scene object or a component, authored as a path.
class RefAccess {
 public:
  virtual ~RefAccess() = default;
  virtual Object* Get() const = 0;
  // False when the target is not of the referenced type.
  virtual bool Set(Object* target) = 0;
  // True for Ref<SceneObject>, false for a reference to a component type.
  virtual bool ToSceneObject() const = 0;
  // Readable name of the referenced type, for error messages.
  virtual std::string TypeName() const = 0;
};

// A reference to a loaded asset by its path under content/.
struct AssetRefBase {
  std::string Path;
  virtual ~AssetRefBase() = default;
  virtual const std::type_info& AssetType() const = 0;
  virtual void Assign(std::shared_ptr<void> asset) = 0;
  virtual bool Loaded() const = 0;
  // The loaded asset, type-erased (copies of an object share it, path or not).
  virtual std::shared_ptr<void> Shared() const = 0;
};

template <class T>
struct AssetRef : AssetRefBase {
  std::shared_ptr<T> Asset;
  const std::type_info& AssetType() const override { return typeid(T); }
  void Assign(std::shared_ptr<void> asset) override { Asset = std::static_pointer_cast<T>(asset); }
  bool Loaded() const override { return Asset != nullptr; }
  std::shared_ptr<void> Shared() const override { return Asset; }
  T* Get() const { return Asset.get(); }
  T* operator->() const { return Asset.get(); }
  explicit operator bool() const { return Asset != nullptr; }
};

template <class T>
concept HasFields = requires(T t, FieldVisitor& v) { t.Fields(v); };

class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;

  virtual void Field(const char* name, bool& value) = 0;
  virtual void Field(const char* name, int& value) = 0;
  virtual void Field(const char* name, float& value) = 0;
  virtual void Field(const char* name, std::string& value) = 0;
  virtual void Field(const char* name, Vec2& value) = 0;
  virtual void Field(const char* name, Vec3& value) = 0;
  virtual void Field(const char* name, Color& value) = 0;
  virtual void Field(const char* name, ListAccess& list) = 0;
  virtual void Field(const char* name, StructAccess& record) = 0;
  virtual void Field(const char* name, RefAccess& ref) = 0;
  virtual void Field(const char* name, AssetRefBase& asset) = 0;

  // Enumerations are stored as their integer values.
  template <class E>
    requires std::is_enum_v<E>
  void Field(const char* name, E& value) {
    int raw = static_cast<int>(value);
    Field(name, raw);
    value = static_cast<E>(raw);
  }
  template <class T>
  void Field(const char* name, std::vector<T>& list);
  template <class T>
    requires HasFields<T>
  void Field(const char* name, T& record);
  template <class T>
  void Field(const char* name, Ref<T>& ref);
};

namespace detail {

template <class T>
class VectorAccess final : public ListAccess {
 public:
  explicit VectorAccess(std::vector<T>& list) : list(&list) {}
  size_t Size() const override { return list->size(); }
  void Resize(size_t size) override { list->resize(size); }
  void Element(size_t index, const char* name, FieldVisitor& v) override {
    if constexpr (std::is_same_v<T, bool>) {  // vector<bool> has no references
      bool b = (*list)[index];
      v.Field(name, b);
      (*list)[index] = b;
    } else {
      v.Field(name, (*list)[index]);
    }
  }

 private:
  std::vector<T>* list;
};

template <class T>
class RecordAccess final : public StructAccess {
 public:
  explicit RecordAccess(T& record) : record(&record) {}
  void Fields(FieldVisitor& v) override { record->Fields(v); }

 private:
  T* record;
};

template <class T>
class TypedRefAccess final : public RefAccess {
 public:
  explicit TypedRefAccess(Ref<T>& ref) : ref(&ref) {}
  Object* Get() const override { return ref->Get(); }
  bool Set(Object* target) override {
    if (!target) {
      ref->Reset();
      return true;
    }
    T* typed = dynamic_cast<T*>(target);
    if (!typed) return false;
    *ref = Ref<T>(typed);
    return true;
  }
  bool ToSceneObject() const override { return std::is_same_v<T, SceneObject>; }
  std::string TypeName() const override { return typeid(T).name(); }

 private:
  Ref<T>* ref;
};

}  // namespace detail

template <class T>
void FieldVisitor::Field(const char* name, std::vector<T>& list) {
  detail::VectorAccess<T> access(list);
  Field(name, static_cast<ListAccess&>(access));
}

template <class T>
  requires HasFields<T>
void FieldVisitor::Field(const char* name, T& record) {
  detail::RecordAccess<T> access(record);
  Field(name, static_cast<StructAccess&>(access));
}

template <class T>
void FieldVisitor::Field(const char* name, Ref<T>& ref) {
  detail::TypedRefAccess<T> access(ref);
  Field(name, static_cast<RefAccess&>(access));
}

}  // namespace engine
