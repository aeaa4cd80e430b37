#pragma once
// Weak references. Every engine object carries a life token; a Ref reads as
// absent (null) once its target has been destroyed, so game code can keep
// references between objects without dangling pointers.
#include <memory>

namespace engine {

struct LifeToken {
  bool Alive = true;
};

// Base of everything that lives in a scene and can be referred to weakly.
class Object {
 public:
  Object() : token(std::make_shared<LifeToken>()) {}
  virtual ~Object() { token->Alive = false; }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::shared_ptr<LifeToken>& Token() const { return token; }

 private:
  std::shared_ptr<LifeToken> token;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT: a null reference reads naturally as nullptr
  Ref(T* target) : ptr(target), token(target ? target->Token() : nullptr) {}  // NOLINT
  Ref(T& target) : Ref(&target) {}                                            // NOLINT
  template <class U>
  Ref(const Ref<U>& other) : ptr(other.Get()), token(ptr ? ptr->Token() : nullptr) {}  // NOLINT

  T* Get() const { return token && token->Alive ? ptr : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }
  void Reset() { *this = Ref(); }

 private:
  T* ptr = nullptr;
  std::shared_ptr<LifeToken> token;
};

}  // namespace engine
