/*
 * Turns the subject weights into a shuffled list of animation names and plays it on the figure at
 * start. SubjectCounts returns one count per weight, and Start expands the counts into names by
 * index, which is why it first insists on equal list lengths.
 */
#include "game/ui/ButtonShowSpecialLevels.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/core/Extensions.h"

namespace game {

void ButtonShowSpecialLevels::Fields(engine::FieldVisitor& v) {
  v.Field("spineAnim", spineAnim);
  v.Field("subjects", subjects);
  v.Field("subjectWeights", subjectWeights);
}

std::vector<int> ButtonShowSpecialLevels::SubjectCounts(const std::vector<float>& weights, engine::Random& random) {
  double total = 0;
  // A weight that is NaN, infinite or not positive counts as 0, here and in the share below, so it
  // cannot spoil the total.
  for (float w : weights) total += std::isfinite(w) && w > 0 ? w : 0;
  if (!(total > 0)) return {};
  std::vector<int> counts;
  int sum = 0;
  for (float w : weights) {
    const double share = (std::isfinite(w) && w > 0 ? w : 0) / total * Draws;
    // Half to even, as 1.5 -> 2 and 0.5 -> 0.
    const int count = static_cast<int>(std::nearbyint(share));
    counts.push_back(count);
    sum += count;
  }
  // Six equal weights have shares of 0.5, which round to 0, so all three draws are handed out
  // here.
  for (; sum < Draws; ++sum) ++counts[static_cast<size_t>(random.Range(0, static_cast<int>(counts.size())))];
  return counts;
}

void ButtonShowSpecialLevels::Start() {
  if (subjects.empty() || subjectWeights.empty() || subjects.size() != subjectWeights.size()) {
    engine::Log::Error("Please provide subjects and weights with matching counts.");
    return;
  }
  engine::Random& random = GetSceneObject().GetWorld().GetRandom();
  const std::vector<int> counts = SubjectCounts(subjectWeights, random);
  if (counts.empty()) {
    engine::Log::Error(
        "ButtonShowSpecialLevels: the subject weights add up to nothing; the button keeps its animation");
    return;
  }
  selectedSubjects.clear();
  // Counts of 2, 0 and 1 add the first name twice and the third once.
  for (size_t i = 0; i < subjects.size(); ++i) selectedSubjects.insert(selectedSubjects.end(), counts[i], subjects[i]);
  Shuffle(selectedSubjects, random);
  if (SpineAnimController* figure = spineAnim.Get())
    for (const std::string& subject : selectedSubjects) figure->PlayAnim(subject, true, false, 0);
}

}  // namespace game
