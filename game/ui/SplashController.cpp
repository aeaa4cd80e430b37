/*
 * Counts the launch in the stored settings, starts loading the game scene in the background and
 * decides whether its activation has to wait for an ad. Start sets up the load, the bar and the
 * showAOA flag; Update then asks for the ad frame by frame until a request is accepted. A scene
 * held back is released either by the ad's close callback or by Update, once the bar has filled
 * and no ad is on screen.
 */
#include "game/ui/SplashController.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/StoredSettings.h"
#include "engine/tasks/TaskScheduler.h"
#include "game/core/AdNetworks.h"
#include "game/core/GameState.h"
#include "game/core/GlobalController.h"
#include "game/core/Singleton.h"

namespace game {
void SplashController::Start() {
  engine::World& world = engine::World::Current();
  engine::StoredSettings* settings = engine::StoredSettings::Find();
  const int opened = settings ? settings->GetInt(AppOpenCountKey, 0) : 0;
  // A stored 4 gives 5, a negative count is taken as 0 and gives 1, and the largest int stays as
  // it is.
  appOpen = opened < std::numeric_limits<int>::max() ? std::max(opened, 0) + 1 : opened;  // a stored count never wraps
  if (settings) {
    settings->SetInt(AppOpenCountKey, appOpen);
    settings->Flush();  // the launch counts even when the process is killed soon after
  }

  loadSceneAsync = world.Scenes().LoadSceneAsync(sceneToLoad);
  // appOpen is at least 1 by now, so the presence of the second network decides.
  showAOA = appOpen > 0 && appOpenAds.Get() != nullptr;
  // Without an app-open ad to wait for, the game scene appears once loaded.
  loadSceneAsync->AllowSceneActivation = !showAOA;
  GameState::Current().StartSceneName = "Splash";

  engine::Ref<SplashController> self(this);
  auto done = [self] {
    if (self) self->OnLoadingDone();
  };
  if (UIProgress* bar = loadingBar.Get()) {
    bar->SetProgress(1, 0, loadTime, done);
  } else {
    engine::Log::Warning("SplashController: no loading bar; loading counts as done after loadTime");
    // Runs the same callback as the bar would; without it isDoneLoading would stay false and
    // Update could not release the scene.
    engine::Tasks::Invoke(*this, loadTime, done);
  }

  GlobalController::MatchCanvases(canvasScalers);
}

void SplashController::Update() {
  AppOpenAdNetwork* second = appOpenAds.Get();
  if (loadSceneAsync && !loadSceneAsync->IsDone() && isDoneLoading && second && !second->IsShowingAOAAd()) {
    loadSceneAsync->AllowSceneActivation = true;
    return;
  }
  if (second && showAOA) {
    GlobalController* global = globalController.Get();
    engine::Ref<SplashController> self(this);
    // Tried every frame until an ad shows.
    showAOA = !(global && global->ShowAOA([self] {
      if (self) self->OnAOAClosed();
    }));
  }
}

void SplashController::OnAOAClosed() {
  if (loadSceneAsync) loadSceneAsync->AllowSceneActivation = true;
}

}  // namespace game
