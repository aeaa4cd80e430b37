/*
 * Offers the special level and leads both answers to one closing path. Show fills and opens the
 * popup and starts a task that brings in the skip button later. A watched video ends in
 * PlaySpecialLevel, which switches the level type, while Skip leaves the type alone; both then go
 * through FadeOutAndClose, which runs OnClose last.
 */
#include "game/ui/UISpecialLevelOffer.h"

#include "engine/tasks/TaskScheduler.h"
#include "game/core/AdNetworks.h"
#include "game/core/GameState.h"
#include "game/core/GlobalController.h"
#include "game/core/RewardedVideo.h"
#include "game/services/AnalyticsController.h"
#include "game/services/LevelText.h"
#include "game/stage/LevelAsset.h"
#include "game/stage/StageController.h"
#include "game/ui/CanvasGroups.h"
#include "game/ui/GameUIController.h"
#include "game/ui/PanelPop.h"

namespace game {

namespace {

// Puts the special level's text at the end of the event name and sends it again as the "level"
// parameter; with no analytics nothing is sent.
void LogSpecialEvent(AnalyticsController* analytics, const std::string& prefix) {
  const std::string level = LevelText(GameState::Current().CurrentLevelSpecialIndex);
  if (analytics) analytics->LogCustomEvent(prefix + level, "level", level);
}

}  // namespace

void UISpecialLevelOffer::Fields(engine::FieldVisitor& v) {
  v.Field("content", content);
  v.Field("canvas", canvas);
  v.Field("levelAvatar", levelAvatar);
  v.Field("btnSkip", btnSkip);
  v.Field("nao", nao);
}

void UISpecialLevelOffer::Start() {
  globalController.Resolve();
  gameUI.Resolve();
  nativeAds.Resolve();
  stageFlow.Resolve();
  analyticsController.Resolve();
}

void UISpecialLevelOffer::Show(const LevelAsset& level) {
  if (GlobalController* global = globalController.Get()) global->ShowBanner();
  if (levelAvatar) levelAvatar->Sprite = level.Avatar;
  // The last closing left the object inactive, so it is switched on before the popup animates and
  // its task starts.
  GetSceneObject().SetActive(true);
  if (GameUIController* ui = gameUI.Get()) ui->NoteOpened(*this);
  ResultPopup.In(canvas.Get(), content.Get());
  if (NativeAds* ads = nativeAds.Get(); ads && nao) ads->ParseNativeAdToSpecialLevelPopup(*nao);
  engine::Tasks::Start(*this, CoShowSkip());
}

// Waits as a task, so Show returns at once and the popup is usable during the delay.
engine::Task UISpecialLevelOffer::CoShowSkip() {
  co_await engine::Wait(SkipDelay);
  if (btnSkip) btnSkip->SetActive(true);
}

// The play event marks the request and is logged whether or not the video earns its reward; the
// rewarded event comes from PlaySpecialLevel alone.
void UISpecialLevelOffer::WatchAdsPlay() {
  ShowRewardedVideoFor(globalController.Get(), *this, "Special", [this] { PlaySpecialLevel(); });
  LogSpecialEvent(analyticsController.Get(), "special_level_play_");
}

void UISpecialLevelOffer::PlaySpecialLevel() {
  if (StageController* stage = stageFlow.Get()) stage->showingInter = false;
  LogSpecialEvent(analyticsController.Get(), "special_level_rewarded_");
  // Set before the popup closes, so OnClose already finds the special type.
  GameState::Current().CurrentLevelType = LevelType::Special;
  FadeOutAndClose();
}

void UISpecialLevelOffer::Skip() {
  // Touches go off first, so a second tap during the fade cannot skip again or start a video.
  if (canvas) SetTouches(*canvas, false);
  FadeOutAndClose();
}

void UISpecialLevelOffer::FadeOutAndClose() {
  // The screens are told as the fade begins, while OnClose waits until it has ended.
  if (GameUIController* ui = gameUI.Get()) ui->NoteClosed(*this);
  engine::Ref<UISpecialLevelOffer> self = this;
  auto close = [self] {
    if (!self) return;
    self->GetSceneObject().SetActive(false);
    if (self->OnClose) self->OnClose();
  };
  ResultPopup.Out(canvas.Get(), content.Get(), GetSceneObject(), close);
}

}  // namespace game
