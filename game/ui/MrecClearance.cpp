/*
 * Compares the ad's pixel rectangle with each popup box's screen rectangle and shows or hides the
 * ad accordingly.
 */
#include "game/ui/MrecClearance.h"

#include "engine/ui/RectTransform.h"
#include "game/core/GlobalController.h"
#include "game/services/MrecPlacement.h"

namespace game {

bool MrecLeavesFree(const MrecPlacement* mrec, const engine::RectTransform& box) {
  if (!mrec || !mrec->IsMRECAdsResizedByUI()) return true;
  const engine::Rect ad = mrec->MrecPixels();
  const engine::Rect r = box.ScreenRect();
  // Touching edges count as free: an ad spanning 0 to 100 across leaves a box starting at 100
  // clear.
  return r.X >= ad.X + ad.Width || ad.X >= r.X + r.Width || r.Y >= ad.Y + ad.Height || ad.Y >= r.Y + r.Height;
}

void ShowMrecClearOf(GlobalController& global, const MrecPlacement* mrec, const engine::RectTransform& box) {
  ShowMrecClearOf(global, mrec, {&box});
}

void ShowMrecClearOf(GlobalController& global, const MrecPlacement* mrec,
                     const std::vector<const engine::RectTransform*>& boxes) {
  // The first box that overlaps settles it; an empty list shows the ad.
  for (const engine::RectTransform* box : boxes) {
    if (MrecLeavesFree(mrec, *box)) continue;
    global.HideMREC();
    return;
  }
  global.ShowMREC();
}

}  // namespace game
