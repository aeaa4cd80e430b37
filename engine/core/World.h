#pragma once
// The world runs the frame: it owns the scenes (through the scene manager),
// the clock, the random source and the frame systems, and it delivers the
// component lifecycle. One world is current at a time; components reach it
// through World::Current().
//
// One frame, always in this order:
//   input → fixed steps (FixedUpdate, then physics) → Start of new components
//   → Update (creation order) → timed sequences → tweens → LateUpdate
//   → render → end of frame (pending destroys, scene loads)
#include <cstdint>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Device.h"
#include "engine/core/FrameSystem.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace engine {

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& Current();
  static bool HasCurrent();

  Clock& GetClock() { return clock; }
  Random& GetRandom() { return random; }
  DeviceInfo& GetDevice() { return device; }
  SceneManager& Scenes() { return *scenes; }

  // Frame systems run in the order they were added within each phase.
  template <class T, class... Args>
  T& AddSystem(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    systems.push_back(std::move(owned));
    return ref;
  }
  template <class T>
  T* FindSystem() const {
    for (auto& s : systems)
      if (auto* t = dynamic_cast<T*>(s.get())) return t;
    return nullptr;
  }

  // Runs one frame lasting `unscaledDelta` seconds of unscaled time. Real time
  // advances by `realDelta` (the same as unscaled time when negative).
  void Tick(float unscaledDelta, float realDelta = -1);

  // Marks an object (with its children) or a component for destruction at the
  // end of the frame.
  void Destroy(SceneObject& object);
  void Destroy(Component& component);
  // Destroys at once; only for code outside the frame (tests, shutdown).
  void DestroyImmediate(SceneObject& object);

  // Changes whenever a component is added to or removed from the world, so a
  // list made from FindObjectsOfType can be kept until then.
  uint64_t ComponentListVersion() const { return componentsGeneration; }

  // The first live component of a type in the loaded scenes, in creation order.
  // Which components are of a type is found by looking at every component once
  // and kept until a component is added or removed, so asking every frame in a
  // steady scene costs only the ones that match.
  template <class T>
  T* FindFirstObjectOfType(bool includeInactive = false) const {
    for (Component* c : ComponentsOfType<T>())
      if (IsLive(*c, includeInactive)) return dynamic_cast<T*>(c);
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (Component* c : ComponentsOfType<T>())
      if (IsLive(*c, includeInactive)) out.push_back(dynamic_cast<T*>(c));
    return out;
  }
  // The live components that are of any of the types, in creation order.
  template <class... T>
  std::vector<Component*> FindObjectsOfAnyType(bool includeInactive = false) const {
    std::vector<Component*> out;
    for (Component* c : ComponentsOfType<T...>())
      if (IsLive(*c, includeInactive)) out.push_back(c);
    return out;
  }

  // While a construction scope lives, new components are not awoken; when the
  // outermost scope ends they are awoken and enabled in creation order.
  class ConstructionScope {
   public:
    explicit ConstructionScope(World& world);
    ~ConstructionScope();
    ConstructionScope(const ConstructionScope&) = delete;
    ConstructionScope& operator=(const ConstructionScope&) = delete;

   private:
    World* world;
  };

 private:
  friend class SceneObject;
  friend class Component;
  friend class SceneManager;

  static bool IsLive(const Component& c, bool includeInactive);
  // Every registered component of any of the types, live or not, in creation order.
  template <class... T>
  const std::vector<Component*>& ComponentsOfType() const {
    TypeScan& scan = typeScans[std::type_index(typeid(TypeList<T...>))];
    if (scan.Generation != componentsGeneration) {
      scan.Matches.clear();
      for (Component* c : components)
        if (c && (dynamic_cast<T*>(c) || ...)) scan.Matches.push_back(c);
      scan.Generation = componentsGeneration;
    }
    return scan.Matches;
  }
  template <class... T>
  struct TypeList {};
  static void MarkDestroyPending(SceneObject& object);
  void Register(Component& component);
  void Unregister(Component& component);
  // Brings a component's lifecycle in line with its enabled flag and its
  // object's activity: Awake, OnEnable or OnDisable as needed.
  void Reconcile(Component& component);
  void ReconcileTree(SceneObject& object);
  void RunSystems(FramePhase phase);
  void RunComponents(void (Component::*callback)());
  void RunStarts();
  void ProcessDestroys();
  void DestroyNow(SceneObject& object);
  void DestroyScene(Scene& scene);
  void Compact();
  void DisableTree(SceneObject& object);
  void CallOnDestroyTree(SceneObject& object);

  Clock clock;
  Random random;
  DeviceInfo device;
  std::unique_ptr<SceneManager> scenes;
  std::vector<std::unique_ptr<FrameSystem>> systems;
  std::vector<Component*> components;  // creation order; null where destroyed
  // Grows with every component added or removed; a type's kept matches hold while it stands.
  uint64_t componentsGeneration = 0;
  struct TypeScan {
    uint64_t Generation = ~uint64_t{0};
    std::vector<Component*> Matches;
  };
  mutable std::unordered_map<std::type_index, TypeScan> typeScans;
  std::vector<Ref<SceneObject>> destroyObjects;
  std::vector<Ref<Component>> destroyComponents;
  std::vector<Ref<Component>> deferred;      // created inside a construction scope
  std::vector<Ref<Component>> pendingStart;  // created, Start not yet called
  int constructionDepth = 0;
  double fixedAccumulator = 0;
  bool hasHoles = false;
  World* previous = nullptr;
  bool shuttingDown = false;
};

// Shorthands for the current world.
inline void Destroy(SceneObject& object) { World::Current().Destroy(object); }
inline void Destroy(Component& component) { World::Current().Destroy(component); }
template <class T>
T* FindFirstObjectOfType(bool includeInactive = false) {
  return World::Current().FindFirstObjectOfType<T>(includeInactive);
}

}  // namespace engine
