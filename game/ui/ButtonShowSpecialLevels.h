#pragma once
// The animated figure on the button that leads to the special levels. When
// the button starts it draws its animation from authored subjects by weight:
// each subject gets its share of three draws (rounded half to even, topped up
// at random when the shares fall short), the draws are shuffled and played in
// turn, and the last one is the animation that stays.
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "game/gameplay/SpineAnimController.h"

namespace game {

class ButtonShowSpecialLevels : public engine::Component {
  RUBOUT_COMPONENT(ButtonShowSpecialLevels)
 public:
  static constexpr int Draws = 3;

  engine::Ref<SpineAnimController> spineAnim;
  std::vector<std::string> subjects;          // animation names
  std::vector<float> subjectWeights;          // one positive weight per subject
  std::vector<std::string> selectedSubjects;  // picked at start, in play order

  void Fields(engine::FieldVisitor& v) override;

  // How many of the draws each weight gets: its share of `Draws`, rounded to
  // the nearest whole number with halves going to the even one; when they add
  // up to less than `Draws`, a random subject gets one more per missing draw.
  // Empty when the weights do not add up to more than 0.
  static std::vector<int> SubjectCounts(const std::vector<float>& weights, engine::Random& random);

 protected:
  void Start() override;
};

}  // namespace game
