#pragma once
// Plays a figure's end animation when a win mover arrives. It listens to every
// Movement of the game (the event is one a world), so each arrival starts
// animEnd again. It listens from its first frame until it is disabled.
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/gameplay/FigureAnimations.h"

namespace game {

class SpineAnimController;

class ObjectsMovement : public engine::Component, public NamesFigureAnimations {
  RUBOUT_COMPONENT(ObjectsMovement)

 public:
  engine::Ref<SpineAnimController> spineAnim;
  // The skeleton of spineAnim, whose animations the anim* fields name.
  const engine::SkeletonAnimation* Figure() const override;
  std::string animEnd;

  void Fields(engine::FieldVisitor& v) override;

 protected:
  void Start() override;
  void OnDisable() override;

 private:
  void OnReached();
};

}  // namespace game
