#pragma once
// The pointer (a finger or the mouse) frame by frame, and the interface events
// it causes.
//
// Backends and the script driver feed raw events at any time; they queue and
// are applied in order at the next Input phase. A frame applies the queued
// moves and at most one press or release, stopping after it, so a press and a
// release fed within one frame still give a frame that reads pressed and a
// later one that reads released. After the state update the event system
// delivers the interface events of the frame.
//
// A layer drawn over the whole game (a full-screen ad) can capture the
// pointer: while captured, the game and the interface see no pointer at all
// (nothing held, pressed or released, no position, no interface events), and
// a press that began under the capture stays hidden until it is released,
// even if the capture ends first. The capturing layer reads Raw().
//
// What lies over the game takes the touches under it, by one rule for every
// layer (a popup, a sheet, a HUD button, a full-screen ad): a touch reaches the
// game world (the level under the interface) only where nothing captures the
// pointer and no raycast target of the interface lies over the point
// (TouchReachesGame). The level reads the pointer through the Game* calls, which
// leave out a press that began where it did not reach the game, from its press
// to its release. The interface itself reads the pointer as it is.
#include <deque>
#include <string>
#include <vector>

#include "engine/core/FrameSystem.h"
#include "engine/core/Math.h"
#include "engine/input/EventSystem.h"

namespace engine {

class Input : public FrameSystem {
 public:
  // Raw events, in screen pixels with the origin at the bottom left.
  void PointerDown(Vec2 screen);
  void PointerMove(Vec2 screen);
  void PointerUp();
  // Keyboard text (UTF-8) and editing keys, for the selected object (EventSystem.h).
  void TextEntered(std::string utf8);
  void KeyPressed(TextKey key);

  bool IsHeld() const { return held && !Hidden(); }
  bool WasPressed() const { return pressed && !Hidden(); }    // went down this frame
  bool WasReleased() const { return released && !Hidden(); }  // went up this frame
  Vec2 Position() const { return position; }
  // False until the first raw event gave the pointer a position, and while hidden.
  bool HasPosition() const { return hasPosition && !Hidden(); }

  // The pointer as the game world hears it: a press that began over the
  // interface or under a capture is the interface's until it is released.
  bool GameHeld() const { return IsHeld() && !pressOffGame; }
  bool GamePressed() const { return WasPressed() && !pressOffGame; }
  bool GameReleased() const { return WasReleased() && !pressOffGame; }

  // Does a touch at `screen` (pixels, origin bottom left) reach the game world
  // now? Not while the pointer is captured, nor over any raycast target of the
  // interface. Asked of what the screen shows now, so a caller outside the
  // frame (a test, a bot) gets the answer the next press would get.
  static bool TouchReachesGame(const World& world, Vec2 screen);
  // Does it reach the interface object `widget`? Only when nothing captures the
  // pointer and the topmost raycast target under the point is `widget` or lies inside it.
  static bool TouchReaches(const World& world, Vec2 screen, const SceneObject& widget);

  // The pointer as it is, for the layer that captured it.
  struct RawPointer {
    bool Held, Pressed, Released, HasPosition;
    Vec2 Position;
  };
  RawPointer Raw() const { return {held, pressed, released, hasPosition, position}; }
  void SetCaptured(bool captured) { this->captured = captured; }
  bool IsCaptured() const { return captured; }
  // The text and keys applied this frame, in order.
  const std::vector<TextInputEvent>& TextThisFrame() const { return textThisFrame; }
  // True while the selected object takes text: a window shows its keyboard then.
  bool WantsTextInput() const { return events.SelectedTakesText(); }

  EventSystem& Events() { return events; }
  const EventSystem& Events() const { return events; }

  void Step(FramePhase phase) override;

  // The input of World::Current(); null when it has none.
  static Input* Find();
  // The pointer of the current world (all false and (0, 0) without an Input).
  static bool GetPointer();
  static bool GetPointerDown();
  static bool GetPointerUp();
  static Vec2 PointerPosition();
  // The same as the game world hears it (GameHeld, ...).
  static bool GetGamePointer();
  static bool GetGamePointerDown();
  static bool GetGamePointerUp();

 private:
  enum class RawKind { Down, Move, Up, Text };
  struct RawEvent {
    RawKind Kind;
    Vec2 Position;
    TextInputEvent Typed;
  };
  void ApplyQueued();
  // `question` asked of the current world's input; false without one.
  static bool AskCurrent(bool (Input::*question)() const);
  // The game does not see the pointer this frame.
  bool Hidden() const { return captured || hiddenPress; }

  std::deque<RawEvent> queue;
  bool held = false;
  bool pressed = false;
  bool released = false;
  bool hasPosition = false;
  bool captured = false;
  bool hiddenPress = false;   // the current press began while captured
  bool pressOffGame = false;  // the current press began where a touch did not reach the game
  Vec2 position;
  std::vector<TextInputEvent> textThisFrame;
  EventSystem events;
};

}  // namespace engine
