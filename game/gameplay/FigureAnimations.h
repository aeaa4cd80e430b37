#pragma once
// The animations a level's components name, found through the components' own
// authored fields (their Fields declaration, the list the template loader
// uses): a component that names animations of one figure implements
// NamesFigureAnimations, and each of its authored text fields whose name
// begins with "anim" (in any case) names an animation of that figure. A
// skeleton's own "animationName" is one of its own animations.
//
// The content validator checks every name against the figure's skeleton file.
#include <string>
#include <vector>

namespace engine {
class Component;
class SceneObject;
class SkeletonAnimation;
}  // namespace engine

namespace game {

class NamesFigureAnimations {
 public:
  // The figure whose animations the component names; null when it has none.
  virtual const engine::SkeletonAnimation* Figure() const = 0;

 protected:
  ~NamesFigureAnimations() = default;
};

struct NamedAnimation {
  const engine::Component* User;
  std::string Field;                        // the authored field, e.g. "animWin"
  std::string Name;                         // never empty
  const engine::SkeletonAnimation* Figure;  // null when the user has no figure
};

// Every animation named under `root` (inactive objects included), in hierarchy order.
std::vector<NamedAnimation> NamedAnimations(engine::SceneObject& root);

}  // namespace game
