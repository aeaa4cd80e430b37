/*
 * Connects widget events to code in two ways: authored bindings, looked up by name in one shared
 * table, and listeners added at run time. Invoking an event runs its bindings first and then its
 * listeners, each in list order.
 */
#include "game/core/ButtonActions.h"

#include <algorithm>

namespace game {

std::map<std::string, ButtonActions::Action>& ButtonActions::Table() {
  // Built on first use, so operations can be registered at any point of start-up.
  static std::map<std::string, Action> table;
  return table;
}

std::vector<std::string> ButtonActions::Names() {
  std::vector<std::string> names;
  for (const auto& [name, action] : Table()) names.push_back(name);
  return names;
}

void ButtonActions::Run(const ButtonBinding& binding) {
  auto found = Table().find(binding.operation);
  if (found == Table().end()) {
    engine::Log::Error("button action " + binding.operation + ": no such operation is registered");
    return;
  }
  engine::Component* target = binding.target.Get();
  if (!target) {
    engine::Log::Error("button action " + binding.operation + ": its target is missing");
    return;
  }
  found->second(*target, binding.argument);
}

void ActionEvent::AddListener(std::function<void()> listener, const void* key) {
  // Listeners without a key are never replaced; adding one twice makes it run twice.
  if (key) RemoveListener(key);
  listeners.push_back({key, std::move(listener)});
}

void ActionEvent::RemoveListener(const void* key) {
  std::erase_if(listeners, [key](const Listener& l) { return l.Key == key; });
}

void ActionEvent::Invoke() const {
  // Copies, so a listener may add or remove listeners (or destroy the widget) safely.
  const std::vector<ButtonBinding> bindings = Bindings;
  // Because the copy is what runs, a listener removed during the call still runs this time, and
  // one added waits for the next Invoke.
  const std::vector<Listener> calls = listeners;
  for (const ButtonBinding& b : bindings) ButtonActions::Run(b);
  for (const Listener& l : calls) l.Call();
}

void BoolEvent::AddListener(std::function<void(bool)> listener, const void* key) {
  if (key) RemoveListener(key);
  listeners.push_back({key, std::move(listener)});
}

void BoolEvent::RemoveListener(const void* key) {
  std::erase_if(listeners, [key](const Listener& l) { return l.Key == key; });
}

void BoolEvent::Invoke(bool value) const {
  const std::vector<ButtonBinding> bindings = Bindings;
  const std::vector<Listener> calls = listeners;
  for (ButtonBinding b : bindings) {
    // Changes only the loop's own copy, so the authored argument is ignored here but stays as it
    // was.
    b.argument = value ? "true" : "false";
    ButtonActions::Run(b);
  }
  for (const Listener& l : calls) l.Call(value);
}

}  // namespace game
