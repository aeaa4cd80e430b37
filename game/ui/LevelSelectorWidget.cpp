/*
 * Keeps one chosen number in step with a text field and hands it to the stage flow. Typing and the
 * step buttons both change selectedLevel, and nothing is loaded until LoadSelectedLevel writes it
 * to the game state and save data.
 */
#include "game/ui/LevelSelectorWidget.h"

#include <algorithm>
#include <climits>

#include "game/core/DataController.h"
#include "game/core/GameState.h"
#include "game/core/GlobalController.h"
#include "game/stage/StageController.h"
#include "game/ui/LevelNumber.h"

namespace game {

void LevelSelectorWidget::Start() {
  stageFlow.Resolve();
  const DataController* data = saveData.Get();
  selectedLevel = data ? data->Data.LevelIndex : 1;
  if (engine::InputField* field = inpLevel.Get()) {
    // Set without notifying, so that showing a number is not taken for typing.
    field->SetTextWithoutNotify(std::to_string(selectedLevel));
    engine::Ref<LevelSelectorWidget> self = this;
    field->OnValueChanged.push_back([self](const std::string& text) {
      if (self) self->OnLevelInput(text);
    });
  }
}

void LevelSelectorWidget::OnLevelInput(const std::string& text) { selectedLevel = ParseLevelNumber(text); }

void LevelSelectorWidget::OnLevelAlter(int alterNum) {
  // Widened before adding so the sum cannot overflow: 2147483647 plus 1 is clamped back to
  // 2147483647, and 1 minus 1 back to 1.
  const long long next = static_cast<long long>(selectedLevel) + alterNum;
  selectedLevel = static_cast<int>(std::clamp<long long>(next, 1, INT_MAX));
  ShowSelected();
}

void LevelSelectorWidget::LoadSelectedLevel() {
  // Text that is not a number leaves 0 here.
  if (selectedLevel <= 0) {
    selectedLevel = 1;
    ShowSelected();
  }
  // The replay state and both level indexes are written before NextLevel, so they are in place
  // when it runs.
  GameState::Current().ReplayingLevel = 0;
  if (DataController* data = saveData.Get()) data->Data.LevelIndex = selectedLevel;
  GameState::Current().CurrentLevelIndex = selectedLevel;
  if (StageController* stage = stageFlow.Get()) stage->NextLevel();
}

void LevelSelectorWidget::ShowSelected() {
  if (engine::InputField* field = inpLevel.Get()) field->SetTextWithoutNotify(std::to_string(selectedLevel));
}

}  // namespace game
