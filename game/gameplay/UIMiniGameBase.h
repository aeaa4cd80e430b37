#pragma once
// The base of a mini-game drawn on an interface canvas: on its first frame it
// fits its canvases to the screen the way the game's interface does (match
// width or height) and has the game camera draw its canvas. Mini-games
// override the pointer handlers they need; the base ones do nothing.
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvent.h"
#include "game/core/Collaborator.h"

namespace engine {
class Canvas;
class CanvasScaler;
}  // namespace engine

namespace game {

class StageCamera;

class UIMiniGameBase : public engine::Component,
                       public engine::BeginDragHandler,
                       public engine::DragHandler,
                       public engine::EndDragHandler,
                       public engine::PointerClickHandler,
                       public engine::PointerDownHandler,
                       public engine::PointerUpHandler {
  RUBOUT_COMPONENT(UIMiniGameBase)

 public:
  std::vector<engine::Ref<engine::CanvasScaler>> canvasScalers;
  engine::Ref<engine::Canvas> canvas;  // its own, taken on the first frame

  void Fields(engine::FieldVisitor& v) override;

  void OnBeginDrag(const engine::PointerEvent&) override {}
  void OnDrag(const engine::PointerEvent&) override {}
  void OnEndDrag(const engine::PointerEvent&) override {}
  void OnPointerClick(const engine::PointerEvent&) override {}
  void OnPointerDown(const engine::PointerEvent&) override {}
  void OnPointerUp(const engine::PointerEvent&) override {}

 protected:
  void Start() override;

 private:
  Collaborator<StageCamera> rig{*this, "its canvas keeps its own camera"};
};

}  // namespace game
