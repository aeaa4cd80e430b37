/*
 * Makes the gameplay components known to the engine's registry by handing it each class as a
 * template argument. It has no logic or state of its own; the long include list is there because
 * every registered class must be declared before it is named.
 */
#include "game/gameplay/GameplayComponents.h"

#include "game/gameplay/BonusRound.h"
#include "game/gameplay/CollisionActive.h"
#include "game/gameplay/CollisionHandle.h"
#include "game/gameplay/DragUIObject.h"
#include "game/gameplay/GamePlayController.h"
#include "game/gameplay/HandleButtonEvent.h"
#include "game/gameplay/Hint.h"
#include "game/gameplay/Movers.h"
#include "game/gameplay/ObjectsMovement.h"
#include "game/gameplay/ProgressScratch_Creative.h"
#include "game/gameplay/Scratch.h"
#include "game/gameplay/SetAnimEnd.h"
#include "game/gameplay/SetBackground.h"
#include "game/gameplay/SetDisableEnd.h"
#include "game/gameplay/SetRotateEnd.h"
#include "game/gameplay/SetSpineSlot.h"
#include "game/gameplay/ShakeAndTint.h"
#include "game/gameplay/SpineAnimController.h"
#include "game/gameplay/StartAnimations.h"
#include "game/gameplay/TouchController.h"
#include "game/gameplay/Tutorial.h"
#include "game/gameplay/UIMiniGameBase.h"

namespace game {

void RegisterGameplayComponents(engine::ComponentRegistry& registry) {
  // The calls pass a type and nothing else, so a new component needs its header among the includes
  // and one more line here. Interfaces such as NamesFigureAnimations do not belong in the list:
  // they have pure virtual methods and exist only as part of the components that implement them.
  registry.Register<GamePlayController>();
  registry.Register<ShakeAndTint>();
  registry.Register<SpineAnimController>();
  registry.Register<SetAnimEnd>();
  registry.Register<SetRotateEnd>();
  registry.Register<SetDisableEnd>();
  registry.Register<SetSpineSlot>();
  registry.Register<SetBackground>();
  registry.Register<Movement>();
  registry.Register<MovementLose>();
  registry.Register<MovePingPong>();
  registry.Register<ObjectsMovement>();
  registry.Register<RandomAnimationStart>();
  registry.Register<QuickAnimPlayer>();
  registry.Register<Hint>();
  registry.Register<Tutorial>();
  registry.Register<HandleButtonEvent>();
  registry.Register<DragUIObject>();
  registry.Register<CollisionActive>();
  registry.Register<CollisionHandle>();
  registry.Register<UIMiniGameBase>();
  registry.Register<TouchController>();
  registry.Register<Scratch>();
  registry.Register<ProgressScratch_Creative>();
  registry.Register<BonusRound>();
}

}  // namespace game
