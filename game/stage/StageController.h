#pragma once
// The game scene's conductor: decides at scene start between the home screen
// and playing, starts levels through the level loader, ends them when the
// erase-puzzle rules report a win or a loss, plays the end sequence up to the
// result screen, and moves between home, the level selectors and the levels.
// Moving to another level or restarting reloads the whole game scene; what
// must survive lives in the run-time state (GameState) and in GameData.
//
// After the result: a win's coins are paid, and a special level recorded as
// played, when the win is recorded, so every way off the result keeps them;
// "next" then asks for a rating, offers a special level or moves on; bonus
// coins and skips are paid by rewarded video. Each result takes one choice
// of the player: the first one that leaves it.
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "game/core/Collaborator.h"
#include "game/core/LevelType.h"
#include "game/core/Singleton.h"
#include "game/core/StageLinks.h"

namespace game {

class AnalyticsController;
class AppsflyerController;
class BonusRound;
class CameraController;
class DataController;
class GlobalController;
class LeaderboardController;
class LevelController;
class NativeAds;
class SoundController;
class SoundManager;
class StageView;
struct GameData;

class StageController : public Singleton<StageController>, public StageFlow {
  RUBOUT_COMPONENT(StageController)

 public:
  static constexpr const char* PlayerEnteredKey = "PlayerEntered";
  // Length of the cover fade of every level break.
  static constexpr float LevelBreakDuration = 0.2f;

  // The scene's stage flow; null while the scene is being left for the start-up scene.

  // The current level has ended (win or loss).
  bool IsOver = false;
  // Real time since start-up, in seconds, when the current level started.
  float playTimeInSeconds = 0;
  // Authored: start every game scene in a level, never on the home screen.
  bool noHomeScreen = false;
  // Authored: a restart's kept level number chooses the level at scene start.
  bool useSavedLevel = false;
  // Authored: played when the result of a win comes up.
  engine::AssetRef<engine::AudioClip> sfxWin;
  // Authored: number of main level templates; main level numbers wrap at it.
  int LevelLimit = 0;
  // The level number returned by the last LoadLevel; a restart keeps it.
  int mapIndex = 0;
  // The main level number of the level being played; Replay plays it again.
  int playingLevel = 0;
  // Coins of the level reward (paid at the win) and of the bonus video, which
  // pays the difference.
  int earning = 0;
  int earningX = 0;
  // The bonus video multiplies the level's reward by this ("x5 COINS").
  static constexpr int BonusMultiplier = 5;
  // The ended level's result waits for the player's choice.
  bool resultPending = false;
  // The bonus video of this result has paid.
  bool bonusPaid = false;
  // Interstitials may be shown on this scene's next transition; cleared by a
  // rewarded bonus-coin, skip or special-level video.
  bool showingInter = false;
  // Authored; read by no operation.
  int BonusEarning = 0;
  // A special-level offer is due after this level.
  bool willShowSpecialPopupIfAny = false;
  // The special-level index drawn last.
  int levelSpecialIndex = 0;
  // Special-level indexes still eligible for the offer in this scene.
  std::vector<int> listLevelSpecialIndexes;

  void Fields(engine::FieldVisitor& v) override;

  // ---- Level lifecycle and navigation ----
  // Ends the current level once: the HUD fades at once, the result follows.
  void End(bool win) override;
  bool IsLevelOver() const override { return IsOver; }
  // Plays from the home screen.
  void StartGame();
  // Plays main level `level` picked in the main selector.
  void ForceStartLevel(int level);
  // Plays special level number `level` (1-based) picked in the special selector.
  void ForceStartLevelSpecial(int level);
  // Reloads the game scene for the level in GameState::CurrentLevelIndex.
  void NextLevel();
  void Restart();
  void GetBackHome();
  void GetBackToLevelSelector();
  void ShowLevelSpecialSelector();
  // Loads the current level and runs the level-start sequence.
  void StartLevel();
  // Loads the active scene again in the background.
  void ReloadScene();
  void ShowEndAds(bool win);

