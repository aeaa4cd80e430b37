/*
 * Lets a caller open or close an object without knowing whether it has its own show and hide
 * steps.
 */
#include "game/ui/PanelScreen.h"

namespace game {

void ShowPanel(engine::SceneObject& object, bool show) {
  if (PanelScreen* panel = object.GetComponent<PanelScreen>()) {
    if (show) {
      panel->Show();
    } else {
      panel->Hide();
    }
    return;
  }
  object.SetActive(show);
}

}  // namespace game
