#pragma once
// An event with one integer argument that screens bind handlers to.
#include <functional>
#include <vector>

namespace game {

class MissionSuccessEvent {
 public:
  using Handler = std::function<void(int)>;

  void AddListener(Handler handler) { handlers.push_back(std::move(handler)); }
  void RemoveAllListeners() { handlers.clear(); }
  bool HasListeners() const { return !handlers.empty(); }

  // Calls every handler in the order they were added; a handler added by a
  // handler waits for the next raise.
  void Invoke(int value) const {
    const std::vector<Handler> current = handlers;
    for (const Handler& handler : current) handler(value);
  }

 private:
  std::vector<Handler> handlers;
};

}  // namespace game
