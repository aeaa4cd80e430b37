/*
 * Carries out parsed commands in order against a running game, mostly by moving its pointer and
 * then stepping the host so that the game can respond. Run hands each command to Execute, which
 * serves the simple ones itself and passes the longer ones to a method or function of their own; a
 * false return carries a reason, to which Run adds the script line. Execute makes sure the game
 * has a pointer input before calling Tap and Scratch, which dereference it without asking again.
 * Arguments are indexed unchecked, relying on the counts ParseScript has matched.
 */
#include "app/ScriptDriver.h"

#include <cmath>

#include "app/AdsScript.h"
#include "app/GameHost.h"
#include "app/Inspect.h"
#include "app/MenuCommands.h"
#include "app/Script.h"
#include "app/ScriptTargets.h"
#include "app/TapReach.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scratch/ScratchCard.h"
#include "engine/ui/RectTransform.h"
#include "game/gameplay/GamePlayController.h"
#include "sdk/local/LocalStore.h"

namespace app {

bool ScriptDriver::Run(const std::vector<ScriptCommand>& commands, std::string& error) {
  for (const ScriptCommand& command : commands) {
    bool quit = false;
    std::string why;
    // The first failure ends the run, but what earlier commands did to the game stays done.
    if (!Execute(command, why, quit)) {
      error = "line " + std::to_string(command.Line) + ": " + why;
      return false;
    }
    if (quit) break;
  }
  return true;
}

void ScriptDriver::Frames(long count) {
  for (long i = 0; i < count; ++i) host->Step();
}

engine::Vec2 ScriptDriver::ToScreen(float x, float y) const {
  // Only y is flipped: on a screen 1000 pixels high, script y 100 becomes 900. The height is read
  // at each call, so a changed screen size is followed.
  return {x, static_cast<float>(engine::Screen::Height()) - y};
}

bool ScriptDriver::Execute(const ScriptCommand& c, std::string& error, bool& quit) {
  engine::Input* input = host->World().FindSystem<engine::Input>();
  auto needInput = [&] {
    if (!input) error = "this game has no pointer input";
    return input != nullptr;
  };
  const auto& n = c.Numbers;
  switch (c.Op) {
    // Rounds to the nearest whole frame: with a step of 1/60 s, 0.5 s gives 30 frames, and a wait
    // under half a step runs none.
    case ScriptOp::Wait: Frames(std::lround(n[0] / GameHost::FrameStep)); return true;
    case ScriptOp::Frames: Frames(std::lround(n[0])); return true;
    case ScriptOp::Press:
      if (!needInput()) return false;
      input->PointerDown(ToScreen(n[0], n[1]));
      // The step lets the game run once with the pointer down before the next command acts on it.
      Frames(1);
      return true;
    case ScriptOp::Move:
      if (!needInput()) return false;
      input->PointerMove(ToScreen(n[0], n[1]));
      Frames(1);
      return true;
    case ScriptOp::Release:
      if (!needInput()) return false;
      input->PointerUp();
      Frames(1);
      return true;
    case ScriptOp::Drag: {
      if (!needInput()) return false;
      engine::Vec2 from = ToScreen(n[0], n[1]), to = ToScreen(n[2], n[3]);
      // At least one step, so that t below never divides by zero; a drag of 0 seconds is a single
      // move straight to the end.
      long steps = std::max(1L, std::lround(n[4] / GameHost::FrameStep));
      input->PointerDown(from);
      Frames(1);
      // Starts at 1 because the press already sits at the start point. With 4 steps t is 0.25,
      // 0.5, 0.75 and 1, so the last move lands on the end point. The pointer stays down
      // afterwards until a `release`.
      for (long i = 1; i <= steps; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(steps);
        input->PointerMove(from + (to - from) * t);
        Frames(1);
      }
      return true;
    }
    case ScriptOp::Tap:
      if (!needInput()) return false;
      return Tap(c.Text, error);
    case ScriptOp::Scratch:
      if (!needInput()) return false;
      return Scratch(c.Text, n[0], error);
    case ScriptOp::Inspect: return Inspect(c.Text, c.File, error);
    case ScriptOp::Background:
    case ScriptOp::Foreground:
      host->SetInBackground(c.Op == ScriptOp::Background);
      Frames(1);  // none runs in the background
      return true;
    case ScriptOp::Ad:
      if (!AdCommand(host->World(), c.Text, error)) return false;
      Frames(1);
      return true;
    // No frame is stepped here, so the dump shows the state the previous command left.
    case ScriptOp::Dump: return dump->WriteFile(host->World(), c.Text, error);
    case ScriptOp::Screenshot: return Screenshot(c.Text, error);
    case ScriptOp::Store: return Store(c.Text, error);
    case ScriptOp::Quit: quit = true; return true;
    case ScriptOp::Type: return TypeInto(*host, c.Texts[0], c.Texts[1], error);
    case ScriptOp::Reveal: return Reveal(*host, c.Text, error);
  }
  return true;
}

bool ScriptDriver::Screenshot(const std::string& path, std::string& error) const {
  engine::Renderer* renderer = host->World().FindSystem<engine::Renderer>();
  if (!renderer) {
    error = "screenshot: this game draws no frames";
    return false;
  }
  std::string why;
  if (!renderer->Backend().ReadPixels().SavePng(path, why)) {
    error = "screenshot: " + why;
    return false;
  }
  return true;
}

bool ScriptDriver::Inspect(const std::string& target, const std::string& file, std::string& error) const {
  std::string why;
  engine::SceneObject* object = FindTarget(host->World(), target, why, true);
  if (!object) {
    error = "inspect: " + why;
    return false;
  }
  // The ordered type keeps insertion order, so "target" comes first in the file, ahead of the keys
  // InspectObject adds.
  nlohmann::ordered_json state = {{"target", target}};
  state.update(InspectObject(*object));
  if (!WriteJsonFile(state, file, why)) {
    error = "inspect: " + why;
    return false;
  }
  return true;
}

bool ScriptDriver::Tap(const std::string& target, std::string& error) {
  std::string why;
  engine::SceneObject* object = FindTarget(host->World(), target, why);
  if (!object) {
    error = "tap: " + why;
    return false;
  }
  engine::Vec2 point;
  if (!TapPointOf(*object, point)) {
    error = "tap: '" + ShownWord(target) + "' has no place on the screen (no rect and no camera)";
    return false;
  }
  // A press that something else would catch is a script mistake, not a silent no-op.
  // (A press on a widget that ignores it, a locked cell, is what a player can do.)
  if (const TapReach reach = ReachOfTap(host->World(), *object); reach.What == TapReach::Kind::Blocked) {
    error = "tap: '" + ShownWord(target) + "' would not get the press: " + reach.Why;
    return false;
  }
  engine::Input& input = *host->World().FindSystem<engine::Input>();
  // Press and release get a frame each, so the game steps once with the pointer down and once with
  // it up. The point is not worked out again if the object moves in between.
  input.PointerDown(point);
  Frames(1);
  input.PointerUp();
  Frames(1);
  return true;
}

// The points a careful finger passes over a card: a serpentine over its
// rectangle that keeps to the card's own picture and off the level's fail
// cards, shifted by `pass` quarter rows so repeated passes fill the gaps.
static std::vector<engine::Vec2> SweepPath(const engine::ScratchCard& card, const engine::Camera& camera, int pass) {
  constexpr int Rows = 16, Columns = 16;
  // Gathers the other active cards whose area the sweep must stay off. The card itself has to be
  // skipped, or each point on it would be thrown out below.
  std::vector<const engine::ScratchCard*> avoid;
  if (game::GamePlayController* play = game::GamePlayController::Instance())
    for (const auto& other : play->scratchCardManagers)
      if (other && other.Get() != &card && other->GetSceneObject().ActiveInHierarchy()) avoid.push_back(other.Get());
  engine::Rect r = card.ScreenRect(camera);
  // Passes 0 to 3 place the points 0.25, 0.375, 0.5 and 0.625 of a row below the row's top edge;
  // pass 4 repeats pass 0.
  float shift = static_cast<float>(pass % 4) / 4.0f;
  std::vector<engine::Vec2> path;
  for (int row = 0; row < Rows; ++row)
    for (int step = 0; step < Columns; ++step) {
      // Odd rows run from column 15 back to 0, so the pointer goes on from the side where the last
      // row ended instead of jumping across the card.
      int column = row % 2 == 0 ? step : Columns - 1 - step;
      // Columns are hit at their centres. Screen y grows upwards, so the 1 - ... makes row 0 the
      // top one.
      engine::Vec2 point{r.X + r.Width * (static_cast<float>(column) + 0.5f) / Columns,
                         r.Y + r.Height * (1 - (static_cast<float>(row) + 0.25f + shift / 2) / Rows)};
      if (!card.IsOnCard(point, camera)) continue;
      bool overFail = false;
      for (const engine::ScratchCard* other : avoid) overFail = overFail || other->IsOnCard(point, camera);
      if (!overFail) path.push_back(point);
    }
  return path;
}

bool ScriptDriver::Scratch(const std::string& target, float fraction, std::string& error) {
  std::string why;
  engine::ScratchCard* card = FindCard(host->World(), target, why);
  // The card's own camera wins over the main one. Without a card there is no camera either, and
  // the message below then gives FindCard's reason.
  engine::Camera* camera = card ? (card->ViewCamera ? card->ViewCamera.Get() : engine::Camera::Main()) : nullptr;
  if (!card || !camera) {
    error = "scratch: " + (card ? "no camera sees " + ShownWord(target) : why);
    return false;
  }
  // Tests false once the card is destroyed, which any stepped frame may cause, so it is checked
  // after each one.
  engine::Ref<engine::ScratchCard> alive(card);
  engine::Input& input = *host->World().FindSystem<engine::Input>();
  constexpr int MaxFrames = 600;  // 10 s of game time
  int frame = 0;
  // The frame budget is shared by all passes: with the full 256 points a path, 600 frames cover
  // two passes and 88 points of a third. The path is built anew each pass, for the new offset and
  // the card's present place.
  for (int pass = 0; frame < MaxFrames; ++pass) {
    std::vector<engine::Vec2> path = SweepPath(*alive, *camera, pass);
    if (path.empty()) {
      error = "scratch: " + ShownWord(target) + " shows nothing to scratch on the screen";
      return false;
    }
    for (size_t i = 0; i < path.size() && frame < MaxFrames; ++i, ++frame) {
      // Checked before the pointer is touched, so a card that is already erased far enough
      // succeeds without a press.
      if (alive->Progress() >= fraction) return true;
      // A press that went to what lies over the card (the fading screen cover, a
      // popup) rubs nothing: lifted, and made again where a touch reaches the level.
      if (input.IsHeld() && !input.GameHeld()) input.PointerUp();
      else if (input.IsHeld()) input.PointerMove(path[i]);
      else if (engine::Input::TouchReachesGame(host->World(), path[i])) input.PointerDown(path[i]);
      // A frame runs and counts even when no press could be made, so a cover that never goes away
      // ends in the time-out error instead of an endless loop.
      Frames(1);
      if (!alive) {
        error = "scratch: " + ShownWord(target) + " was destroyed while scratching";
        return false;
      }
    }
  }
  // The loop tests progress before each step, so what the very last frame erased is only seen
  // here.
  if (alive->Progress() >= fraction) return true;
  error = "scratch: " + ShownWord(target) + " reached " + std::to_string(alive->Progress()) + " of " +
          std::to_string(fraction) + " after 10 s";
  return false;
}

bool ScriptDriver::Store(const std::string& press, std::string& error) {
  sdk::LocalStore* store = host->World().FindSystem<sdk::LocalStore>();
  // Anything but "buy" counts as cancel; CheckValues has let through just those two words. A game
  // without a store fails the same way as one with no sheet open.
  const bool pressed = store && (press == "buy" ? store->PressBuy() : store->PressCancel());
  if (!pressed) {
    error = "store " + press + ": no purchase sheet is on screen";
    return false;
  }
  Frames(1);
  return true;
}

}  // namespace app
