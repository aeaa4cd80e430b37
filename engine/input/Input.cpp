/*
 * Queues raw pointer and text events and turns them into the state of one frame. Step, in the
 * Input phase, applies the queue, judges whether a new press belongs to the game, then has the
 * event system deliver what follows. The GetPointer family hands a member function to AskCurrent,
 * which puts it to the current world's Input.
 */
#include "engine/input/Input.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRaycaster.h"

namespace engine {

void Input::PointerDown(Vec2 screen) { queue.push_back({RawKind::Down, screen, {}}); }
void Input::PointerMove(Vec2 screen) { queue.push_back({RawKind::Move, screen, {}}); }
void Input::PointerUp() { queue.push_back({RawKind::Up, {}, {}}); }
void Input::TextEntered(std::string utf8) {
  if (!utf8.empty()) queue.push_back({RawKind::Text, {}, {std::move(utf8), TextKey::None, false}});
}
void Input::KeyPressed(TextKey key) {
  if (key != TextKey::None) queue.push_back({RawKind::Text, {}, {{}, key, false}});
}

void Input::ApplyQueued() {
  // Reads last frame's released, so it must come before the reset below; this way the frame of the
  // release itself stays hidden.
  if (released) hiddenPress = false;  // the hidden press ended last frame
  pressed = false;
  released = false;
  textThisFrame.clear();
  while (!queue.empty()) {
    RawEvent e = queue.front();
    queue.pop_front();
    if (e.Kind == RawKind::Text) {
      textThisFrame.push_back(std::move(e.Typed));
      continue;
    }
    // An Up carries no position, so the last known one stays.
    if (e.Kind != RawKind::Up) {
      position = e.Position;
      hasPosition = true;
    }
    // A press while held is only a move, a release while up is nothing.
    if (e.Kind == RawKind::Down && !held) {
      held = pressed = true;
      hiddenPress = captured;
      // The rest stays queued: Down, Up, Down fed at once takes three frames, which read pressed,
      // released, pressed.
      return;
    }
    if (e.Kind == RawKind::Up && held) {
      held = false;
      released = true;
      return;
    }
  }
}

// pressOffGame is set only on a press and kept until the next one, so the hold and the release of
// a press get the same answer as its start.
void Input::Step(FramePhase phase) {
  if (phase != FramePhase::Input) return;
  ApplyQueued();
  // Judged on the screen the player saw when pressing, before this frame's events change it.
  if (pressed) pressOffGame = !TouchReachesGame(World::Current(), position);
  events.Process(World::Current(), *this);
}

bool Input::TouchReachesGame(const World& world, Vec2 screen) {
  const Input* input = world.FindSystem<Input>();
  if (input && input->captured) return false;
  return UiRaycaster::RaycastAll(world, screen).empty();
}

bool Input::TouchReaches(const World& world, Vec2 screen, const SceneObject& widget) {
  const Input* input = world.FindSystem<Input>();
  if (input && input->captured) return false;
  const std::vector<Graphic*> hits = UiRaycaster::RaycastAll(world, screen);
  if (hits.empty()) return false;
  // Only the front hit counts: a widget covered by a target outside it fails, even if it is among
  // the hits itself.
  for (const SceneObject* o = &hits.front()->GetSceneObject(); o; o = o->Parent())
    if (o == &widget) return true;
  return false;
}

Input* Input::Find() { return World::HasCurrent() ? World::Current().FindSystem<Input>() : nullptr; }

bool Input::AskCurrent(bool (Input::*question)() const) {
  const Input* input = Find();
  return input && (input->*question)();
}

bool Input::GetPointer() { return AskCurrent(&Input::IsHeld); }
bool Input::GetPointerDown() { return AskCurrent(&Input::WasPressed); }
bool Input::GetPointerUp() { return AskCurrent(&Input::WasReleased); }
bool Input::GetGamePointer() { return AskCurrent(&Input::GameHeld); }
bool Input::GetGamePointerDown() { return AskCurrent(&Input::GamePressed); }
bool Input::GetGamePointerUp() { return AskCurrent(&Input::GameReleased); }

Vec2 Input::PointerPosition() {
  const Input* input = Find();
  return input ? input->Position() : Vec2{};
}

}  // namespace engine
