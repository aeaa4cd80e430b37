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
#include "game/core/CameraController.h"
#include "game/core/DataController.h"
#include "game/core/GlobalController.h"
#include "game/services/AnalyticsController.h"
#include "game/services/AppsflyerController.h"
#include "game/services/LevelText.h"
#include "game/stage/LevelController.h"
#include "game/stage/LevelServices.h"
#include "game/ui/GameUIController.h"

namespace game {

namespace {

bool Contains(const std::vector<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

GameData* SavedData() {
  DataController* data = DataController::Instance();
  return data ? &data->Data : nullptr;
}

void SaveData() {
  if (DataController* data = DataController::Instance()) data->SaveData();
}

}  // namespace

void StageController::Fields(engine::FieldVisitor& v) {
  Component::Fields(v);
  v.Field("noHomeScreen", noHomeScreen);
  v.Field("useSavedLevel", useSavedLevel);
  v.Field("sfxWin", sfxWin);
  v.Field("LevelLimit", LevelLimit);
  v.Field("SpecialLevelLimit", SpecialLevelLimit);
  v.Field("BonusEarning", BonusEarning);
}

// ---- Scene start ----

void StageController::Awake() {
  if (LevelController* levels = LevelController::Instance())
    for (size_t i = 0; i < levels->ListLevelSpecials.size(); ++i) listLevelSpecialIndexes.push_back(static_cast<int>(i));

  engine::SceneManager& scenes = engine::World::Current().Scenes();
  if (GlobalController::StartSceneName == scenes.ActiveSceneName()) {
    // The process began in the game scene: the start-up scene comes first.
    scenes.LoadScene("Splash");
    return;
  }
  instance = this;
}

void StageController::Start() {
  if (instance.Get() != this) return;
  showingInter = true;
  engine::Tasks::Start(*this, CoStart());
}

engine::Task StageController::CoStart() {
  engine::StoredSettings* settings = engine::StoredSettings::Find();
  const bool entered = settings && settings->GetInt(PlayerEnteredKey, 0) == 1;
  co_await engine::NextFrame();
  IsOver = false;
  GameUIController* ui = GameUIController::Instance();
  if (TakeLaunchLevel()) {
    StartLevel();
  } else if (noHomeScreen) {
    GlobalController::CurrentStage = StageScreen::InGame;
    if (ui) ui->SwitchStageUI(true);
    StartLevel();
  } else if (!entered) {
    // The very first game goes straight into the saved level.
    IsStart = true;
    if (settings) {
      settings->SetInt(PlayerEnteredKey, 1);
      settings->Flush();
    }
    GlobalController::CurrentStage = StageScreen::InGame;
    StartLevel();
  } else if (GlobalController::CurrentStage == StageScreen::InGame) {
    // Reloaded to play: next level, skip, restart or an accepted offer.
    StartLevel();
  } else {
    GlobalController::CurrentStage = StageScreen::Home;
    if (ui) ui->SwitchStageUI(true);
  }
  co_await engine::NextFrame();
  if (GlobalController* global = GlobalController::Instance()) {
    global->ShowBanner();
    global->HideMREC();
  }
}

bool StageController::TakeLaunchLevel() {
  if (!GlobalController::StartLevelAtLaunch) return false;
  const LevelChoice choice = *GlobalController::StartLevelAtLaunch;
  GlobalController::StartLevelAtLaunch.reset();
  const bool special = choice.Type == LevelType::Special;
  const LevelController* levels = LevelController::Instance();
  const int specials = levels ? static_cast<int>(levels->ListLevelSpecials.size()) : 0;
  const bool known = special ? choice.Number >= 0 && choice.Number < specials
                             : choice.Number >= 1 && (LevelLimit == 0 || choice.Number <= LevelLimit);
  if (!known) {
    engine::Log::Error(std::string("start level ") + (special ? "special:" : "main:") + std::to_string(choice.Number) +
                       ": no such level (main levels 1 to " + std::to_string(LevelLimit) + ", special levels 0 to " +
                       std::to_string(specials - 1) + "); the game starts as usual");
    return false;
  }
  IsStart = true;
  GlobalController::ReplayingLevel = 0;
  GlobalController::CurrentStage = StageScreen::InGame;
  GlobalController::CurrentLevelType = choice.Type;
  if (special)
    GlobalController::CurrentLevelSpecialIndex = choice.Number;
  else
    GlobalController::CurrentLevelIndex = choice.Number;
  return true;
}

// ---- Level start ----

void StageController::StartLevel() {
  if (useSavedLevel) {
    if (!DataController::Instance())
      GlobalController::CurrentLevelIndex = 1;
    else if (GlobalController::ReplayingLevel >= 1)
      GlobalController::CurrentLevelIndex = GlobalController::ReplayingLevel;
  }
  if (LevelController* levels = LevelController::Instance())
    mapIndex = levels->LoadLevel(GlobalController::CurrentLevelIndex, LevelLimit, false);
  CheckWillShowSpecialLevelPopup();
  if (willShowSpecialPopupIfAny)
    if (NativeAdRequests* ads = FindService<NativeAdRequests>()) ads->RequestNativeAdForSpecialLevelPopup();
  engine::Tasks::Start(*this, CoStartLevel());
}

engine::Task StageController::CoStartLevel() {
  LevelController* levels = LevelController::Instance();
  if (!levels) co_return;
  levels->SetUpLevel();
  if (!levels->Level) co_return;  // no template: the level does not start
  levels->Level->SetUp();
  if (GameUIController* ui = GameUIController::Instance()) {
    ui->UpdateLevelProgress(0);
    ui->ShowInGameUI(GlobalController::CurrentLevelIndex);
  }
  const engine::Ref<SingleLevelController> level = levels->Level;
  co_await engine::NextFrame();
  if (level) level->StartLevel();
  playTimeInSeconds = static_cast<float>(engine::Time::RealTimeSinceStart());
}

void StageController::StartGame() {
  IsStart = true;
  GlobalController::CurrentStage = StageScreen::InGame;
  GlobalController::CurrentLevelType = LevelType::Main;
  LevelBreak([this] { StartLevel(); });
  ButtonClick();
  RequestNativeAd();
}

void StageController::ForceStartLevel(int level) {
  IsStart = true;
  if (GameUIController* ui = GameUIController::Instance()) ui->HideLevelSelector();
  GlobalController::ReplayingLevel = 0;
  GlobalController::CurrentStage = StageScreen::InGame;
  GlobalController::CurrentLevelType = LevelType::Main;
  GlobalController::CurrentLevelIndex = level;
  RequestNativeAd();
  LevelBreak([this] {
    if (LevelController* levels = LevelController::Instance())
      mapIndex = levels->LoadLevel(GlobalController::CurrentLevelIndex, LevelLimit, false);
    engine::Tasks::Start(*this, CoStartLevel());
  });
}

void StageController::ForceStartLevelSpecial(int level) {
  IsStart = true;
  if (GameUIController* ui = GameUIController::Instance()) ui->HideLevelSpecialSelector();
  GlobalController::ReplayingLevel = 0;
  GlobalController::CurrentStage = StageScreen::InGame;
  GlobalController::CurrentLevelType = LevelType::Special;
  GlobalController::CurrentLevelSpecialIndex = level - 1;
  RequestNativeAd();
  LevelBreak([this] {
    if (LevelController* levels = LevelController::Instance())
      mapIndex = levels->LoadLevel(GlobalController::CurrentLevelSpecialIndex, SpecialLevelLimit, false);
    engine::Tasks::Start(*this, CoStartLevel());
  });
}

// ---- Leaving a level ----

void StageController::GetBackToLevelSelector() {
  IsStart = false;
  IsOver = false;
  GlobalController::CurrentStage = StageScreen::LevelSelector;
  LeaveLevel([] {
    if (GameUIController* ui = GameUIController::Instance()) ui->ShowLevelSelector();
  });
  ButtonClick();
}

void StageController::ShowLevelSpecialSelector() {
  IsStart = false;
  IsOver = false;
  GlobalController::CurrentStage = StageScreen::LevelSelector;
  LeaveLevel([] {
    if (GameUIController* ui = GameUIController::Instance()) ui->ShowSpecialLevelSelector();
  });
  ButtonClick();
}

void StageController::GetBackHome() {
  IsOver = false;
  const StageScreen previous = GlobalController::CurrentStage;
  GlobalController::CurrentStage = StageScreen::Home;
  if (previous == StageScreen::LevelSelector) {
    if (GameUIController* ui = GameUIController::Instance()) {
      ui->HideLevelSelector();
      ui->SwitchStageUI(true);
    }
  } else {
    LeaveLevel([] {});
  }
  ButtonClick();
  if (showingInter)
    if (GlobalController* global = GlobalController::Instance()) global->ShowInterstitial("GetBackHome", false);
}

void StageController::LeaveLevel(std::function<void()> show) {
  LevelBreak([show = std::move(show)] {
    GameUIController* ui = GameUIController::Instance();
    if (ui) ui->ClearResultScreen();
    LevelController* levels = LevelController::Instance();
    if (levels && levels->Level) engine::Destroy(levels->Level->GetSceneObject());
    if (ui) ui->SwitchStageUI(true);
    show();
  });
}

// ---- Level end ----

void StageController::End(bool win) {
  if (IsOver) return;
  IsOver = true;
  if (GameUIController* ui = GameUIController::Instance()) ui->SwitchStageUI(false);
  engine::Tasks::Start(*this, CoEnd(win));
}

engine::Task StageController::CoEnd(bool win) {
  if (!win) {
    co_await engine::Wait(1);
    if (AnalyticsController* analytics = AnalyticsController::Instance())
      analytics->LogLevelFail(GlobalController::CurrentLevelIndex, LevelDurationSeconds(), GlobalController::ReplayCount);
    engine::Tasks::Start(*this, CoResult(false));
    co_return;
  }
  co_await engine::Wait(2);
  const int level = GlobalController::CurrentLevelIndex;
  if (GameData* data = SavedData()) {
    // Level 1 is in the list from the start, so each of its wins counts as a first one.
    if (GlobalController::CurrentLevelType == LevelType::Main && (!Contains(data->Levels, level) || level == 1)) {
      data->Levels.push_back(level);
      ReportLevelAchieved(level);
    }
    if (LevelController* levels = LevelController::Instance()) {
      const int next = levels->GetNextLevelInOrder();
      GlobalController::CurrentLevelIndex = next;
      data->LevelIndex = next;
    }
    SaveData();
  }
  engine::Tasks::Start(*this, CoResult(true));
  GlobalController::ReplayCount = 0;
}

void StageController::ReportLevelAchieved(int level) {
  const std::string text = LevelText(level);
  if (AnalyticsController* analytics = AnalyticsController::Instance()) {
    analytics->LogLevelComplete(level, LevelDurationSeconds(), GlobalController::ReplayCount);
    analytics->LogCustomEvent("checkpoint_" + text, "", "");
  }
  if (AppsflyerController* attribution = AppsflyerController::Instance()) {
    attribution->LogCustomEvent("af_level_achieved", "af_level", text);
    if (level % 10 == 0) attribution->LogCustomEvent("af_level_achieved_" + std::to_string(level), "af_level", text);
  }
}

engine::Task StageController::CoResult(bool win) {
  GameUIController* ui = GameUIController::Instance();
  if (win) {
    if (SoundController* sound = SoundController::Instance()) sound->PlaySingle(sfxWin.Asset, 1, false, 1);
    if (ui) ui->ShowConfetti();
  }
  co_await engine::Wait(0.5f);
  ui = GameUIController::Instance();
  if (ui) ui->ShowGameEnd(win);
  const engine::Ref<StageController> self(this);
  if (CameraController* camera = CameraController::Instance())
    camera->EndCam([self] {
      if (self) self->ShowEndAds();
    });
  else
    ShowEndAds();
}

void StageController::ShowEndAds() {
  if (GlobalController* global = GlobalController::Instance()) global->ShowMREC();
}

// ---- Scene reloads ----

void StageController::NextLevel() {
  GlobalController::ReplayingLevel = 0;
  LevelBreak([this] { ReloadScene(); });
  if (showingInter)
    if (GlobalController* global = GlobalController::Instance()) global->ShowInterstitial("NextLevel", false);
}

void StageController::Restart() {
  GlobalController::ReplayingLevel = mapIndex;
  GlobalController::ReplayCount += 1;
  LevelBreak([this] { ReloadScene(); });
  if (showingInter)
    if (GlobalController* global = GlobalController::Instance()) global->ShowInterstitial("Restart", false);
}

void StageController::ReloadScene() {
  engine::SceneManager& scenes = engine::World::Current().Scenes();
  scenes.LoadSceneAsync(scenes.ActiveSceneName());
  RequestNativeAd();
}

// ---- After the result ----

void StageController::Next() {
  GameData* data = SavedData();
  if (data) data->Coin += earning;
  SaveData();
  GameUIController* ui = GameUIController::Instance();
  const engine::Ref<StageController> self(this);
  const auto nextLevel = [self] {
    if (self) self->NextLevel();
  };

  const int savedLevel = data ? data->LevelIndex : 0;
  if (savedLevel % 4 == 0 && !GlobalController::IsRated) {
    if (ui)
      ui->ShowRateUs(nextLevel, [self] {
        if (self) self->NextLevelAfterRate();
      });
    else
      NextLevel();
    SaveData();
    return;
  }
  if (willShowSpecialPopupIfAny && GlobalController::CurrentLevelType == LevelType::Main) {
    GlobalController::CurrentLevelSpecialIndex = GetRandomSpecialLevelID();
    const int special = GlobalController::CurrentLevelSpecialIndex;
    LevelController* levels = LevelController::Instance();
    if (special >= 0 && levels) {
      if (ui)
        ui->ShowSpecialLevelOffer(levels->ListLevelSpecials[special], nextLevel);
      else
        NextLevel();
      if (AnalyticsController* analytics = AnalyticsController::Instance())
        analytics->LogCustomEvent("special_level_show_" + LevelText(special), "level", LevelText(special));
      SaveData();
      return;
    }
    GlobalController::CurrentLevelType = LevelType::Main;
  } else if (GlobalController::CurrentLevelType == LevelType::Special) {
    if (data) data->ListLevelSpecialPlayed.push_back(GlobalController::CurrentLevelSpecialIndex);
    GlobalController::CurrentLevelType = LevelType::Main;
  }
  NextLevel();
  SaveData();
}

void StageController::NextLevelAfterRate() { NextLevel(); }

void StageController::WatchAdsEarnX() {
  const engine::Ref<StageController> self(this);
  if (GlobalController* global = GlobalController::Instance())
    global->ShowRewardedVideo(
        [self] {
          if (self) self->EarnRewardX();
        },
        "BonusCoin");
}

void StageController::EarnRewardX() {
  if (AnalyticsController* analytics = AnalyticsController::Instance())
    analytics->LogEarnCurrency("cash", earningX, "x5watchads");
  SaveData();
  showingInter = false;
}

void StageController::WatchAdsSkipLevel() {
  const engine::Ref<StageController> self(this);
  if (GlobalController* global = GlobalController::Instance())
    global->ShowRewardedVideo(
        [self] {
          if (self) self->SkipLevel();
        },
        "SkipLevel");
  const std::string text = LevelText(GlobalController::CurrentLevelIndex);
  if (AnalyticsController* analytics = AnalyticsController::Instance())
    analytics->LogCustomEvent("skip_level_" + text, "level", text);
  ButtonClick();
}

void StageController::SkipLevel() {
  showingInter = false;
  GameData* data = SavedData();
  if (AnalyticsController* analytics = AnalyticsController::Instance())
    analytics->LogLevelSkip(data ? data->LevelIndex : 0, LevelDurationSeconds(), GlobalController::ReplayCount);
  if (data && !Contains(data->Levels, data->LevelIndex)) data->Levels.push_back(data->LevelIndex);
  const int next = GlobalController::CurrentLevelIndex + 1;
  GlobalController::ReplayCount = 0;
  GlobalController::CurrentLevelIndex = next;
  if (data && data->LevelIndex < next) data->LevelIndex = next;
  SaveData();
  NextLevel();
}

void StageController::CheckWillShowSpecialLevelPopup() {
  const GameData* data = SavedData();
  const int savedLevel = data ? data->LevelIndex : 0;
  willShowSpecialPopupIfAny = savedLevel >= 4 && savedLevel % 3 == 0;
  if (willShowSpecialPopupIfAny && GlobalController::CurrentLevelType == LevelType::Main)
    engine::Log::Info("will show special level popup");
}

int StageController::GetRandomSpecialLevelID() {
  const GameData* data = SavedData();
  const LevelController* levels = LevelController::Instance();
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
    listLevelSpecialIndexes.erase(listLevelSpecialIndexes.begin() + position);
  }
  if (data->LevelIndex >= 3 * specialCount) return levelSpecialIndex;

  // Before that point, special level n follows main level 3 * (n + 1).
  const int index = FindDivisibleNumber(data->LevelIndex - 1);
  if (index >= specialCount || Contains(played, index)) return -1;
  levelSpecialIndex = index;
  return index;
}

int StageController::FindDivisibleNumber(int dividend) { return dividend % 3 != 0 ? -1 : dividend / 3 - 1; }

int StageController::LevelDurationSeconds() const {
  return static_cast<int>(engine::Time::RealTimeSinceStart() - playTimeInSeconds);
}

// ---- Helpers ----

void StageController::LevelBreak(std::function<void()> action) {
  GameUIController* ui = GameUIController::Instance();
  if (!ui) {
    action();  // no interface to fade: act at once
    return;
  }
  const engine::Ref<StageController> self(this);
  ui->ShowLevelBreak(
      [self, action = std::move(action)] {
        if (self) action();
      },
      LevelBreakDuration, 0, false);
}

void StageController::ButtonClick() {
  if (SoundManager* sound = SoundManager::Instance()) sound->ButtonClick();
}

void StageController::RequestNativeAd() {
  if (NativeAdRequests* ads = FindService<NativeAdRequests>()) ads->RequestNativeAd();
}

}  // namespace game
