#pragma once
// The arrival notification of the level's movers (game/gameplay/Movers.h),
// kept with the world's run-time state (GameState), one per mover class.
#include <functional>
#include <vector>

namespace game {

// A notification without arguments. Handlers are called in the
// order they were added; one added or removed while it is raised takes effect
// from the next raise.
class ReachedTargetEvent {
 public:
  using Handler = std::function<void()>;
  // Returns the id that removes it.
  int Add(Handler handler);
  void Remove(int id);
  bool HasHandlers() const { return !handlers.empty(); }
  void Raise() const;

 private:
  struct Entry {
    int Id;
    Handler Call;
  };
  std::vector<Entry> handlers;
  int nextId = 1;
};

}  // namespace game
