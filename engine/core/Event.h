#pragma once
// A list of listeners called in the order they were added:
//
//   Event<bool> onValueChange;
//   onValueChange.AddListener([this](bool isOn) { Apply(isOn); }, this);
//   onValueChange.Invoke(true);
//   onValueChange.RemoveListener(this);
//
// A listener added under a key replaces the one already under that key, and
// RemoveListener(key) takes it off; one added without a key stays until
// RemoveAllListeners. Invoke calls the listeners there were when it began, so
// a listener may add or remove listeners (itself included) or destroy their
// owner: what it changes takes effect from the next Invoke.
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  void AddListener(Listener listener, const void* key = nullptr) {
    if (key) RemoveListener(key);
    listeners.push_back({key, std::move(listener)});
  }
  void RemoveListener(const void* key) {
    std::erase_if(listeners, [key](const Entry& e) { return e.Key == key; });
  }
  void RemoveAllListeners() { listeners.clear(); }
  bool HasListeners() const { return !listeners.empty(); }
  size_t ListenerCount() const { return listeners.size(); }

  void Invoke(Args... args) const {
    const std::vector<Entry> now = listeners;
    for (const Entry& e : now) e.Call(args...);
  }

 private:
  struct Entry {
    const void* Key;
    Listener Call;
  };
  std::vector<Entry> listeners;
};

}  // namespace engine
