/*
 * Passes the one registry it is given through ten area functions in turn, core first and UI last.
 * It registers nothing itself, so a new area's components become part of this call only when that
 * area's function is added to the list.
 */
#include "game/GameComponents.h"

#include "game/audio/AudioComponents.h"
#include "game/core/CoreComponents.h"
#include "game/core/VisualHelperComponents.h"
#include "game/gameplay/GameplayComponents.h"
#include "game/items/ItemComponents.h"
#include "game/services/ServicesComponents.h"
#include "game/stage/StageComponents.h"
#include "game/stage/StageHelperComponents.h"
#include "game/ui/UiComponents.h"

namespace game {

void RegisterGameComponents(engine::ComponentRegistry& registry) {
  RegisterCoreComponents(registry);
  RegisterVisualHelperComponents(registry);
  RegisterItemComponents(registry);
  RegisterStageComponents(registry);
  RegisterCameraHelperComponents(registry);
  RegisterPainterComponents(registry);
  RegisterServicesComponents(registry);
  RegisterGameplayComponents(registry);
  RegisterAudioComponents(registry);
  RegisterUiComponents(registry);
}

}  // namespace game
