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
//
// Content files (skeletons, effects, animators, sprite settings) are records
// too, and use a few more forms: a rule on a field ({.Required = true},
// {.Min = 0, .Max = 1}), records by name (std::map<std::string, T>), optional
// values (std::optional<T>), records written as one list ([x, y]: a record
// type with a `ListForm`, or Tuple(...)) and values written as a name
// (ChoiceOf: "local" or "world").
#include <concepts>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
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
  // What is wrong with the record as a whole once its fields are read ("min
  // is greater than max"); empty when nothing is. From the record's own
  // `std::string Problem() const`, when it has one.
  virtual std::string Problem() const { return {}; }
};

// A record written as one list of its fields, in order: [x, y].
class TupleAccess : public StructAccess {
 public:
  // How it is written, for messages: "[x, y]", "a number or [min, max]".
  virtual std::string Form() const = 0;
  // True when one value written alone stands for every element (3 for [3, 3]).
  virtual bool Shorthand() const { return false; }
};

// Records by name, written as one object {"name": record, ...}.
class MapAccess {
 public:
  virtual ~MapAccess() = default;
  virtual std::vector<std::string> Keys() const = 0;
  virtual void Clear() = 0;
  // Visits the element named `key` (made when missing) as a field of that name.
  virtual void Element(const std::string& key, FieldVisitor& v) = 0;
};

// A value that may be absent; a reader makes it when the file has it.
class OptionalAccess {
 public:
  virtual ~OptionalAccess() = default;
  virtual bool Has() const = 0;
  // Makes the value when there is none, and visits it as the field `name`.
  virtual void Visit(const char* name, FieldVisitor& v) = 0;
};

// A value written as one of a few names ("local", "world"), or also in a full
// form of its own (a curve: "easeIn" or [x1, y1, x2, y2]).
class ChoiceAccess {
 public:
  virtual ~ChoiceAccess() = default;
  // What the names are of, for messages: "shape" gives "unknown shape \"star\"".
  virtual const char* What() const = 0;
  virtual std::vector<std::string> Names() const = 0;
  // The index of the current value's name, -1 when it has none.
  virtual int Index() const = 0;
  virtual void Select(size_t index) = 0;
  // The full form, or null when the value is always a name.
  virtual TupleAccess* FullForm() { return nullptr; }
};

// What a value in a file must be beyond its type: content readers check it,
// other visitors pass it over. Bounds apply to every number of a vector or
// colour too.
struct FieldRule {
  bool Required = false;  // the member must be written
  bool NotEmpty = false;  // a string, list or set of records must not be empty
  bool Nullable = false;  // null reads as the empty string
  double Min = -std::numeric_limits<double>::infinity();
  double Max = std::numeric_limits<double>::infinity();
  bool AboveMin = false;  // Min itself is refused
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
concept HasFields = requires(T t, FieldVisitor& v) {
  t.Fields(v);
};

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

  // The content file forms. A visitor that does not know them sees a map as a
  // record of its elements, an optional value when it is there, a tuple as a
  // record and a choice as the index of its name.
  void Field(const char* name, TupleAccess& tuple) { VisitTuple(name, tuple); }
  void Field(const char* name, MapAccess& map) { VisitMap(name, map); }
  void Field(const char* name, OptionalAccess& optional) { VisitOptional(name, optional); }
  void Field(const char* name, ChoiceAccess& choice) { VisitChoice(name, choice); }
  // Temporaries, as the helpers below make them.
  void Field(const char* name, StructAccess&& record) { Field(name, record); }
  void Field(const char* name, ListAccess&& list) { Field(name, list); }
  void Field(const char* name, TupleAccess&& tuple) { VisitTuple(name, tuple); }
  void Field(const char* name, ChoiceAccess&& choice) { VisitChoice(name, choice); }

  // A field with a rule: v.Field("name", name, {.Required = true, .NotEmpty = true}).
  template <class T>
  void Field(const char* name, T&& value, const FieldRule& fieldRule) {
    const FieldRule* saved = std::exchange(rule, &fieldRule);
    Field(name, std::forward<T>(value));
    rule = saved;
  }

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
  template <class T>
  void Field(const char* name, std::map<std::string, T>& map);
  template <class T>
  void Field(const char* name, std::optional<T>& optional);

 protected:
  virtual void VisitTuple(const char* name, TupleAccess& tuple) { Field(name, static_cast<StructAccess&>(tuple)); }
  virtual void VisitMap(const char* name, MapAccess& map);
  virtual void VisitOptional(const char* name, OptionalAccess& optional) {
    if (optional.Has()) optional.Visit(name, *this);
  }
  virtual void VisitChoice(const char* name, ChoiceAccess& choice) {
    int index = choice.Index();
    Field(name, index);
  }
  // The rule of the field being visited, for readers that check rules; taking
  // it clears it, so the fields inside a record or list do not inherit it.
  FieldRule TakeRule() { return rule ? *std::exchange(rule, nullptr) : FieldRule{}; }

 private:
  const FieldRule* rule = nullptr;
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

// A record with its own Fields member; written as one list when its type says
// so with `ListForm` ("[x, y]") and, when one value alone stands for every
// field, `Shorthand = true`.
template <class T>
class RecordAccess final : public TupleAccess {
 public:
  explicit RecordAccess(T& record) : record(&record) {}
  void Fields(FieldVisitor& v) override { record->Fields(v); }
  std::string Problem() const override {
    if constexpr (requires(const T& t) { t.Problem(); }) return record->Problem();
    else return {};
  }
  std::string Form() const override {
    if constexpr (requires { T::ListForm; }) return T::ListForm;
    else return {};
  }
  bool Shorthand() const override {
    if constexpr (requires { T::Shorthand; }) return T::Shorthand;
    else return false;
  }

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

template <class T>
class TypedMapAccess final : public MapAccess {
 public:
  explicit TypedMapAccess(std::map<std::string, T>& map) : map(&map) {}
  std::vector<std::string> Keys() const override {
    std::vector<std::string> keys;
    for (const auto& entry : *map) keys.push_back(entry.first);
    return keys;
  }
  void Clear() override { map->clear(); }
  void Element(const std::string& key, FieldVisitor& v) override { v.Field(key.c_str(), (*map)[key]); }

