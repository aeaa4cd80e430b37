#pragma once
// A screen GameUIController opens and closes on behalf of the stage flow (the
// level selectors). The selector components implement it; an object without
// one is simply activated and deactivated.
#include "engine/core/SceneObject.h"

namespace game {

class PanelScreen {
 public:
  virtual ~PanelScreen() = default;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

// Calls Show or Hide on the object's PanelScreen component, or switches the
// object on or off when it has none.
void ShowPanel(engine::SceneObject& object, bool show);

}  // namespace game
