/*
 * Works out which screen point a tap on an object presses and whether the widget that owns the
 * object would take it, without pressing anything. ReachOfTap gets the point from TapPointOf, asks
 * the event system what lies there and what would receive the press, and compares both with the
 * owner. The first test that fails gives the reason, so their order matters: the widget's own
 * state is looked at only once the press is known to land within it.
 */
#include "app/TapReach.h"

#include "engine/core/World.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/UIBaseInteractive.h"

namespace app {
namespace {

// The root counts as within itself, and a null object is within nothing.
bool IsWithin(const engine::SceneObject* object, const engine::SceneObject& root) {
  for (const engine::SceneObject* o = object; o; o = o->Parent())
    if (o == &root) return true;
  return false;
}

}  // namespace

bool TapPointOf(const engine::SceneObject& object, engine::Vec2& point) {
  if (const auto* rect = object.GetComponent<engine::RectTransform>()) {
    const engine::Rect r = rect->ScreenRect();
    point = {r.X + r.Width / 2, r.Y + r.Height / 2};
    return true;
  }
  if (const engine::Camera* camera = engine::Camera::Main()) {
    point = camera->WorldToScreenPoint(object.GetTransform().Position()).XY();
    return true;
  }
  return false;
}

TapReach ReachOfTap(engine::World& world, const engine::SceneObject& object) {
  const auto* widget = object.GetComponentInParent<game::UIBaseInteractive>();
  // An object without a widget reports Reaches at once, even if something covers it.
  if (!widget) return {};
  const engine::SceneObject& owner = widget->GetSceneObject();
  auto blocked = [](std::string why) { return TapReach{TapReach::Kind::Blocked, std::move(why)}; };
  auto inert = [](std::string why) { return TapReach{TapReach::Kind::Inert, std::move(why)}; };
  const engine::Input* input = world.FindSystem<engine::Input>();
  if (input && input->IsCaptured()) return blocked("a full-screen ad is on screen and holds the pointer");
  engine::Vec2 point;
  if (!TapPointOf(object, point)) return blocked("it has no place on the screen");
  engine::SceneObject* top = nullptr;
  const engine::SceneObject* taker = engine::EventSystem::PressTargetAt(world, point, &top);
  if (!top) return blocked("nothing catches the pointer at its centre (off the screen or scrolled out of its view)");
  // A widget that lets touches through (a dimmed button) hands the press to what holds it.
  if (top != &owner && IsWithin(&owner, *top)) return inert("it lets the press through to " + top->Path());
  // A child on top, such as a button's label, counts as the widget. The parent case above must
  // come first, since a parent is outside the owner and would be reported here as covering it.
  if (!IsWithin(top, owner)) return blocked("it lies under " + top->Path() + ", which catches the press");
  if (!widget->IsActiveAndEnabled()) return inert("its widget " + owner.Path() + " is switched off");
  if (!engine::IsInteractable(object)) return inert("its canvas group takes no touches");
  if (widget->IsOneTimeInteractable && widget->isTapped) return inert("it takes one press and has had it");
  // `top` is what the pointer hits and `taker` what would receive the press; the two can differ,
  // and a null taker ends here as well.
  if (!IsWithin(taker, owner))
    return blocked("the press at its centre goes to " + (taker ? taker->Path() : std::string("nothing")));
  return {};
}

}  // namespace app