 private:
  std::map<std::string, T>* map;
};

template <class T>
class TypedOptionalAccess final : public OptionalAccess {
 public:
  explicit TypedOptionalAccess(std::optional<T>& optional) : optional(&optional) {}
  bool Has() const override { return optional->has_value(); }
  void Visit(const char* name, FieldVisitor& v) override {
    if (!optional->has_value()) optional->emplace();
    v.Field(name, **optional);
  }

 private:
  std::optional<T>* optional;
};

template <class Visit>
class FieldsOf final : public StructAccess {
 public:
  explicit FieldsOf(Visit visit) : visit(std::move(visit)) {}
  void Fields(FieldVisitor& v) override { visit(v); }

 private:
  Visit visit;
};

template <class T, class VisitElement>
class VectorOf final : public ListAccess {
 public:
  VectorOf(std::vector<T>& list, VisitElement visit) : list(&list), visit(std::move(visit)) {}
  size_t Size() const override { return list->size(); }
  void Resize(size_t size) override { list->resize(size); }
  void Element(size_t index, const char* name, FieldVisitor& v) override { visit(v, name, (*list)[index]); }

 private:
  std::vector<T>* list;
  VisitElement visit;
};

template <class Visit>
class TupleOf final : public TupleAccess {
 public:
  TupleOf(std::string form, bool shorthand, Visit visit)
      : form(std::move(form)), shorthand(shorthand), visit(std::move(visit)) {}
  void Fields(FieldVisitor& v) override { visit(v); }
  std::string Form() const override { return form; }
  bool Shorthand() const override { return shorthand; }

 private:
  std::string form;
  bool shorthand;
  Visit visit;
};

}  // namespace detail

// A record made of some fields of the one being visited, written as one
// member: v.Field("emission", Nested([&](FieldVisitor& e) { e.Field("rateOverTime", rate); })).
template <class Visit>
detail::FieldsOf<Visit> Nested(Visit visit) {
  return detail::FieldsOf<Visit>(std::move(visit));
}

// Values written as one list: v.Field("pivot", Tuple("[x, y]", [&](FieldVisitor& t) {
// t.Field("x", pivot.X); t.Field("y", pivot.Y); })). With `shorthand`, one value
// alone stands for every element.
template <class Visit>
detail::TupleOf<Visit> Tuple(std::string form, Visit visit, bool shorthand = false) {
  return detail::TupleOf<Visit>(std::move(form), shorthand, std::move(visit));
}

// A list whose elements are visited by `visit(v, name, element)`, for elements
// whose form depends on the record around them.
template <class T, class VisitElement>
detail::VectorOf<T, VisitElement> ListOf(std::vector<T>& list, VisitElement visit) {
  return detail::VectorOf<T, VisitElement>(list, std::move(visit));
}

// An enumeration written as its name: v.Field("space", ChoiceOf("simulation space",
// space, {{"local", SimulationSpace::Local}, {"world", SimulationSpace::World}})).
template <class E>
class ChoiceOf final : public ChoiceAccess {
 public:
  ChoiceOf(const char* what, E& value, std::vector<std::pair<const char*, E>> names)
      : what(what), value(&value), names(std::move(names)) {}
  const char* What() const override { return what; }
  std::vector<std::string> Names() const override {
    std::vector<std::string> out;
    for (const auto& entry : names) out.emplace_back(entry.first);
    return out;
  }
  int Index() const override {
    for (size_t i = 0; i < names.size(); ++i)
      if (names[i].second == *value) return static_cast<int>(i);
    return -1;
  }
  void Select(size_t index) override { *value = names[index].second; }

 private:
  const char* what;
  E* value;
  std::vector<std::pair<const char*, E>> names;
};

template <class T>
void FieldVisitor::Field(const char* name, std::vector<T>& list) {
  detail::VectorAccess<T> access(list);
  Field(name, static_cast<ListAccess&>(access));
}

template <class T>
  requires HasFields<T>
void FieldVisitor::Field(const char* name, T& record) {
  detail::RecordAccess<T> access(record);
  if constexpr (requires { T::ListForm; }) VisitTuple(name, access);
  else Field(name, static_cast<StructAccess&>(access));
}

template <class T>
void FieldVisitor::Field(const char* name, Ref<T>& ref) {
  detail::TypedRefAccess<T> access(ref);
  Field(name, static_cast<RefAccess&>(access));
}

template <class T>
void FieldVisitor::Field(const char* name, std::map<std::string, T>& map) {
  detail::TypedMapAccess<T> access(map);
  VisitMap(name, access);
}

template <class T>
void FieldVisitor::Field(const char* name, std::optional<T>& optional) {
  detail::TypedOptionalAccess<T> access(optional);
  VisitOptional(name, access);
}

inline void FieldVisitor::VisitMap(const char* name, MapAccess& map) {
  const auto elements = [&map](FieldVisitor& v) {
    for (const std::string& key : map.Keys()) map.Element(key, v);
  };
  Field(name, Nested(elements));
}

}  // namespace engine
