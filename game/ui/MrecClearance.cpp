#include "game/ui/MrecClearance.h"

#include "engine/ui/RectTransform.h"
#include "game/core/GlobalController.h"
#include "game/core/Singleton.h"
#include "game/services/MrecPlacement.h"

namespace game {

bool MrecLeavesFree(const engine::RectTransform& box) {
  const MrecPlacement* mrec = Registered<MrecPlacement>();
  if (!mrec || !mrec->IsMRECAdsResizedByUI()) return true;
  const engine::Rect ad = mrec->MrecPixels();
  const engine::Rect r = box.ScreenRect();
  return r.X >= ad.X + ad.Width || ad.X >= r.X + r.Width || r.Y >= ad.Y + ad.Height || ad.Y >= r.Y + r.Height;
}

void ShowMrecClearOf(const engine::RectTransform& box) {
  GlobalController* global = GlobalController::Instance();
  if (!global) return;
  if (MrecLeavesFree(box)) global->ShowMREC();
  else global->HideMREC();
}

}  // namespace game
