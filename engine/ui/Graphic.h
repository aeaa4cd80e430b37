#pragma once
// Base of everything an interface draws: a colour, and whether the pointer
// hits it. Hits ignore the colour's alpha: an invisible graphic that is a
// raycast target still catches the pointer (a fade cover blocks touches that way).
#include "engine/core/Component.h"
#include "engine/core/Tintable.h"
#include "engine/ui/UiFrame.h"

namespace engine {

class RectTransform;

class Graphic : public Component, public Tintable {
 public:
  bool RaycastTarget = true;

  void Fields(FieldVisitor& v) override;

  Color GetColor() const override { return color; }
  void SetColor(Color value) override { color = value; }
  // False inside a group that is not interactable.
  bool IsInteractable() const;

  RectTransform* GetRectTransform() const;
  UiFrame Frame() const;

 private:
  Color color = Color::White();
};

}  // namespace engine
