/*
 * Turns authored widget bindings into calls through one process-wide table of named operations,
 * and fires a widget event as its bindings in order, then the listeners added in code.
 */
#include "game/core/ButtonActions.h"

namespace game {

std::map<std::string, ButtonActions::Action>& ButtonActions::Table() {
  // Built on the first call, so an operation can be registered at any point of startup.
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

void ActionEvent::Invoke() const {
  // Copies, so a binding may add or remove listeners (or destroy the widget) safely.
  const std::vector<ButtonBinding> bindings = Bindings;
  // Slices off the Event base: a listener added by a binding below is first called at the next
  // Invoke.
  const Event<> listeners = *this;
  for (const ButtonBinding& b : bindings) ButtonActions::Run(b);
  listeners.Invoke();
}

void BoolEvent::Invoke(bool value) const {
  const std::vector<ButtonBinding> bindings = Bindings;
  const Event<bool> listeners = *this;
  // Taken by value because the argument is overwritten: an authored "4" reaches the operation as
  // "true" or "false".
  for (ButtonBinding b : bindings) {
    b.argument = value ? "true" : "false";
    ButtonActions::Run(b);
  }
  listeners.Invoke(value);
}

}  // namespace game
