/*
 * Plays the painting levels and the bonus round by moving the pointer and stepping the host, so
 * the game sees a drag spread over frames. Both entry points work out a screen rectangle and a row
 * gap, press, hand over to Sweep and release. Sweep lays out the rows and MoveTo walks each
 * stretch, carrying the finger's position along by reference. The host is stepped after each
 * press, move and release so that the game handles one before the next comes.
 */
#include "app/AutoplayMiniGames.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "app/GameHost.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/gameplay/BonusRound.h"
#include "game/gameplay/Scratch.h"
#include "game/stage/SkinPainterController.h"

namespace app {
namespace {

constexpr float FingerSpeed = 60;  // screen pixels a frame: a fast, steady sweep

// Moves the held finger in a straight line to `to`, a frame per step.
void MoveTo(GameHost& host, engine::Input& input, engine::Vec2& finger, engine::Vec2 to) {
  const engine::Vec2 d = to - finger;
  // The division truncates, so a step can be longer than FingerSpeed: 150 pixels give 2 steps of
  // 75. A stretch under 60 pixels still takes one step, which also avoids dividing by zero below.
  const int steps = std::max(1, static_cast<int>(d.Length() / FingerSpeed));
  for (int i = 1; i <= steps; ++i) {
    input.PointerMove(finger + d * (static_cast<float>(i) / static_cast<float>(steps)));
    host.Step();
  }
  finger = to;
}

// A serpentine over a screen rectangle, rows `gap` apart, with the finger held
// `offset` away from the point that does the work.
void Sweep(GameHost& host, engine::Input& input, engine::Vec2& finger, engine::Rect area, float gap,
           engine::Vec2 offset) {
  bool rightwards = true;
  // Rows start half a gap inside the high edge: height 100 and gap 40 from Y 0 give rows at 80 and
  // 40. `gap` must be above zero or the loop does not end; an area no taller than half a gap gets
  // no row.
  for (float y = area.Y + area.Height - gap / 2; y > area.Y; y -= gap) {
    const float from = rightwards ? area.X : area.X + area.Width, to = rightwards ? area.X + area.Width : area.X;
    MoveTo(host, input, finger, engine::Vec2{from, y} - offset);
    MoveTo(host, input, finger, engine::Vec2{to, y} - offset);
    rightwards = !rightwards;
  }
}

}  // namespace

void PaintRightSkins(GameHost& host) {
  engine::Input* input = host.World().FindSystem<engine::Input>();
  game::SkinPainterController* painter = game::SkinPainterController::Instance();
  engine::Camera* camera = engine::Camera::Main();
  if (!input || !painter || !camera) return;
  // brushSize is in sprite pixels; this turns it into world units for the camera.
  const float brushWorld = static_cast<float>(painter->brushSize) / engine::Sprite::DefaultPixelsPerUnit;
  for (const auto& skin : painter->paintingSkins) {
    if (!skin || !skin->IsRightSkin || skin->IsComplete() || !skin->SpriteRenderer) continue;
    const engine::Bounds bounds = skin->SpriteRenderer->WorldBounds();
    const engine::Vec2 low = camera->WorldToScreenPoint(bounds.Min()).XY();
    const engine::Vec2 high = camera->WorldToScreenPoint(bounds.Max()).XY();
    // Subtracting the projected origin cancels the camera's position and leaves a length in
    // pixels. Rows lie 0.6 of brushSize apart.
    const float gap = camera->WorldToScreenPoint({brushWorld * 0.6f, 0, 0}).X - camera->WorldToScreenPoint({}).X;
    engine::Vec2 finger{low.X, high.Y};
    input->PointerDown(finger);
    host.Step();
    // The floor of 8 pixels keeps the gap positive and bounds the number of rows when the brush is
    // tiny on screen.
    Sweep(host, *input, finger, {low.X, low.Y, high.X - low.X, high.Y - low.Y}, std::max(gap, 8.0f), {});
    input->PointerUp();
    host.Step();
  }
}

bool PlayBonusRound(GameHost& host, std::ostream& out) {
  game::BonusRound* round = game::BonusRound::Instance();
  engine::Input* input = host.World().FindSystem<engine::Input>();
  if (!round || !round->IsPlaying() || !input) return false;
  const double started = host.World().GetClock().Time;
  host.Step();  // the mini-game sets itself up on its first frame
  game::Scratch* scratch = round->scratch.Get();
  // If the mini-game is not ready the stroke is skipped, but the wait and the printed line below
  // still follow.
  if (scratch && scratch->canPlay && scratch->image && scratch->brush && scratch->scratch) {
    const engine::Vec2 screen = engine::ScreenSize();
    const engine::Vec2 grip = engine::FrameOf(scratch->brush->GetSceneObject(), screen).Origin;
    const engine::Vec2 tip = engine::FrameOf(scratch->scratch->GetSceneObject(), screen).Origin;
    const engine::Rect picture = engine::FrameOf(scratch->image->GetSceneObject(), screen).ScreenRect();
    const float brushPixels = scratch->scratchTex ? static_cast<float>(scratch->scratchTex->Width()) : 64.0f;
    const float scale = engine::FrameOf(scratch->image->GetSceneObject(), screen).Scale.X;
    engine::Vec2 finger = grip;
    input->PointerDown(finger);
    host.Step();
    // Sweep subtracts the offset, so the tip, not the grip, follows the rows: grip (100,100) and
    // tip (80,160) give (-20,60), and for the point (300,400) the finger goes to (320,340).
    Sweep(host, *input, finger, picture, brushPixels * 0.6f * scale, tip - grip);
    input->PointerUp();
    host.Step();
  }
  // The wait is capped at 1200 frames; a round still without a win by then is printed as lost.
  for (int frame = 0; frame < 60 * 20 && round->IsPlaying(); ++frame) host.Step();
  std::string picture = "no picture";
  if (round->Picture >= 0 && round->Picture < static_cast<int>(round->pictures.size()))
    picture = std::filesystem::path(round->pictures[static_cast<size_t>(round->Picture)].Path).stem().string();
  char line[160];
  std::snprintf(line, sizeof line, "bonus round (%s): %s in %.2f s", picture.c_str(),
                round->Result == game::BonusRound::Outcome::Won ? "won" : "lost",
                host.World().GetClock().Time - started);
  out << line << '\n' << std::flush;
  return true;
}

}  // namespace app
