/*
 * Runs the frame and delivers component callbacks. Components register in creation order, and
 * Reconcile compares what each has been told with its current state to choose Awake, OnEnable or
 * OnDisable. Destroy only marks and queues; ProcessDestroys does the work late in Tick. Callbacks
 * may add or destroy things at nearly any point, so loops use indices, Refs and swapped-out lists,
 * and removed components leave null slots until Compact.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {
namespace {
World* current = nullptr;
}

// The scene manager is built before the members declared after it, so its constructor may store
// the world but not use it.
World::World() : scenes(std::make_unique<SceneManager>(*this)), previous(current) { current = this; }

World::~World() {
  // Stops Reconcile from waking or enabling anything during teardown. Scenes go before systems, so
  // OnDestroy can still reach the systems.
  shuttingDown = true;
  current = this;  // components' OnDestroy may still reach their world
  scenes.reset();
  systems.clear();
  current = previous;
}

World& World::Current() { return *current; }
bool World::HasCurrent() { return current != nullptr; }

// A component marked for destruction is never live, even when inactive ones are included.
bool World::IsLive(const Component& c, bool includeInactive) {
  return !c.destroyPending && (includeInactive || c.owner->ActiveInHierarchy());
}

void World::Register(Component& c) {
  ++componentsGeneration;
  c.listIndex = components.size();
  components.push_back(&c);
  pendingStart.push_back(Ref<Component>(c));
  if (constructionDepth > 0) {
    c.constructing = true;
    deferred.push_back(Ref<Component>(c));
  } else {
    // May run Awake at once, which can register further components, so this one is already in both
    // lists.
    Reconcile(c);
  }
}

void World::Unregister(Component& c) {
  ++componentsGeneration;
  if (c.listIndex < components.size() && components[c.listIndex] == &c) {
    // Clearing the slot instead of erasing it keeps running passes from skipping a neighbour and
    // leaves every other listIndex valid.
    components[c.listIndex] = nullptr;
    hasHoles = true;
  }
}

void World::Reconcile(Component& c) {
  if (c.constructing || shuttingDown) return;
  if (!c.awoken && c.owner->ActiveInHierarchy()) {
    // Each flag is set before its callback, so a nested Reconcile from inside it does not deliver
    // the same call twice.
    c.awoken = true;
    c.Awake();
  }
  // Evaluated after Awake, which may have disabled the component or its object; OnEnable is then
  // not called.
  bool shouldEnable = c.awoken && c.enabled && c.owner->ActiveInHierarchy();
  if (shouldEnable && !c.enableDelivered) {
    c.enableDelivered = true;
    c.OnEnable();
  } else if (!shouldEnable && c.enableDelivered) {
    c.enableDelivered = false;
    c.OnDisable();
  }
}

void World::ReconcileTree(SceneObject& object) {
  // A callback may destroy this object immediately, so its lists are read only while the Ref still
  // holds.
  Ref<SceneObject> alive(object);
  for (size_t i = 0; i < object.components.size() && alive; ++i) Reconcile(*object.components[i]);
  for (size_t i = 0; alive && i < object.children.size(); ++i) ReconcileTree(*object.children[i]);
}

World::ConstructionScope::ConstructionScope(World& w) : world(&w) { ++world->constructionDepth; }

World::ConstructionScope::~ConstructionScope() {
  if (--world->constructionDepth > 0) return;
  std::vector<Ref<Component>> batch;
  batch.swap(world->deferred);
  // All flags are cleared before the first Awake, so one component's Awake can activate another
  // from the batch and have it wake at once.
  for (auto& ref : batch)
    if (ref) ref->constructing = false;
  for (auto& ref : batch)
    if (ref) world->Reconcile(*ref);
}

void World::RunSystems(FramePhase phase) {
  for (size_t i = 0; i < systems.size(); ++i) systems[i]->Step(phase);
}

void World::RunStarts() {
  std::vector<Ref<Component>> waiting;
  // Swapping lets Start create components: they join the fresh list and wait for the next
  // RunStarts.
  waiting.swap(pendingStart);
  for (auto& ref : waiting) {
    Component* c = ref.Get();
    if (!c || c->started) continue;
    if (!c->enableDelivered) {
      pendingStart.push_back(ref);  // starts once it is first enabled
      continue;
    }
    c->started = true;
    c->Start();
  }
}

void World::RunComponents(void (Component::*callback)()) {
  // Components created during this pass wait for the next frame.
  size_t count = components.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = components[i];
    if (c && c->enableDelivered && c->started) (c->*callback)();
  }
}

void World::Tick(float unscaledDelta, float realDelta) {
  World* outer = current;
  current = this;

  clock.FrameCount++;
  clock.UnscaledDeltaTime = unscaledDelta;
  clock.DeltaTime = unscaledDelta * clock.TimeScale;
  clock.Time += clock.DeltaTime;
  clock.UnscaledTime += unscaledDelta;
  clock.RealTime += realDelta < 0 ? unscaledDelta : realDelta;

  RunSystems(FramePhase::Input);

  RunStarts();
  // A small tolerance keeps a 1/60 s step on a 1/60 s frame from drifting.
  constexpr int maxFixedSteps = 8;
  fixedAccumulator += clock.DeltaTime;
  int steps = 0;
  // With a 1/60 s step, a 1/20 s frame runs three steps, and at half time scale a 1/60 s frame
  // runs one step every second frame. A 0.5 s stall would need 30, so it runs 8 and drops the
  // rest.
  while (fixedAccumulator >= clock.FixedDeltaTime - 1e-6 && steps < maxFixedSteps) {
    fixedAccumulator -= clock.FixedDeltaTime;
    RunComponents(&Component::FixedUpdate);
    RunSystems(FramePhase::FixedStep);
    ++steps;
  }
  if (steps == maxFixedSteps) fixedAccumulator = 0;  // a long stall: do not try to catch up

  // A second pass, so components created during the fixed steps can start before this frame's
  // Update.
  RunStarts();
  RunComponents(&Component::Update);
  RunSystems(FramePhase::Tasks);
  RunSystems(FramePhase::Tweens);
  RunComponents(&Component::LateUpdate);
  RunSystems(FramePhase::Render);

  ProcessDestroys();
  scenes->ProcessLoads();
  // Waking the new scene or tearing down the old one may have queued more destroys, which are
  // finished within this frame.
  ProcessDestroys();
  RunSystems(FramePhase::EndOfFrame);
  Compact();

  current = outer;
}

// Marks the whole subtree at once, so GetComponent and the world's searches skip its components
// before anything is actually destroyed.
void World::MarkDestroyPending(SceneObject& object) {
  object.destroyPending = true;
  for (size_t i = 0; i < object.ComponentCount(); ++i) object.GetComponentAt(i).destroyPending = true;
  for (size_t i = 0; i < object.ChildCount(); ++i) MarkDestroyPending(*object.Child(i));
}

void World::Destroy(SceneObject& object) {
  if (object.destroyPending) return;
  MarkDestroyPending(object);
  // Only the top object is queued; its children go with it.
  destroyObjects.push_back(Ref<SceneObject>(object));
}

void World::Destroy(Component& component) {
  if (component.destroyPending) return;
  component.destroyPending = true;
  destroyComponents.push_back(Ref<Component>(component));
}

void World::DestroyImmediate(SceneObject& object) {
  MarkDestroyPending(object);
  DestroyNow(object);
}

void World::ProcessDestroys() {
  // OnDestroy may destroy more; keep going until nothing is pending.
  while (!destroyObjects.empty() || !destroyComponents.empty()) {
    std::vector<Ref<Component>> comps;
    comps.swap(destroyComponents);
    for (auto& ref : comps) {
      Component* c = ref.Get();
      if (!c) continue;
      if (c->enableDelivered) {
        c->enableDelivered = false;
        c->OnDisable();
      }
      // The Ref is tested again after each callback, since the callback may have destroyed the
      // component. One that was never awoken gets no OnDestroy.
      if (c->awoken && ref) c->OnDestroy();
      if (!ref) continue;
      auto& list = c->owner->components;
      auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; });
      if (it != list.end()) list.erase(it);
    }
    std::vector<Ref<SceneObject>> objects;
    objects.swap(destroyObjects);
    for (auto& ref : objects)
      if (ref) DestroyNow(*ref);
  }
}

void World::DisableTree(SceneObject& object) {
  for (size_t i = 0; i < object.components.size(); ++i) {
    Component& c = *object.components[i];
    if (c.enableDelivered) {
      c.enableDelivered = false;
      c.OnDisable();
    }
  }
  for (size_t i = 0; i < object.children.size(); ++i) DisableTree(*object.children[i]);
}

void World::CallOnDestroyTree(SceneObject& object) {
  for (size_t i = 0; i < object.components.size(); ++i) {
    Component& c = *object.components[i];
    if (c.awoken) {
      c.awoken = false;  // at most once
      c.OnDestroy();
    }
  }
  for (size_t i = 0; i < object.children.size(); ++i) CallOnDestroyTree(*object.children[i]);
}

// The whole tree gets OnDisable before any of it gets OnDestroy, and only then is the object
// detached and freed.
void World::DestroyNow(SceneObject& object) {
  Ref<SceneObject> alive(object);
  DisableTree(object);
  if (alive) CallOnDestroyTree(object);
  if (alive) object.Detach().reset();
}

void World::DestroyScene(Scene& scene) {
  // The count is read again each time round, so roots added to this scene by OnDestroy are
  // destroyed too.
  while (scene.RootCount() > 0) {
    SceneObject& root = *scene.Root(scene.RootCount() - 1);
    MarkDestroyPending(root);
    DestroyNow(root);
  }
}

void World::Compact() {
  if (!hasHoles) return;
  components.erase(std::remove(components.begin(), components.end(), nullptr), components.end());
  // Unregister relies on listIndex, so survivors are renumbered: in [A, null, C], C moves from 2
  // to 1. Creation order is kept.
  for (size_t i = 0; i < components.size(); ++i) components[i]->listIndex = i;
  hasHoles = false;
}

}  // namespace engine
