/*
 * Drives play from scene start through a level to its result and on to the next one, mostly by
 * reloading the scene. What must outlast a reload sits in GameState::Current() (screen, level
 * type, level numbers, replay counters) or in the saved data; members such as IsOver,
 * resultPending and earning describe this scene's run. StartLevel loads a level and CoStartLevel
 * finishes the start over later frames. End leads through CoEnd and CoResult to the result screen,
 * and LeaveResult then lets a single exit through.
 */
#include "game/stage/StageController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/storage/StoredSettings.h"
#include "engine/tasks/TaskScheduler.h"
#include "game/audio/SoundController.h"
#include "game/audio/SoundManager.h"
#include "game/core/AdNetworks.h"
#include "game/core/DataController.h"
#include "game/core/FlowCadence.h"
#include "game/core/GameState.h"
#include "game/core/GlobalController.h"
#include "game/core/RewardedVideo.h"
#include "game/gameplay/BonusRound.h"
#include "game/services/AnalyticsController.h"
#include "game/services/AppsflyerController.h"
#include "game/services/LeaderboardController.h"
#include "game/services/LevelText.h"
#include "game/stage/CameraController.h"
#include "game/stage/LevelController.h"
#include "game/stage/LevelServices.h"
#include "game/stage/StageView.h"

