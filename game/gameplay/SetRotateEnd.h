#pragma once
// Turns its object once the stage is over, after delayTime: about Y to
// rotateToY at a win; at a loss about Y to rotateToY_Lose, or with isZ about Z
// to rotateToZ over timeToZ seconds. The outcome is the one known when the
// stage is found over.
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "game/core/Collaborator.h"

namespace game {

class GamePlayController;
class StageFlow;

class SetRotateEnd : public engine::Component {
  RUBOUT_COMPONENT(SetRotateEnd)

 public:
  bool isDone = false;
  float delayTime = 0;
  float rotateToY = 0;       // degrees, win
  float rotateToY_Lose = 0;  // degrees, loss
  bool isZ = false;          // a loss turns about Z instead
  float rotateToZ = 0;       // degrees
  float timeToZ = 0;         // seconds

  void Fields(engine::FieldVisitor& v) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  void Rotate(bool win);

  Collaborator<StageFlow> stage{*this, "it never turns at the level's end"};
  Collaborator<GamePlayController> rules{*this, "it turns as at a loss"};
};

}  // namespace game
