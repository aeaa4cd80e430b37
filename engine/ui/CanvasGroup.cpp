/*
 * Folds the canvas groups on an object and its ancestors into one alpha and two switches, from the
 * top down.
 */
#include "engine/ui/CanvasGroup.h"

#include <vector>

#include "engine/core/SceneObject.h"

namespace engine {

void CanvasGroup::Fields(FieldVisitor& v) {
  v.Field("alpha", Alpha);
  v.Field("interactable", Interactable);
  v.Field("blocksRaycasts", BlocksRaycasts);
  v.Field("ignoreParentGroups", IgnoreParentGroups);
}

// Alphas multiply and switches combine with "and": 0.5 under 0.5 gives 0.25, and a false above
// stays false. A group that ignores its parents starts from the defaults instead.
GroupState GroupState::Under(const CanvasGroup& group) const {
  GroupState start = group.IgnoreParentGroups ? GroupState{} : *this;
  return {start.Alpha * group.Alpha, start.Interactable && group.Interactable,
          start.BlocksRaycasts && group.BlocksRaycasts};
}

GroupState GroupState::Under(const SceneObject& object) const {
  GroupState state = *this;
  for (const CanvasGroup* group : object.GetComponents<CanvasGroup>())
    if (group->Enabled()) state = state.Under(*group);
  return state;
}

GroupState GroupStateOf(const SceneObject& object) {
  std::vector<const SceneObject*> chain;
  for (const SceneObject* o = &object; o; o = o->Parent()) chain.push_back(o);
  GroupState state;
  // The chain runs from the object upwards, so it is read backwards: an ignoring group must
  // discard only what lies above it.
  for (size_t i = chain.size(); i-- > 0;) state = state.Under(*chain[i]);
  return state;
}

}  // namespace engine
