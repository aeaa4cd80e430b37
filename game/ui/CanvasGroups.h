#pragma once
// A group that "receives touches" catches the pointer and lets its widgets act;
// one that does not lets the pointer through to what lies behind.
#include "engine/ui/CanvasGroup.h"

namespace game {

inline void SetTouches(engine::CanvasGroup& group, bool receivesTouches) {
  group.BlocksRaycasts = receivesTouches;
  group.Interactable = receivesTouches;
}

inline void SetGroup(engine::CanvasGroup& group, float alpha, bool receivesTouches) {
  group.Alpha = alpha;
  SetTouches(group, receivesTouches);
}

}  // namespace game