namespace game {

namespace {

bool Contains(const std::vector<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

// Points into the controller's own data, so a write through it changes the live save, and
// SaveData() must follow to store it. It is null without a DataController, which is why callers
// test it.
GameData* StageController::SavedData() const {
  DataController* data = saveData.Get();
  return data ? &data->Data : nullptr;
}

void StageController::SaveData() const {
  if (DataController* data = saveData.Get()) data->SaveData();
}

void StageController::Fields(engine::FieldVisitor& v) {
  Component::Fields(v);
  v.Field("noHomeScreen", noHomeScreen);
  v.Field("useSavedLevel", useSavedLevel);
  v.Field("sfxWin", sfxWin);
  v.Field("LevelLimit", LevelLimit);
  v.Field("BonusEarning", BonusEarning);
}

// ---- Scene start ----

void StageController::Awake() {
  // Fills this scene's pool of special levels with their list positions, so three templates give
  // 0, 1, 2. GetRandomSpecialLevelID draws from it.
  if (LevelController* levels = levelLoader.Get())
    for (size_t i = 0; i < levels->ListLevelSpecials.size(); ++i)
      listLevelSpecialIndexes.push_back(static_cast<int>(i));

  Singleton::Awake();
  engine::SceneManager& scenes = GetSceneObject().GetWorld().Scenes();
  if (GameState::Current().StartSceneName == scenes.ActiveSceneName()) {
    // The process began in the game scene: the start-up scene comes first.
    handedToStartUp = true;
    scenes.LoadScene("Splash");
  }
}

void StageController::Start() {
  // Once Awake has asked for the start-up scene, this scene must not begin a level of its own; the
  // same goes for an instance that is not the registered one.
  if (handedToStartUp || !IsRegistered()) return;
  saveData.Resolve();
  levelLoader.Resolve();
  screens.Resolve();
  globalController.Resolve();
  soundPlayer.Resolve();
  showingInter = true;
  engine::Tasks::Start(*this, CoStart());
}

// Chooses what the scene opens with, and the order of the branches is their priority: a level
// asked for at launch, then noHomeScreen, then the player's first game, then the screen that
// GameState carried over a reload. The home screen is what remains.
engine::Task StageController::CoStart() {
  engine::StoredSettings* settings = engine::StoredSettings::Find();
  // Without stored settings the player counts as new, and the first-game branch below has nothing
  // to write its mark to.
  const bool entered = settings && settings->GetInt(PlayerEnteredKey, 0) == 1;
  co_await engine::NextFrame();
  IsOver = false;
  StageView* ui = screens.Get();
  if (TakeLaunchLevel()) {
    StartLevel();
  } else if (noHomeScreen) {
    GameState::Current().CurrentStage = StageScreen::InGame;
    if (ui) ui->SwitchStageUI(true);
    StartLevel();
  } else if (!entered) {
    // The very first game goes straight into the saved level.
    GameState::Current().IsStart = true;
    if (settings) {
      settings->SetInt(PlayerEnteredKey, 1);
      settings->Flush();
    }
    GameState::Current().CurrentStage = StageScreen::InGame;
    StartLevel();
  } else if (GameState::Current().CurrentStage == StageScreen::InGame) {
    // Reloaded to play: next level, skip, restart or an accepted offer.
    StartLevel();
  } else {
    GameState::Current().CurrentStage = StageScreen::Home;
    if (ui) ui->SwitchStageUI(true);
  }
  co_await engine::NextFrame();
  if (GlobalController* global = globalController.Get()) {
    global->ShowBanner();
    global->HideMREC();
  }
}

int StageController::LevelReward() const {
  const LevelController* levels = levelLoader.Get();
  // A negative authored reward counts as 0, so a win cannot take coins away.
  return levels && levels->Level ? std::max(levels->Level->coinReward, 0) : 0;
}

// Turns a launch request into the level to play and returns true when it was accepted. Special
// levels count from 0 and main levels from 1: with 5 special templates, 0 to 4 are known. A
// LevelLimit of 0 sets no upper bound for main levels.
bool StageController::TakeLaunchLevel() {
  GameState& state = GameState::Current();
  if (!state.StartLevelAtLaunch) return false;
  const LevelChoice choice = *state.StartLevelAtLaunch;
  // Cleared before the check, so a refused request is not tried again when the scene reloads.
  state.StartLevelAtLaunch.reset();
  const bool special = choice.Type == LevelType::Special;
  const int specials = SpecialLevelLimit();
  const bool known = special ? choice.Number >= 0 && choice.Number < specials
                             : choice.Number >= 1 && (LevelLimit == 0 || choice.Number <= LevelLimit);
  if (!known) {
    engine::Log::Error(std::string("start level ") + (special ? "special:" : "main:") + std::to_string(choice.Number) +
                       ": no such level (main levels 1 to " + std::to_string(LevelLimit) + ", special levels 0 to " +
                       std::to_string(specials - 1) + "); the game starts as usual");
    return false;
  }
  state.IsStart = true;
  // A replay number left here would replace the chosen level in StartLevel.
  state.ReplayingLevel = 0;
  state.CurrentStage = StageScreen::InGame;
  state.CurrentLevelType = choice.Type;
  if (special) state.CurrentLevelSpecialIndex = choice.Number;
  else state.CurrentLevelIndex = choice.Number;
  return true;
}

// ---- Level start ----

void StageController::StartLevel() {
  // Without save data play begins at level 1. A replay in progress overrides the current number,
  // so TakeLaunchLevel and NextLevel set ReplayingLevel to 0 for their own choice to stand.
  if (useSavedLevel) {
    if (!saveData.Get()) GameState::Current().CurrentLevelIndex = 1;
    else if (GameState::Current().ReplayingLevel >= 1)
      GameState::Current().CurrentLevelIndex = GameState::Current().ReplayingLevel;
  }
  if (LevelController* levels = levelLoader.Get())
    mapIndex = levels->LoadLevel(GameState::Current().CurrentLevelIndex, LevelLimit, false);
  CheckWillShowSpecialLevelPopup();
  // The offer comes up after the result at the earliest, so its ad is requested now and has the
  // whole level to arrive.
  if (willShowSpecialPopupIfAny)
    if (NativeAds* ads = nativeAds.Get()) ads->RequestNativeAdForSpecialLevelPopup();
  engine::Tasks::Start(*this, CoStartLevel());
}

// Finishes what LoadLevel began: waits for the art, creates the level, sets it up and starts it
// one frame later. It needs a LoadLevel call before it, as in StartLevel, ForceStart and
// PassOverBrokenLevel.
engine::Task StageController::CoStartLevel() {
  LevelController* levels = levelLoader.Get();
  if (!levels) co_return;
  // In the browser the level's art may still be downloading: the stage waits
  // for it (the page shows its loading bar meanwhile).
  while (levels->IsLoadedLevelArriving()) {
    co_await engine::NextFrame();
    // Fetched again after each wait, because the controller may have gone during the frame.
    if (!(levels = levelLoader.Get())) co_return;
  }
  levels->SetUpLevel();
  // No level after SetUpLevel means the template did not load. When PassOverBrokenLevel has loaded
  // another one, a new run of this task takes over and this one ends.
  if (!levels->Level) {
    if (PassOverBrokenLevel()) engine::Tasks::Start(*this, CoStartLevel());
    co_return;
  }
  levels->Level->SetUp();
  // Remembered apart from CurrentLevelIndex, which a win moves on. Restart and OfferBonusRound
  // still need the number that was really played.
  playingLevel = GameState::Current().CurrentLevelIndex;
  if (StageView* ui = screens.Get()) {
    ui->UpdateLevelProgress(0);
    ui->ShowInGameUI(GameState::Current().CurrentLevelIndex);
  }
  // A Ref held across the wait tests false if the level is destroyed in that frame, so StartLevel
  // is not called on a dead object.
  const engine::Ref<SingleLevelController> level = levels->Level;
  co_await engine::NextFrame();
  if (level) level->StartLevel();
  // Taken last, so the time spent waiting for art does not count as play time.
  playTimeInSeconds = static_cast<float>(engine::Time::RealTimeSinceStart());
}

// Finds something to play in place of a level that did not load, and returns true when
// CoStartLevel should run again. A special level gives way to the current main level; a main level
// gives way to the first later one that loads.
bool StageController::PassOverBrokenLevel() {
  LevelController* levels = levelLoader.Get();
  if (GameState::Current().CurrentLevelType == LevelType::Special) {
    engine::Log::Error("special level " + std::to_string(GameState::Current().CurrentLevelSpecialIndex) +
                       " cannot be played (its template did not load, see above); playing main level " +
                       std::to_string(GameState::Current().CurrentLevelIndex) + " instead");
    GameState::Current().CurrentLevelType = LevelType::Main;
    mapIndex = levels->LoadLevel(GameState::Current().CurrentLevelIndex, LevelLimit, false);
    return true;
  }
  // The first level after it that loads; nothing is recorded unless one does,
  // so content that is missing altogether costs no progress.
  const int broken = GameState::Current().CurrentLevelIndex;
  int next = broken;
  // The broken level is the first try, so a LevelLimit of 10 allows 9 more. SetUpLevel fills
  // levels->Level on success, which ends the loop with next on the playable number.
  for (int tried = 1; tried < std::max(LevelLimit, 1) && !levels->Level; ++tried) {
    next = GameData::LevelAfter(next);
    mapIndex = levels->LoadLevel(next, LevelLimit, false);
    levels->SetUpLevel();
  }
  if (!levels->Level) {
    engine::Log::Error("no level can be played: none of the " + std::to_string(LevelLimit) +
                       " level templates loads; the saved progress is left as it is");
    return false;
  }
  if (GameData* data = SavedData()) {
    // Passed over as a skip is: the levels in between count as finished.
    for (int level = broken; level < next; ++level)
      if (!Contains(data->Levels, level)) data->Levels.push_back(level);
    // The saved level only rises here: with 9 saved, passing from level 3 to level 4 leaves it at
    // 9.
    if (data->LevelIndex < next) data->LevelIndex = next;
    SaveData();
  }
  GameState::Current().ReplayCount = 0;
  GameState::Current().ReplayingLevel = 0;
  GameState::Current().CurrentLevelIndex = next;
  engine::Log::Error("level " + std::to_string(broken) + " cannot be played (its template did not load, see above); " +
                     "skipped to level " + std::to_string(next));
  return true;
}

void StageController::StartGame() {
  GameState& state = GameState::Current();
  if (state.LevelAfterReplay >= 1) {
    state.CurrentLevelIndex = state.LevelAfterReplay;
    state.LevelAfterReplay = 0;
  }
  GameState::Current().IsStart = true;
  GameState::Current().CurrentStage = StageScreen::InGame;
  GameState::Current().CurrentLevelType = LevelType::Main;
  LevelBreak([this] { StartLevel(); });
  ButtonClick();
  RequestNativeAd();
}

void StageController::ForceStartLevel(int level) { ForceStart(LevelType::Main, level); }

// Callers count special levels from 1 while the list counts from 0, so level 3 becomes index 2.
void StageController::ForceStartLevelSpecial(int level) { ForceStart(LevelType::Special, level - 1); }

// Starts a level the player picked. It loads directly instead of through StartLevel, whose rules
// for a missing save or a replay could put another number in place of the pick.
void StageController::ForceStart(LevelType type, int index) {
  const bool special = type == LevelType::Special;
  GameState& state = GameState::Current();
  state.LevelAfterReplay = 0;
  state.IsStart = true;
  if (StageView* ui = screens.Get()) special ? ui->HideLevelSpecialSelector() : ui->HideLevelSelector();
  state.ReplayingLevel = 0;
  state.CurrentStage = StageScreen::InGame;
  state.CurrentLevelType = type;
  (special ? state.CurrentLevelSpecialIndex : state.CurrentLevelIndex) = index;
  RequestNativeAd();
  // The action may run later, when the screen is covered, so it reads the level number from
  // GameState at that time.
  LevelBreak([this, special] {
    const GameState& now = GameState::Current();
    if (LevelController* levels = levelLoader.Get())
      mapIndex = special ? levels->LoadLevel(now.CurrentLevelSpecialIndex, SpecialLevelLimit(), false)
                         : levels->LoadLevel(now.CurrentLevelIndex, LevelLimit, false);
    engine::Tasks::Start(*this, CoStartLevel());
  });
}

// ---- Leaving a level ----

void StageController::GetBackToLevelSelector() {
  OpenSelector([](StageView& ui) { ui.ShowLevelSelector(); });
}

void StageController::ShowLevelSpecialSelector() {
  OpenSelector([](StageView& ui) { ui.ShowSpecialLevelSelector(); });
}

// Shared path to both selectors. The parameter is a plain function pointer, so the lambdas passed
// in cannot capture; the view reaches them as an argument once the old level is gone.
void StageController::OpenSelector(void (*show)(StageView&)) {
  if (!LeaveResult()) return;
  GameState::Current().IsStart = false;
  IsOver = false;
  GameState::Current().CurrentStage = StageScreen::LevelSelector;
  LeaveLevel([this, show] {  // runs only while this flow lives (LevelBreak)
    if (StageView* ui = screens.Get()) show(*ui);
  });
  ButtonClick();
}

void StageController::GetBackHome() {
  if (!LeaveResult()) return;
  // The scene is not reloaded on this path, and End ignores calls while IsOver is set, so the next
  // level could not finish without this reset.
  IsOver = false;
  // Read before it is overwritten. From the selector it is enough to hide that screen, while from
  // a level or its result the level has to be taken down behind a level break.
  const StageScreen previous = GameState::Current().CurrentStage;
  GameState::Current().CurrentStage = StageScreen::Home;
  if (previous == StageScreen::LevelSelector) {
    if (StageView* ui = screens.Get()) {
      ui->HideLevelSelector();
      ui->SwitchStageUI(true);
    }
  } else {
    // Nothing more to show: with CurrentStage already at Home, the SwitchStageUI call inside
    // LeaveLevel is the last step needed.
    LeaveLevel([] {});
  }
  ButtonClick();
  // showingInter is switched off once a rewarded video has paid out, so the player is not shown an
  // interstitial on top of it.
  if (showingInter)
    if (GlobalController* global = globalController.Get()) global->ShowInterstitial("GetBackHome", false);
}

// Clears away the result and the level inside the level break, then lets the caller show its own
// screen. CurrentStage has to be set before this call, since the action may run at once, and show
// comes last so that it opens over the switched interface.
void StageController::LeaveLevel(std::function<void()> show) {
  HideResultMrec();
  LevelBreak([this, show = std::move(show)] {
    StageView* ui = screens.Get();
    if (ui) ui->ClearResultScreen();
    LevelController* levels = levelLoader.Get();
    if (levels && levels->Level) engine::Destroy(levels->Level->GetSceneObject());
    if (ui) ui->SwitchStageUI(true);
    show();
  });
}

// ---- Level end ----

void StageController::End(bool win) {
  // The first verdict stands. A loss reported after a win, or the reverse, is dropped until the
  // result is left.
  if (IsOver) return;
  IsOver = true;
  // Opens the result for one exit, which LeaveResult uses up.
  resultPending = true;
  bonusPaid = false;
  // A granted hint would cover the ending and the result.
  if (LevelController* levels = levelLoader.Get())
    if (levels->Level) levels->Level->Hint(false);
  if (StageView* ui = screens.Get()) ui->SwitchStageUI(false);
  engine::Tasks::Start(*this, CoEnd(win));
}

// Settles a finished level after a pause for its ending, 2 seconds for a win and 1 for a loss. A
// loss is just logged and shown; a win records the level, moves progress on, pays the coins and
// saves, all before the result appears, so leaving early costs the player nothing.
engine::Task StageController::CoEnd(bool win) {
  if (!win) {
    co_await engine::Wait(1);
    if (AnalyticsController* analytics = analyticsController.Get())
      analytics->LogLevelFail(GameState::Current().CurrentLevelIndex, LevelDurationSeconds(),
                              GameState::Current().ReplayCount);
    engine::Tasks::Start(*this, CoResult(false, 0));
    co_return;
  }
  co_await engine::Wait(2);
  const GameState& state = GameState::Current();
  const int level = state.CurrentLevelIndex;
  GameState::Current().LevelAfterReplay = 0;  // the win moves the current level on again
  // Kept in members because CoResult shows the amount and EarnRewardX may raise it later. earningX
  // is the whole sum after the bonus, not the extra part.
  earning = LevelReward();
  earningX = earning * BonusMultiplier;
  int previousBalance = 0;
  if (GameData* data = SavedData()) {
    // Level 1 is in the list from the start, so each of its wins counts as a first one.
    if (state.CurrentLevelType == LevelType::Main && (!Contains(data->Levels, level) || level == 1)) {
      data->Levels.push_back(level);
      ReportLevelAchieved(level);
    }
    // A special level counts as played once won, whichever way the player leaves its result.
    if (state.CurrentLevelType == LevelType::Special &&
        !Contains(data->ListLevelSpecialPlayed, state.CurrentLevelSpecialIndex))
      data->ListLevelSpecialPlayed.push_back(state.CurrentLevelSpecialIndex);
    if (LevelController* levels = levelLoader.Get()) {
      const int next = levels->GetNextLevelInOrder();
      // From here on the current level is the next one, so code that means the level just won has
      // to use playingLevel.
      GameState::Current().CurrentLevelIndex = next;
      data->LevelIndex = next;
    }
    // The reward is the player's from here on, saved with the progress.
    previousBalance = data->Coin;
    data->Coin = GameData::AddCoins(data->Coin, earning);
    SaveData();
    if (LeaderboardController* leaderboard = leaderboardController.Get()) leaderboard->ReportScore();
  }
  engine::Tasks::Start(*this, CoResult(true, previousBalance));
  // Cleared after ReportLevelAchieved has logged the count, so the report still has the number of
  // replays.
  GameState::Current().ReplayCount = 0;
}

void StageController::ReportLevelAchieved(int level) {
  const std::string text = LevelText(level);
  if (AnalyticsController* analytics = analyticsController.Get()) {
    analytics->LogLevelComplete(level, LevelDurationSeconds(), GameState::Current().ReplayCount);
    analytics->LogCustomEvent("checkpoint_" + text, "", "");
  }
  if (AppsflyerController* attribution = attributionController.Get()) {
    attribution->LogCustomEvent("af_level_achieved", "af_level", text);
    // Adds a second event with the number in its name, such as af_level_achieved_10 if level 10 is
    // a milestone, beside the general one sent for each reported level.
    if (FlowCadence::IsMilestone(level))
      attribution->LogCustomEvent("af_level_achieved_" + std::to_string(level), "af_level", text);
  }
}

// Shows the result and lets the camera finish its move before the ads come. previousBalance is the
// coin count before the win was paid, so the view can show the change from old to new; a loss
// passes 0 and does not use it.
engine::Task StageController::CoResult(bool win, int previousBalance) {
  StageView* ui = screens.Get();
  if (win) {
    if (SoundController* sound = soundPlayer.Get()) sound->PlaySingle(sfxWin.Asset, 1, false, 1);
    if (ui) ui->ShowConfetti();
  }
  co_await engine::Wait(0.5f);
  // Fetched again, since the view may have gone during the wait.
  ui = screens.Get();
  if (ui) ui->ShowGameEnd(win);
  if (ui && win) {
    ui->ShowEarning(0, earning);
    if (const GameData* data = SavedData()) ui->ShowCoinsPaid(previousBalance, data->Coin);
  }
  // The camera calls back at a time of its own, so the callback holds a Ref and does nothing once
  // this flow is gone. Without a camera the ads are asked for at once.
  const engine::Ref<StageController> self(this);
  if (CameraController* camera = cameraRig.Get())
    camera->EndCam([self, win] {
      if (self) self->ShowEndAds(win);
    });
  else ShowEndAds(win);
}

void StageController::ShowEndAds(bool win) {
  // The player may have left the result before the camera got there.
  if (!ResultOpen()) return;
  // The screens know where the result's buttons lie; without them the MREC is asked for as it is.
  if (StageView* ui = screens.Get()) ui->ShowResultMrec(win);
  else if (GlobalController* global = globalController.Get()) global->ShowMREC();
}

void StageController::HideResultMrec() {
  if (GlobalController* global = globalController.Get()) global->HideMREC();
}

// The gate for leaving a level. During play it returns true each time; on a result the first
// caller gets true and later ones false, so a double tap on the buttons cannot start two exits.
// Next has to test IsOver itself because of the first case.
bool StageController::LeaveResult() {
  if (!IsOver) return true;
  if (!resultPending) return false;
  resultPending = false;
  return true;
}

// ---- Scene reloads ----

void StageController::NextLevel() {
  HideResultMrec();
  // Both replay numbers go, so the reloaded scene plays CurrentLevelIndex. CurrentStage is left
  // alone: still at InGame, it makes CoStart begin a level instead of opening the home screen.
  GameState::Current().ReplayingLevel = 0;
  GameState::Current().LevelAfterReplay = 0;
  LevelBreak([this] { ReloadScene(); });
  if (showingInter)
    if (GlobalController* global = globalController.Get()) global->ShowInterstitial("NextLevel", false);
}

void StageController::Restart() {
  if (!LeaveResult()) return;
  HideResultMrec();
  GameState& state = GameState::Current();
  // The level just played, also after its win moved the current level on.
  if (state.CurrentLevelType == LevelType::Main && playingLevel >= 1 && state.CurrentLevelIndex != playingLevel) {
    // A win of level 5 has already moved the current level to, say, 6: the 6 is put aside in
    // LevelAfterReplay and 5 becomes current again. After a loss both numbers are equal and this
    // is skipped.
    state.LevelAfterReplay = state.CurrentLevelIndex;
    state.CurrentLevelIndex = playingLevel;
  }
  GameState::Current().ReplayingLevel = mapIndex;
  GameState::Current().ReplayCount += 1;
  LevelBreak([this] { ReloadScene(); });
  if (showingInter)
    if (GlobalController* global = globalController.Get()) global->ShowInterstitial("Restart", false);
}

// Loads the active scene anew, which rebuilds this flow with fresh members. What the next run has
// to know must be in GameState or saved by then.
void StageController::ReloadScene() {
  engine::SceneManager& scenes = engine::World::Current().Scenes();
  scenes.LoadSceneAsync(scenes.ActiveSceneName());
  RequestNativeAd();
}

// ---- After the result ----

void StageController::Next() {
  // The result of a win, once: the coins were paid when it showed.
  if (!IsOver || !LeaveResult()) return;
  GameData* data = SavedData();
  SaveData();
  // A special level was recorded as played at its win; the main levels follow it,
  // also when the rating request comes first.
  const bool wonSpecial = GameState::Current().CurrentLevelType == LevelType::Special;
  if (wonSpecial) GameState::Current().CurrentLevelType = LevelType::Main;
  StageView* ui = screens.Get();
  // The popups may answer after this flow is gone, so their callbacks hold a Ref and test it
  // first.
  const engine::Ref<StageController> self(this);
  const auto nextLevel = [self] {
    if (self) self->NextLevel();
  };

  // At most one extra comes between two levels, tried in this order: the rating request, a special
  // level, a bonus round. Each takes over the call to NextLevel through its callback, hence the
  // early returns; without a view the flow goes straight on.
  const int savedLevel = data ? data->LevelIndex : 0;
  if (FlowCadence::AsksForRating(savedLevel) && !GameState::Current().IsRated) {
    if (ui)
      ui->ShowRateUs(nextLevel, [self] {
        if (self) self->NextLevelAfterRate();
      });
    else NextLevel();
    SaveData();
    return;
  }
  if (!wonSpecial && willShowSpecialPopupIfAny) {
    GameState::Current().CurrentLevelSpecialIndex = GetRandomSpecialLevelID();
    const int special = GameState::Current().CurrentLevelSpecialIndex;
    LevelController* levels = levelLoader.Get();
    // A negative index means no special level is left to offer, and it must not reach the list
    // below.
    if (special >= 0 && levels) {
      if (ui) ui->ShowSpecialLevelOffer(levels->ListLevelSpecials[special], nextLevel);
      else NextLevel();
      if (AnalyticsController* analytics = analyticsController.Get())
        analytics->LogCustomEvent("special_level_show_" + LevelText(special), "level", LevelText(special));
      SaveData();
      return;
    }
    GameState::Current().CurrentLevelType = LevelType::Main;
  }
  // Neither the rate-us popup nor an offer came up (one may be due with none left to offer).
  if (!wonSpecial && OfferBonusRound()) {
    SaveData();
    return;
  }
  NextLevel();
  SaveData();
}

// Returns false with nothing changed when no round is due, and the caller then goes on itself.
// True means the round has been offered and its callback will call NextLevel, so the caller must
// not.
bool StageController::OfferBonusRound() {
  BonusRound* bonus = bonusRound.Get();
  // The level's own number: past the last template the numbers go on while the templates wrap.
  if (!bonus || !FlowCadence::BringsBonusRound(playingLevel)) return false;
  // The round fills the screen: the result's MREC and the banner would cover its picture and buttons.
  if (GlobalController* global = globalController.Get()) {
    global->HideMREC();
    global->HideBanner();
  }
  const engine::Ref<StageController> self(this);
  bonus->Offer([self] {
    if (self) self->NextLevel();
  });
  return true;
}

void StageController::NextLevelAfterRate() { NextLevel(); }

void StageController::WatchAdsEarnX() {
  // Once paid, or once the player has left the result, another video would pay nothing.
  if (bonusPaid || (IsOver && !resultPending)) return;
  // bonusPaid is set when the reward arrives, so a second request made before that passes the test
  // above; EarnRewardX tests it again for this reason.
  ShowRewardedVideoFor(globalController.Get(), *this, "BonusCoin", [this] { EarnRewardX(); });
}

void StageController::EarnRewardX() {
  // The win paid the reward once; the video multiplies it by paying the
  // difference, once per result.
  if (bonusPaid) return;
  bonusPaid = true;
  StageView* ui = screens.Get();
  if (ui) ui->ShowBonusPaid();
  // With a reward of 20 and a multiplier of 5, the win paid 20 and this adds 100 - 20 = 80. A
  // reward of 0 has no difference to pay, so balance and display stay as they are.
  if (GameData* data = SavedData(); data && earningX > earning) {
    const int previousBalance = data->Coin;
    data->Coin = GameData::AddCoins(data->Coin, earningX - earning);
    if (ui) {
      ui->ShowEarning(earning, earningX);
      ui->ShowCoinsPaid(previousBalance, data->Coin);
    }
  }
  earning = earningX;
  if (AnalyticsController* analytics = analyticsController.Get())
    analytics->LogEarnCurrency("cash", earningX, "x5watchads");
  SaveData();
  showingInter = false;
}

void StageController::WatchAdsSkipLevel() {
  if (IsOver && !resultPending) return;  // the player has left this result
  ShowRewardedVideoFor(globalController.Get(), *this, "SkipLevel", [this] { SkipLevel(); });
  // Logged with the request, so the event counts taps on the button and not skips that were
  // granted.
  const std::string text = LevelText(GameState::Current().CurrentLevelIndex);
  if (AnalyticsController* analytics = analyticsController.Get())
    analytics->LogCustomEvent("skip_level_" + text, "level", text);
  ButtonClick();
}

// Runs when the video has earned the skip, either during play or on a result. If the player has
// left the result by then, LeaveResult refuses and nothing is skipped.
void StageController::SkipLevel() {
  if (!LeaveResult()) return;
  showingInter = false;
  GameData* data = SavedData();
  if (AnalyticsController* analytics = analyticsController.Get())
    analytics->LogLevelSkip(data ? data->LevelIndex : 0, LevelDurationSeconds(), GameState::Current().ReplayCount);
  if (data && !Contains(data->Levels, data->LevelIndex)) data->Levels.push_back(data->LevelIndex);
  const int next = GameData::LevelAfter(GameState::Current().CurrentLevelIndex);
  GameState::Current().ReplayCount = 0;
  GameState::Current().CurrentLevelIndex = next;
  // Skipping a replayed early level must not lower the save: with 9 saved and next at 4,
  // LevelIndex stays 9 while the current level becomes 4.
  if (data && data->LevelIndex < next) data->LevelIndex = next;
  SaveData();
  NextLevel();
}

// Decided at level start and kept until Next. By then CoEnd has moved the saved level on, and
// asking again would judge a different number.
void StageController::CheckWillShowSpecialLevelPopup() {
  const GameData* data = SavedData();
  const int savedLevel = data ? data->LevelIndex : 0;
  willShowSpecialPopupIfAny = FlowCadence::OffersSpecialLevel(savedLevel);
  if (willShowSpecialPopupIfAny && GameState::Current().CurrentLevelType == LevelType::Main)
    engine::Log::Info("will show special level popup");
}

// Picks the special level to offer, or -1 for none. The draw first makes sure that an unplayed one
// is left; until FlowCadence says the turns are over, the level whose turn it is then takes the
// place of the drawn one.
int StageController::GetRandomSpecialLevelID() {
  const GameData* data = SavedData();
  const LevelController* levels = levelLoader.Get();
  if (!data || !levels) return -1;
  const std::vector<int>& played = data->ListLevelSpecialPlayed;
  const int specialCount = static_cast<int>(levels->ListLevelSpecials.size());

  // Draw an unplayed one, dropping played ones from this scene's list as they come up.
  engine::Random& random = engine::World::Current().GetRandom();
  while (true) {
    if (listLevelSpecialIndexes.empty()) return -1;
    const int position = random.Range(0, static_cast<int>(listLevelSpecialIndexes.size()));
    levelSpecialIndex = listLevelSpecialIndexes[position];
    if (!Contains(played, levelSpecialIndex)) break;
    // Each round of the loop either stops at an unplayed level or shortens the list, so it ends at
    // the latest when the list is empty.
    listLevelSpecialIndexes.erase(listLevelSpecialIndexes.begin() + position);
  }
  if (FlowCadence::SpecialTurnsOver(data->LevelIndex, specialCount)) return levelSpecialIndex;

  // Before that point, each special level has its turn.
  const int index = FindDivisibleNumber(data->LevelIndex - 1);
  // The turn can point past the list, as index 4 does with four templates, or at a level already
  // played. No offer is made then, even though the draw found another unplayed one.
  if (index >= specialCount || Contains(played, index)) return -1;
  levelSpecialIndex = index;
  return index;
}

int StageController::FindDivisibleNumber(int dividend) { return FlowCadence::SpecialLevelInTurn(dividend); }

// Without a LevelController the count is 0, which makes TakeLaunchLevel refuse any special level.
int StageController::SpecialLevelLimit() const {
  const LevelController* levels = levelLoader.Get();
  return levels ? static_cast<int>(levels->ListLevelSpecials.size()) : 0;
}

int StageController::LevelDurationSeconds() const {
  // The cast drops the fraction, so 12.9 seconds count as 12. CoEnd asks after its pause, so that
  // second or two is part of the reported time.
  return static_cast<int>(engine::Time::RealTimeSinceStart() - playTimeInSeconds);
}

// ---- Helpers ----

void StageController::LevelBreak(std::function<void()> action) {
  StageView* ui = screens.Get();
  if (!ui) {
    action();  // no interface to fade: act at once
    return;
  }
  // The view runs the action when its break gets there. This test of self is what allows callers
  // to capture a bare this in the actions they pass.
  const engine::Ref<StageController> self(this);
  ui->ShowLevelBreak(
      [self, action = std::move(action)] {
        if (self) action();
      },
      LevelBreakDuration, 0, false);
}

void StageController::ButtonClick() {
  if (SoundManager* sound = soundManager.Get()) sound->ButtonClick();
}

void StageController::RequestNativeAd() {
  if (NativeAds* ads = nativeAds.Get()) ads->RequestNativeAd();
}

}  // namespace game
