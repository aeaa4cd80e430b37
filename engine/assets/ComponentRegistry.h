#pragma once
// The component registry: component types by their authored name, so a scene
// or template file can say {"type": "SpriteRenderer"} and get one.
//
//   class SpriteRenderer : public Component {
//     RUBOUT_COMPONENT(SpriteRenderer)
//    public:
//     ...
//   };
//   void RegisterRenderComponents(ComponentRegistry& registry) {
//     registry.Register<SpriteRenderer>();  // or Register<SpriteRenderer>("SpriteRenderer")
//   }
//
// Registration is explicit: each module offers a Register...Components function
// the application calls (static initialisers would be dropped from static
// libraries). The registry lives in the world as a frame system.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FrameSystem.h"

// Names a component type; put it first in the class body (it leaves the access
// private, as a class body starts).
#define RUBOUT_COMPONENT(Name)                                    \
 public:                                                          \
  static constexpr const char* ComponentName = #Name;             \
  const char* TypeName() const override { return ComponentName; } \
                                                                  \
 private:

namespace engine {

class ComponentRegistry : public FrameSystem {
 public:
  using Factory = std::function<std::unique_ptr<Component>()>;

  // The registry in World::Current(); null when there is none.
  static ComponentRegistry* Find();

  // Registers T under `name` (by default the name its RUBOUT_COMPONENT gave).
  // Registering a name again replaces the earlier type.
  template <class T>
  void Register(const std::string& name = T::ComponentName) {
    factories[name] = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
  }
  void Register(const std::string& name, Factory factory) { factories[name] = std::move(factory); }

  // A fresh, unattached component of the named type; null for an unknown name.
  std::unique_ptr<Component> Create(const std::string& name) const;
  bool Has(const std::string& name) const { return factories.count(name) != 0; }
  // Every registered name, sorted.
  std::vector<std::string> Names() const;

 private:
  std::map<std::string, Factory> factories;
};

}  // namespace engine
