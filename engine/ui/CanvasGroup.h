#pragma once
// A group of interface objects faded and switched as one: its alpha multiplies
// the alpha of everything below it (down to a group that ignores its parents);
// with BlocksRaycasts false the pointer passes through the whole group to what
// lies behind; with Interactable false it still catches the pointer, and the
// widgets inside read IsInteractable() to stay inert.
//
// The group is tintable through its alpha, so colour and fade tweens work on it
// as on an image (the colour it reports is white with its alpha).
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Tintable.h"

namespace engine {

class CanvasGroup : public Component, public Tintable {
  RUBOUT_COMPONENT(CanvasGroup)

 public:
  float Alpha = 1;
  bool Interactable = true;
  bool BlocksRaycasts = true;
  bool IgnoreParentGroups = false;

  void Fields(FieldVisitor& v) override;

  float GetAlpha() const { return Alpha; }
  void SetAlpha(float alpha) { Alpha = alpha; }
  Color GetColor() const override { return {1, 1, 1, Alpha}; }
  void SetColor(Color color) override { Alpha = color.A; }
};

// What the enabled groups on an object and above it make of it.
struct GroupState {
  float Alpha = 1;
  bool Interactable = true;
  bool BlocksRaycasts = true;

  // This state under one more group (the parent's state is `*this`).
  GroupState Under(const CanvasGroup& group) const;
  // The state of an object's own groups applied to its parent's state.
  GroupState Under(const SceneObject& object) const;
};

GroupState GroupStateOf(const SceneObject& object);
inline float EffectiveAlpha(const SceneObject& object) { return GroupStateOf(object).Alpha; }
inline bool IsInteractable(const SceneObject& object) { return GroupStateOf(object).Interactable; }
inline bool BlocksRaycasts(const SceneObject& object) { return GroupStateOf(object).BlocksRaycasts; }

}  // namespace engine
