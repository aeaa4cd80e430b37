#pragma once
// What a widget does when it is pressed, as authored data. A scene file binds a
// widget event to a public operation of an interface component by naming the
// component (the path of its object: the first component of the operation's
// type there, "Path#1" for a later one) and the operation:
//
//   "onPress": [{"target": "Canvas/GameUI", "operation": "GameUIController.ShowSetting"}]
//   "onPress": [{"target": "Canvas/RateUs", "operation": "UIRateUs.OnStarChosen", "argument": "4"}]
//
// The operations a binding may name live in one registry, "Type.Operation" to a
// callable. Each game part registers its own operations when the application
// starts, next to its components:
//
//   void RegisterStageButtonActions() {
//     ButtonActions::Add<StageController>("StageController.Next", [](StageController& s, const std::string&) {
//     s.Next(); });
//   }
//
// The script driver lists widgets and presses them by the operation they are bound to.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace game {

// One authored listener of a widget event.
struct ButtonBinding {
  engine::Ref<engine::Component> target;
  std::string operation;  // "Type.Operation", as registered in ButtonActions
  std::string argument;   // passed to the operation; empty for most

  void Fields(engine::FieldVisitor& v) {
    v.Field("target", target);
    v.Field("operation", operation);
    v.Field("argument", argument);
  }
};

class ButtonActions {
 public:
  using Action = std::function<void(engine::Component& target, const std::string& argument)>;

  // Registers (or replaces) an operation. The target is checked against T when
  // the binding runs; a target of another type is refused with an error line.
  template <class T>
  static void Add(const std::string& name, std::function<void(T&, const std::string&)> action) {
    Table()[name] = [name, action = std::move(action)](engine::Component& target, const std::string& argument) {
      T* typed = dynamic_cast<T*>(&target);
      if (!typed) {
        engine::Log::Error("button action " + name + ": target " + target.TypeName() + " is not a " + T::ComponentName);
        return;
      }
      action(*typed, argument);
    };
  }
  // Shorthand for an operation without an argument.
  template <class T>
  static void Add(const std::string& name, void (T::*operation)()) {
    Add<T>(name, [operation](T& t, const std::string&) { (t.*operation)(); });
  }

  static bool Has(const std::string& name) { return Table().count(name) != 0; }
  // Every registered name, sorted.
  static std::vector<std::string> Names();
  // Runs a binding. An unknown operation or a missing target is an error line
  // naming the operation; nothing else happens.
  static void Run(const ButtonBinding& binding);

 private:
  static std::map<std::string, Action>& Table();
};

// A widget event: authored bindings first, then the listeners code added
// (engine::Event: a listener added under a key replaces an earlier one with
// the same key).
class ActionEvent : public engine::Event<> {
 public:
  std::vector<ButtonBinding> Bindings;

  bool HasListeners() const { return !Bindings.empty() || Event::HasListeners(); }
  void Invoke() const;
};

// An event with a boolean value (a toggle's new state). Authored bindings get
// the value as their argument, "true" or "false".
class BoolEvent : public engine::Event<bool> {
 public:
  std::vector<ButtonBinding> Bindings;

  void Invoke(bool value) const;
};

}  // namespace game
