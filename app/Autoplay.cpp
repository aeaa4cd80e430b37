#include "app/Autoplay.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "app/AutoplayMiniGames.h"
#include "app/GameHost.h"
#include "app/ScriptDriver.h"
#include "app/ScriptTargets.h"
#include "engine/scratch/ScratchCard.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/GameState.h"
#include "game/gameplay/BonusRound.h"
#include "game/gameplay/GamePlayController.h"
#include "game/stage/LevelController.h"
#include "game/stage/StageController.h"
#include "game/ui/GameUIController.h"
#include "game/ui/UIBaseInteractive.h"
#include "sdk/local/AdScreen.h"

namespace app {
namespace {

constexpr int Patience = 60 * 20;  // frames to wait for anything to happen: 20 s of game time
// Game time from one level's decision to the next level on screen, whatever the bot taps
// on the way (ads, popups, a bonus round): past it, its taps are getting nowhere.
constexpr double LevelToLevelSeconds = 120;
constexpr int Attempts = 3;  // finger lifts per level before giving up
constexpr const char* AdCloseButton = "AdScreenFullScreen/Close";

ScriptCommand Command(ScriptOp op, std::string text = {}, std::vector<float> numbers = {}) {
  ScriptCommand c;
  c.Op = op;
  c.Text = std::move(text);
  c.Numbers = std::move(numbers);
  return c;
}

// The level that can still be played, or null. Null stands both for "not started yet" and for
// "already decided", so callers tell the two apart by when they ask.
game::GamePlayController* PlayingLevel() {
  game::StageController* stage = game::StageController::Instance();
  game::GamePlayController* play = game::GamePlayController::Instance();
  if (!stage || stage->IsOver || !play || play->isDone) return nullptr;
  return play->GetSceneObject().ActiveInHierarchy() ? play : nullptr;
}

// The popup or screen opened last, as the dump's `popups` lists it; empty for none.
std::string TopPopup() {
  const game::GameUIController* ui = game::GameUIController::Instance();
  if (!ui) return {};
  const std::vector<engine::Component*> open = ui->OpenScreens();
  return open.empty() ? std::string() : open.back()->TypeName();
}

// The widgets a person could press now, for the message when the bot is stuck.
std::string WidgetsOnScreen(engine::World& world) {
  std::string list;
  for (game::UIBaseInteractive* widget : world.FindObjectsOfType<game::UIBaseInteractive>()) {
    engine::SceneObject& object = widget->GetSceneObject();
    std::string ignored;
    if (!object.ActiveInHierarchy() || engine::EffectiveAlpha(object) <= 0) continue;
    std::vector<std::string> operations = widget->BoundOperations();
    if (operations.empty() || FindTarget(world, "action:" + operations.front(), ignored) != &object) continue;
    list += (list.empty() ? "" : ", ") + object.Path() + " (" + operations.front() + ")";
  }
  return list.empty() ? "nothing" : list;
}

// What is on the screen, in one line, for the message when the bot is stuck.
std::string ScreenNow(engine::World& world) {
  const game::GameState& state = game::GameState::Current();
  const char* stages[] = {"None", "Home", "InGame", "LevelSelector"};
  std::string text = "stage " + std::string(stages[static_cast<int>(state.CurrentStage)]);
  if (const game::GameUIController* ui = game::GameUIController::Instance())
    for (const engine::Component* popup : ui->OpenScreens()) text += ", popup " + std::string(popup->TypeName());
  if (const sdk::AdScreen* ads = world.FindSystem<sdk::AdScreen>(); ads && ads->FullScreen())
    text += ", a full-screen " + ads->FullScreen()->Format + " ad";
  return text + "; widgets that take a tap: " + WidgetsOnScreen(world);
}

// The erased fractions of a level's groups, for the message when a level cannot be decided.
std::string CardsNow(const game::GamePlayController& play) {
  auto group = [](const char* name, const std::vector<engine::Ref<engine::ScratchCard>>& cards) {
    std::string text = std::string(name) + " [";
    for (size_t i = 0; i < cards.size(); ++i)
      text += (i ? ", " : "") + (cards[i] ? std::to_string(cards[i]->Progress()).substr(0, 4) : std::string("gone"));
    return text + "]";
  };
  std::string text;
  for (const char* name : game::GamePlayController::CardGroupNames)
    text += (text.empty() ? "" : " ") + group(name, *play.CardGroup(name));
  return text;
}

// Scratches each active right card a little past the level's threshold, with
// the finger held throughout, then lifts it.
bool PlayOnce(GameHost& host, ScriptDriver& driver, game::GamePlayController& play, std::string& cardsAtRelease,
              std::string& error) {
  if (play.isPaintingLevel) {
    PaintRightSkins(host);
    cardsAtRelease = "painted";
    return true;
  }
  float goal = std::min(1.0f, play.Percent + 0.05f);
  for (size_t i = 0; i < play.scratchCardManagers_right.size(); ++i) {
    engine::ScratchCard* card = play.scratchCardManagers_right[i].Get();
    if (!card || !card->GetSceneObject().ActiveInHierarchy() || card->Progress() >= goal) continue;
    std::vector<float> fraction{goal};
    if (!driver.Run({Command(ScriptOp::Scratch, "card:right:" + std::to_string(i), fraction)}, error)) return false;
  }
  if (play.scratchCardManagers_right.empty())
    driver.Run({Command(ScriptOp::Press, {}, {2, 2})}, error);  // a tap in the corner decides an empty level
  cardsAtRelease = CardsNow(play);
  return driver.Run({Command(ScriptOp::Release)}, error);
}

// "special level 3 (Special_Space)": the level's authored number and its template's name.
std::string SpecialLevelName(int index) {
  const game::LevelController* levels = game::LevelController::Instance();
  if (!levels || index < 0 || index >= static_cast<int>(levels->ListLevelSpecials.size()))
    return "special level #" + std::to_string(index);
  const game::LevelAsset& level = levels->ListLevelSpecials[static_cast<size_t>(index)];
  return "special level " + std::to_string(level.ID) + " (" + std::filesystem::path(level.Prefab.Path).stem().string() +
         ")";
}

// Plays the level on screen to its decision and prints its line; false when it
// could not be decided.
bool PlayLevel(GameHost& host, ScriptDriver& driver, std::ostream& out, std::string& error) {
  engine::World& world = host.World();
  const game::GameState& state = game::GameState::Current();
  const bool special = state.CurrentLevelType == game::LevelType::Special;
  const int number = special ? state.CurrentLevelSpecialIndex : state.CurrentLevelIndex;
  const double started = world.GetClock().Time;
  std::string cardsAtRelease;
  for (int attempt = 0; attempt < Attempts && PlayingLevel(); ++attempt) {
    if (!PlayOnce(host, driver, *PlayingLevel(), cardsAtRelease, error)) return false;
    std::string ignored;
    driver.Run({Command(ScriptOp::Frames, {}, {5})}, ignored);  // the decision comes on the release frame
  }
  game::GamePlayController* play = game::GamePlayController::Instance();
  if (!play || PlayingLevel()) {
    error = std::string(special ? "special level " : "level ") + std::to_string(number) + " was not decided after " +
            std::to_string(Attempts) + " tries; its cards at the last release: " + cardsAtRelease;
    return false;
  }
  char line[160];
  std::snprintf(line, sizeof line, "%s: %s in %.2f s",
                special ? SpecialLevelName(number).c_str() : ("level " + std::to_string(number)).c_str(),
                play->isWin ? "won" : "lost", world.GetClock().Time - started);
  out << line << '\n' << std::flush;
  return true;
}

// Taps the target when a player's tap would reach it now; false when it would not.
bool TapIfReachable(engine::World& world, ScriptDriver& driver, const std::string& target) {
  std::string ignored;
  if (!FindTarget(world, target, ignored)) return false;
  return driver.Run({Command(ScriptOp::Tap, target)}, ignored);
}

bool FullScreenAdUp(engine::World& world) {
  const sdk::AdScreen* ads = world.FindSystem<sdk::AdScreen>();
  return ads && ads->FullScreen();
}

// Closes the full-screen ad on screen once its close button shows (a rewarded
// one once it has paid, as a player who wants the reward waits); false until then.
bool CloseAd(engine::World& world, ScriptDriver& driver) {
  const sdk::AdScreen* ads = world.FindSystem<sdk::AdScreen>();
  return ads && ads->CanClose() && !ads->RewardPending() && TapIfReachable(world, driver, AdCloseButton);
}

// Seconds of game time the bot gives the offer's video to come up before it
// presses the video button again (a video that did not load shows nothing), and
// the presses after which it gives up on the video and skips the offer.
constexpr double VideoRetrySeconds = 5;
constexpr int VideoPresses = 3;

// What the bot remembers between frames.
struct Bot {
  OfferAnswer offers = OfferAnswer::Accept;
  std::ostream* out = nullptr;
  double videoAskedAt = -VideoRetrySeconds;  // game time of the last press on the offer's video button
  int videoPresses = 0;                      // presses on the video button of the offer on screen
};

// The special-level offer: its video button (each press asks for one video, so
// not again while one may be on its way), or its skip button once it shows,
// also when no video came for the presses a player would try.
bool AnswerOffer(engine::World& world, ScriptDriver& driver, Bot& bot) {
  const double now = world.GetClock().Time;
  if (bot.offers == OfferAnswer::Accept && now - bot.videoAskedAt < VideoRetrySeconds) return false;
  if (bot.offers == OfferAnswer::Accept && bot.videoPresses < VideoPresses) {
    if (!TapIfReachable(world, driver, "action:UISpecialLevelOffer.WatchAdsPlay")) return false;
    bot.videoAskedAt = now;
    ++bot.videoPresses;
    return true;
  }
  if (!TapIfReachable(world, driver, "action:UISpecialLevelOffer.Skip")) return false;
  if (bot.offers == OfferAnswer::Accept)
    *bot.out << SpecialLevelName(game::GameState::Current().CurrentLevelSpecialIndex)
             << ": offer skipped, no video came\n"
             << std::flush;
  return true;
}

// What a player does about the popup or screen in front (no ad, no level being
// played): true when it acted, false when there is nothing to do yet.
bool ActOnScreen(engine::World& world, ScriptDriver& driver, Bot& bot) {
  const std::string popup = TopPopup();
  if (popup != "UISpecialLevelOffer") bot.videoPresses = 0;
  if (popup == "UIRateUs") return TapIfReachable(world, driver, "action:UIRateUs.OnStarChosen");
  if (popup == "UISpecialLevelOffer") return AnswerOffer(world, driver, bot);
  const game::StageController* stage = game::StageController::Instance();
  if (stage && stage->IsOver) {
    const game::GamePlayController* play = game::GamePlayController::Instance();
    const bool won = play && play->isWin;
    return TapIfReachable(world, driver, won ? "action:StageController.Next" : "action:StageController.Restart");
  }
  if (game::GameState::Current().CurrentStage == game::StageScreen::Home)
    return TapIfReachable(world, driver, "action:StageController.StartGame");
  return false;
}

}  // namespace

bool Autoplay(GameHost& host, ScriptDriver& driver, int levels, OfferAnswer offers, std::ostream& out,
              std::string& error) {
  engine::World& world = host.World();
  Bot bot{offers, &out};
  int played = 0;  // main levels decided
  int idle = 0;    // frames since the bot last had something to do
  double lastLevelAt = world.GetClock().Time;
  while (played < levels) {
    if (world.GetClock().Time - lastLevelAt > LevelToLevelSeconds) {
      error = "no level came up within " + std::to_string(static_cast<int>(LevelToLevelSeconds)) +
              " s of game time; on screen: " + ScreenNow(world);
      return false;
    }
    // A full-screen ad covers everything, a level starting under it too.
    const bool adUp = FullScreenAdUp(world);
    if (adUp && CloseAd(world, driver)) {
      idle = 0;
      continue;
    }
    if (!adUp && PlayingLevel()) {
      const bool main = game::GameState::Current().CurrentLevelType == game::LevelType::Main;
      if (!PlayLevel(host, driver, out, error)) return false;
      if (main) ++played;
      idle = 0;
      lastLevelAt = world.GetClock().Time;
      continue;
    }
    if (!adUp && (PlayBonusRound(host, out) || ActOnScreen(world, driver, bot))) {
      idle = 0;
      continue;
    }
    if (++idle > Patience) {
      error = "nothing to do for 20 s; on screen: " + ScreenNow(world);
      return false;
    }
    host.Step();
  }
  // The last level's result: by then the game has recorded the level.
  std::string ignored;
  for (int frame = 0; frame < Patience && !FindTarget(world, "action:StageController.Next", ignored) &&
                      !FindTarget(world, "action:StageController.Restart", ignored);
       ++frame)
    host.Step();
  return true;
}

}  // namespace app
