#pragma once
// The game's run-time state: everything that outlives a scene reload but not
// the running game. One GameState belongs to each world (a world system), so
// it is made with its start values when the game starts, in one place (the
// member initialisers below), and every test's new world gets a fresh one.
//
//   GameState& state = GameState::Current();
//   if (state.IsSoundOn) ...
//   state.CurrentLevelIndex = 3;
//
// It also keeps the registrations of the single-instance components
// (Singleton.h), so those are per world too.
#include <optional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FrameSystem.h"
#include "engine/core/Ref.h"
#include "game/core/LevelType.h"
#include "game/core/ReachedTargetEvent.h"
#include "game/core/StageScreen.h"

namespace engine {
class World;
}

namespace game {

class GameState : public engine::FrameSystem {
 public:
  // The state of `world`, made with its start values on first use.
  static GameState& Of(engine::World& world);
  // The state of the current world.
  static GameState& Current();

  // Settings flags, restored from the stored settings by DataController.
  bool IsTutDone = false;
  bool IsHapticOn = true;
  bool IsSoundOn = true;
  // The one music setting: the HUD's music button and the settings popup's
  // music switch both show and set it.
  bool IsMusicOn = true;
  // The application was already opened earlier on the same calendar day.
  bool IsDailyShown = false;
  // Daily-login day counter, 0 to 6; -1 before the first counted day.
  int LoginDay = -1;
  bool IsRated = false;

  // Number (1-based) of the main level being played or about to be played.
  int CurrentLevelIndex = 0;
  // Index (0-based) into the special-level list.
  int CurrentLevelSpecialIndex = 0;
  LevelType CurrentLevelType = LevelType::Main;
  StageScreen CurrentStage = StageScreen::None;
  // "Game" unless the start-up scene ran: the game scene compares it with its own name.
  std::string StartSceneName = "Game";
  // Level number kept across a restart's scene reload; 0 for none.
  int ReplayingLevel = 0;
  // Restarts of the current level since it was last finished or skipped.
  int ReplayCount = 0;
  // The main level Home -> Play goes back to after Replay of a level already
  // won (the level its win moved on to); 0 for none.
  int LevelAfterReplay = 0;

  // The bonus-round pictures still to come this bag (positions in the round's
  // list), drawn from the back; refilled in a new shuffled order once empty, so a
  // player sees every picture before any comes again.
  std::vector<int> BonusPicturesLeft;
  // The position of the picture the last bonus round showed; -1 before the first.
  int BonusPictureShown = -1;

  // Set by the launcher (--for-testing): every GlobalController starts in test mode.
  bool ForTestingAtLaunch = false;
  // Set by the launcher (--start-level): the first game scene plays this level
  // at once instead of the home screen; taken by that scene.
  std::optional<LevelChoice> StartLevelAtLaunch;

  // The player has started a level in this run and has not left for a selector
  // since; the level music and the erase sound play only while it is true.
  bool IsStart = false;
  // HUD controls now under the pointer: a release over one of them is not judged.
  int OverButtonsCount = 0;

  // Raised when a level's win mover (Movement) or loss mover (MovementLose) arrives.
  ReachedTargetEvent MovementReachedTarget;
  ReachedTargetEvent MovementLoseReachedTarget;

  // Registered single instances, one per component type, in registration order.
  struct Registration {
    std::type_index Type;
    engine::Ref<engine::Component> Instance;
  };
  std::vector<Registration> Singletons;
};

}  // namespace game
