/*
 * Plays levels by sending script commands to the driver and polling the game's state between
 * frames. Autoplay waits for PlayingLevel, lets PlayOnce scratch and lift up to Attempts times,
 * prints the outcome and has GoOn reach the next level. Waiting goes through WaitFor, which runs
 * the frames itself, so the game moves on only while the bot waits or acts. A failure puts its
 * reason in `error` and ends the run.
 */
#include "app/Autoplay.h"

#include <cstdio>
#include <functional>

#include "app/AutoplayMiniGames.h"
#include "app/GameHost.h"
#include "app/ScriptDriver.h"
#include "app/ScriptTargets.h"
#include "engine/scratch/ScratchCard.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/GlobalController.h"
#include "game/gameplay/GamePlayController.h"
#include "game/stage/StageController.h"
#include "game/ui/UIBaseInteractive.h"
#include "game/core/GameState.h"

namespace app {
namespace {

// The error texts below say "20 s" outright, so they have to change along with this number.
constexpr int Patience = 60 * 20;  // frames to wait for anything: 20 s of game time
constexpr int Attempts = 3;        // finger lifts per level before giving up

ScriptCommand Command(ScriptOp op, std::string text = {}, std::vector<float> numbers = {}) {
  ScriptCommand c;
  c.Op = op;
  c.Text = std::move(text);
  c.Numbers = std::move(numbers);
  return c;
}

// Runs frames until `ready` holds; false after the patience runs out.
bool WaitFor(ScriptDriver& driver, const std::function<bool()>& ready) {
  std::string ignored;
  for (int frame = 0; frame < Patience; ++frame) {
    if (ready()) return true;
    // Each wait is a one-frame script command, so time passes through the same driver as the bot's
    // input. Its error is dropped; the loop only counts the frame.
    driver.Run({Command(ScriptOp::Frames, {}, {1})}, ignored);
  }
  // One more look, because the last frame ran after the loop's last check.
  return ready();
}

// The level that can still be played, or null. Null stands both for "not started yet" and for
// "already decided", so callers tell the two apart by when they ask.
game::GamePlayController* PlayingLevel() {
  game::StageController* stage = game::StageController::Instance();
  game::GamePlayController* play = game::GamePlayController::Instance();
  if (!stage || stage->IsOver || !play || play->isDone) return nullptr;
  return play->GetSceneObject().ActiveInHierarchy() ? play : nullptr;
}

// Callers poll this, so the reason a target is not found is dropped.
bool Visible(engine::World& world, const std::string& target) {
  std::string ignored;
  return FindTarget(world, target, ignored) != nullptr;
}

// The widgets a person could press now, for the message when the bot is stuck.
std::string WidgetsOnScreen() {
  std::string list;
  for (game::UIBaseInteractive* widget : engine::World::Current().FindObjectsOfType<game::UIBaseInteractive>()) {
    engine::SceneObject& object = widget->GetSceneObject();
    // An enabled widget can still be fully transparent or not interactable, so all three are
    // tested.
    if (!widget->IsActiveAndEnabled() || engine::EffectiveAlpha(object) <= 0 || !engine::IsInteractable(object)) continue;
    std::vector<std::string> operations = widget->BoundOperations();
    list += (list.empty() ? "" : ", ") + object.Path() + (operations.empty() ? "" : " (" + operations.front() + ")");
  }
  return list.empty() ? "nothing" : list;
}

// The erased fractions of a level's groups, for the message when a level cannot be decided.
std::string CardsNow(const game::GamePlayController& play) {
  // std::to_string gives six decimals and the first four characters are kept, so 0.756812 reads
  // 0.75: cut, not rounded.
  auto group = [](const char* name, const std::vector<engine::Ref<engine::ScratchCard>>& cards) {
    std::string text = std::string(name) + " [";
    for (size_t i = 0; i < cards.size(); ++i)
      text += (i ? ", " : "") + (cards[i] ? std::to_string(cards[i]->Progress()).substr(0, 4) : std::string("gone"));
    return text + "]";
  };
  return group("right", play.scratchCardManagers_right) + " " + group("fail", play.scratchCardManagers) + " " +
         group("lose", play.scratchCardManagers_lose) + " " + group("secondary", play.scratchCardManagers_secondary);
}

// Scratches each active right card a little past the level's threshold, with
// the finger held throughout, then lifts it.
bool PlayOnce(GameHost& host, ScriptDriver& driver, game::GamePlayController& play, std::string& cardsAtRelease, std::string& error) {
  // PaintRightSkins presses and lifts the finger itself, so no Release follows, and there are no
  // card fractions to note.
  if (play.isPaintingLevel) {
    PaintRightSkins(host);
    cardsAtRelease = "painted";
    return true;
  }
  // A Percent of 0.90 gives a goal of 0.95; 0.97 would give 1.02 and is held to 1.
  float goal = std::min(1.0f, play.Percent + 0.05f);
  for (size_t i = 0; i < play.scratchCardManagers_right.size(); ++i) {
    engine::ScratchCard* card = play.scratchCardManagers_right[i].Get();
    // Cards already at the goal are skipped, so a second attempt works only on what is left. The
    // index still counts skipped cards, because the target name below uses the position in the
    // whole list.
    if (!card || !card->GetSceneObject().ActiveInHierarchy() || card->Progress() >= goal) continue;
    std::vector<float> fraction{goal};
    if (!driver.Run({Command(ScriptOp::Scratch, "card:right:" + std::to_string(i), fraction)}, error)) return false;
  }
  if (play.scratchCardManagers_right.empty())
    driver.Run({Command(ScriptOp::Press, {}, {2, 2})}, error);  // a tap in the corner decides an empty level
  // Read before the finger lifts, since the lift is what decides the level and the message should
  // show the fractions it was decided on.
  cardsAtRelease = CardsNow(play);
  return driver.Run({Command(ScriptOp::Release)}, error);
}

// Leaves the result screen by its next button, answering what comes up on the way.
bool GoOn(GameHost& host, ScriptDriver& driver, std::ostream& out, std::string& error) {
  engine::World& world = host.World();
  const char* next = "action:StageController.Next";
  if (!WaitFor(driver, [&] { return Visible(world, next); })) {
    error = "the result screen never offered " + std::string(next);
    return false;
  }
  if (!driver.Run({Command(ScriptOp::Tap, next)}, error)) return false;
  const char* answers[] = {"action:UIRateUs.OnStarChosen", "action:UISpecialLevelOffer.Skip"};
  // This condition acts as well as looks: each poll may play a bonus round or tap an answer, then
  // reports false so that the next poll looks again. The frames a bonus round runs are its own and
  // do not count towards Patience.
  bool started = WaitFor(driver, [&] {
    if (PlayingLevel()) return true;
    if (PlayBonusRound(host, out)) return false;
    for (const char* answer : answers)
      if (Visible(world, answer)) driver.Run({Command(ScriptOp::Tap, answer)}, error);
    return false;
  });
  // Replaces whatever error a failed tap left behind with one that says what is on screen.
  if (!started) error = "after " + std::string(next) + " no level started within 20 s; on screen: " + WidgetsOnScreen();
  return started;
}

}  // namespace

bool Autoplay(GameHost& host, ScriptDriver& driver, int levels, std::ostream& out, std::string& error) {
  engine::World& world = host.World();
  for (int played = 0; played < levels; ++played) {
    if (!WaitFor(driver, [] { return PlayingLevel() != nullptr; })) {
      error = "no level started within 20 s";
      return false;
    }
    bool special = game::GameState::Current().CurrentLevelType == game::LevelType::Special;
    int number = special ? game::GameState::Current().CurrentLevelSpecialIndex : game::GameState::Current().CurrentLevelIndex;
    double started = world.GetClock().Time;
    std::string cardsAtRelease;
    // Ends early once PlayingLevel turns null, so another try is made only while the level is
    // undecided.
    for (int attempt = 0; attempt < Attempts && PlayingLevel(); ++attempt) {
      if (!PlayOnce(host, driver, *PlayingLevel(), cardsAtRelease, error)) return false;
      std::string ignored;
      driver.Run({Command(ScriptOp::Frames, {}, {5})}, ignored);  // the decision comes on the release frame
    }
    // Looked up again because PlayOnce and the frames after it have run since. A level still
    // playing here has used up its tries, and without a controller there is no result to read.
    game::GamePlayController* play = game::GamePlayController::Instance();
    if (!play || PlayingLevel()) {
      error = std::string(special ? "special level " : "level ") + std::to_string(number) + " was not decided after " +
              std::to_string(Attempts) + " tries; its cards at the last release: " + cardsAtRelease;
      return false;
    }
    char line[128];
    std::snprintf(line, sizeof line, "%s %d: %s in %.2f s", special ? "special level" : "level", number,
                  play->isWin ? "won" : "lost", world.GetClock().Time - started);
    out << line << '\n' << std::flush;
    // Skipped after the last level, so a run of 3 levels calls GoOn twice and ends on the third
    // result.
    if (played + 1 < levels && !GoOn(host, driver, out, error)) return false;
  }
  return true;
}

}  // namespace app