  // ---- After the result ----
  // The level has ended and the player has not left its result yet.
  bool ResultOpen() const { return IsOver && resultPending; }
  void Next();
  void NextLevelAfterRate();
  void WatchAdsEarnX();
  void EarnRewardX();
  void WatchAdsSkipLevel();
  void SkipLevel();
  void CheckWillShowSpecialLevelPopup();
  // After a main level won that brings one (FlowCadence): the bonus round, then the next level.
  // False when no round is due (or the scene has none).
  bool OfferBonusRound();
  // Draws the special level to offer; -1 when none is eligible.
  int GetRandomSpecialLevelID();
  // The special level whose turn it is after winning main level `dividend` (FlowCadence); -1 when none.
  static int FindDivisibleNumber(int dividend);
  // The coins a win of the level being played pays: its authored reward.
  int LevelReward() const;

  // The number of special levels in the loader's list: the wrap limit for special
  // levels picked in their selector, and that selector's length.
  int SpecialLevelLimit() const;

  // Whole seconds of real time since the current level started.
  int LevelDurationSeconds() const;

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Task CoStart();
  // The level the launcher named, once per process: set up to be played, or
  // false (after an error naming it) when there is none or no such level.
  bool TakeLaunchLevel();
  engine::Task CoStartLevel();
  // A level whose template cannot be loaded is passed over as the Skip button
  // would, so the player goes on instead of facing an empty screen; a special
  // level gives way to the main level. False when no level loads at all.
  bool PassOverBrokenLevel();
  engine::Task CoEnd(bool win);
  // `previousBalance`: the coin balance before the win paid its reward.
  engine::Task CoResult(bool win, int previousBalance);
  // The player leaves the ended level's result (next, replay, home, a selector,
  // a skip): true for the first of these, false for any later one. While the
  // level is being played nothing is claimed and it is always true.
  bool LeaveResult();
  // The result's MREC goes with it, whichever way the player leaves.
  void HideResultMrec();
  // The first completion of a main level: its analytics and attribution events.
  void ReportLevelAchieved(int level);
  // Fades the cover in, then runs `action`.
  void LevelBreak(std::function<void()> action);
  // Behind a level break: clear the result, destroy the live level, then `show`.
  void LeaveLevel(std::function<void()> show);
  // Starts a main level by its number or a special level by its index, from a selector.
  void ForceStart(LevelType type, int index);
  // Leaves the level (or the home screen) for a selector that `show` brings in.
  void OpenSelector(void (*show)(StageView&));
  void ButtonClick();
  void RequestNativeAd();
  // The saved progress; null without the save data.
  GameData* SavedData() const;
  void SaveData() const;

  Collaborator<DataController> saveData{*this, "progress is neither read nor saved", Need::Required};
  Collaborator<LevelController> levelLoader{*this, "no level is loaded", Need::Required};
  Collaborator<StageView> screens{*this, "no screen, HUD or result is shown", Need::Required};
  Collaborator<GlobalController> globalController{*this, "no ad is asked for", Need::Required};
  Collaborator<SoundController> soundPlayer{*this, "its sounds are skipped"};
  Collaborator<SoundManager> soundManager{*this, "its button clicks are silent"};
  Collaborator<CameraController> cameraRig{*this, "the camera stays at the level's end"};
  Collaborator<AnalyticsController> analyticsController{*this, "its level events are not sent to analytics"};
  Collaborator<AppsflyerController> attributionController{*this, "its level events are not sent to attribution"};
  Collaborator<LeaderboardController> leaderboardController{*this, "no score is reported"};
  Collaborator<NativeAds> nativeAds{*this, "no native ad is asked for"};
  Collaborator<BonusRound> bonusRound{*this, "no bonus round is offered"};

  // The game scene came first: the start-up scene is loading, this flow never starts.
  bool handedToStartUp = false;
};

}  // namespace game
