#include "game/gameplay/GameplayComponents.h"

#include "game/gameplay/GamePlayController.h"
#include "game/gameplay/HandleButtonEvent.h"
#include "game/gameplay/Movers.h"
#include "game/gameplay/SetAnimEnd.h"

namespace game {

void RegisterGameplayComponents(engine::ComponentRegistry& registry) {
  registry.Register<GamePlayController>();
  registry.Register<Movement>();
  registry.Register<MovementLose>();
  registry.Register<MovePingPong>();
  registry.Register<SetAnimEnd>();
  registry.Register<HandleButtonEvent>();
}

}  // namespace game
