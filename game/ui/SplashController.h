#pragma once
// The start-up scene's controller: counts the launch, loads the game scene in
// the background behind the loading bar, and gives an app-open ad of the
// second ad network the chance to show before the game scene appears.
//
// Without the second network the game scene appears the moment it has
// loaded. With it, the game scene appears when an app-open ad closes or, when
// none is on screen, once the bar has filled and the scene has loaded.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/CanvasScaler.h"
#include "game/core/Collaborator.h"
#include "game/ui/UIProgress.h"

namespace game {

class AppOpenAdNetwork;
class GlobalController;

class SplashController : public engine::Component {
  RUBOUT_COMPONENT(SplashController)

 public:
  static constexpr const char* AppOpenCountKey = "AppOpenCount";

  // Authored.
  std::string sceneToLoad = "Game";
  engine::Ref<UIProgress> loadingBar;
  float loadTime = 6;  // seconds the bar takes to fill
  std::vector<engine::Ref<engine::CanvasScaler>> canvasScalers;

  void Fields(engine::FieldVisitor& v) override {
    v.Field("sceneToLoad", sceneToLoad);
    v.Field("loadingBar", loadingBar);
    v.Field("loadTime", loadTime);
    v.Field("canvasScalers", canvasScalers);
  }

  // The loading bar has filled.
  void OnLoadingDone() { isDoneLoading = true; }
  // The app-open ad closed: the game scene may appear.
  void OnAOAClosed();

  bool IsDoneLoading() const { return isDoneLoading; }
  // An app-open ad is still to be attempted.
  bool ShowAOAPending() const { return showAOA; }
  // Application opens, this one included.
  int AppOpen() const { return appOpen; }
  const std::shared_ptr<engine::AsyncLoad>& LoadSceneAsync() const { return loadSceneAsync; }

 protected:
  void Start() override;
  void Update() override;

 private:
  std::shared_ptr<engine::AsyncLoad> loadSceneAsync;
  bool isDoneLoading = false;
  bool showAOA = false;
  int appOpen = 0;

  Collaborator<AppOpenAdNetwork> appOpenAds{*this, "no app-open ad is waited for"};
  Collaborator<GlobalController> globalController{*this, "no app-open ad is shown", Need::Required};
};

}  // namespace game
