#pragma once
// The level-number widget of the level selector: a number field with minus
// and plus buttons and a button that loads the chosen level (by reloading the
// game scene for it).
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/InputField.h"
#include "game/core/Collaborator.h"

namespace game {

class DataController;
class StageController;

class LevelSelectorWidget : public engine::Component {
  RUBOUT_COMPONENT(LevelSelectorWidget)
 public:
  engine::Ref<engine::InputField> inpLevel;
  int selectedLevel = 0;

  void Fields(engine::FieldVisitor& v) override { v.Field("inpLevel", inpLevel); }

  // The field's text as a decimal whole number (ParseLevelNumber); 0 when it is not one.
  void OnLevelInput(const std::string& text);
  // Adds `alterNum` (negative to go down), never below 1, and shows the result.
  void OnLevelAlter(int alterNum);
  // Loads the chosen level; 0 or less loads level 1.
  void LoadSelectedLevel();

 protected:
  void Start() override;

 private:
  void ShowSelected();

  Collaborator<DataController> saveData{*this, "it starts at level 1 and the chosen level is not kept as progress"};
  Collaborator<StageController> stageFlow{*this, "the chosen level is not loaded", Need::Required};
};

}  // namespace game
