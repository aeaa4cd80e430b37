#pragma once
// A level figure's scripted ending. Once the stage is over it waits delayTime
// and plays one of two chains on its skeleton, chosen by the outcome:
//
//   win   animWin (looping when isLoopAnimWin) → animEnd looping → animFinal looping, when set
//   lose  animLose once → animEndLose looping, or, with animEndLose2 set,
//         animLose once → animEndLose once → animEndLose2 looping
//
// During play GamePlayController asks for the secondary chain whenever a
// secondary area is erased: animSecondary once → animSecondaryEnd looping,
// switching its lists of objects before and after.
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/core/Collaborator.h"
#include "game/gameplay/FigureAnimations.h"

namespace game {

class GamePlayController;
class StageFlow;

class SpineAnimController;

class SetAnimEnd : public engine::Component, public NamesFigureAnimations {
  RUBOUT_COMPONENT(SetAnimEnd)

 public:
  using ObjectList = std::vector<engine::Ref<engine::SceneObject>>;

  engine::Ref<SpineAnimController> spineAnim;
  // The skeleton of spineAnim, whose animations the anim* fields name.
  const engine::SkeletonAnimation* Figure() const override;
  bool isLoopAnimWin = false;
  std::string animWin;
  std::string animEnd;
  std::string animFinal;  // may be empty
  std::string animLose;   // empty: no lose chain
  std::string animEndLose;
  std::string animEndLose2;  // may be empty
  std::string animSecondary;
  std::string animSecondaryEnd;
  bool isDone = false;  // the end chain is scheduled
  float delayTime = 0;  // seconds between the end of the stage and the chain
  ObjectList listEnableBefore_whenrunSecondaryAnim;
  ObjectList listDisableBefore_whenrunSecondaryAnim;
  ObjectList listEnableAfter_whenrunSecondaryAnim;
  ObjectList listDisableAfter_whenrunSecondaryAnim;

  void Fields(engine::FieldVisitor& v) override;

  // Plays the secondary chain from its start, every time it is asked.
  virtual void RunSecndaryAnim();
  // Plays the win or the lose chain, by the outcome known now.
  void RunAnim();

 protected:
  void Start() override;
  void Update() override;

 private:
  void RunWin();
  void RunLose();

  Collaborator<StageFlow> stage{*this, "its ending never plays"};
  Collaborator<GamePlayController> rules{*this, "its ending plays as a loss"};
};

}  // namespace game
