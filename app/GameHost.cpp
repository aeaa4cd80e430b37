#include "app/GameHost.h"

#include <filesystem>

#include "app/ErrorScreen.h"
#include "app/Registration.h"
#include "app/Services.h"
#include "engine/assets/AssetLoader.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ContentSceneSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/NullBackend.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/storage/StoredSettings.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/tween/TweenManager.h"
#include "game/core/GameState.h"
#include "game/core/GlobalController.h"
#include "sdk/CallbackQueue.h"
#include "sdk/local/AdScreen.h"
#include "sdk/local/LocalAnalytics.h"
#include "sdk/local/LocalMediation.h"
#include "sdk/local/LocalPlatform.h"
#include "sdk/local/LocalSecondNetwork.h"
#include "sdk/local/LocalStore.h"

namespace app {

GameHost::GameHost(const Options& o, std::unique_ptr<engine::RenderBackend> backend,
                   std::unique_ptr<engine::AudioBackend> audio)
    : options(o) {
  dataDir = options.DataDir.empty() ? DefaultDataDir() : options.DataDir;
  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);
  if (ec) engine::Log::Error("cannot create the data folder " + dataDir + ": " + ec.message());
  engine::Log::OpenFile(dataDir + "/game.log");
  std::string content = ContentDir(options);

  world = std::make_unique<engine::World>();
  engine::World& w = *world;
  w.GetRandom().Seed(options.Seed);
  w.GetDevice().Region = options.Region.empty() ? LocaleRegion() : options.Region;
  if (options.Today) w.GetDevice().Today = *options.Today;
  engine::Screen::SetSize(options.ScreenWidth, options.ScreenHeight);

  // Order matters within a frame phase: input first, then sequences, tweens, drawing.
  w.AddSystem<engine::StoredSettings>(dataDir);
  auto& assets = w.AddSystem<engine::AssetLoader>(content);
  auto& registry = w.AddSystem<engine::ComponentRegistry>();
  w.AddSystem<engine::Input>();
  engine::Physics2D::Of(w);
  w.AddSystem<engine::TaskScheduler>(w);
  w.AddSystem<engine::TweenManager>(w);
  if (!audio) audio = std::make_unique<engine::NullAudioBackend>();
  w.AddSystem<engine::AudioSystem>(std::move(audio));
  if (!backend) backend = std::make_unique<engine::NullBackend>();
  w.AddSystem<engine::Renderer>(std::move(backend));
  // Platform services call back between frames, after everything above.
  auto& callbacks = w.AddSystem<sdk::CallbackQueue>(w);
  AddLocalServices(w, callbacks);

  RegisterEverything(assets, registry);

  // The run-time state starts with its defaults here, once per game.
  game::GameState::Of(w).ForTestingAtLaunch = options.ForTesting;
  game::GameState::Of(w).StartLevelAtLaunch = options.StartLevel;
  // Going to the background may be the last the process sees (a phone kills
  // background apps without notice): the stored settings reach the disk first.
  OnApplicationPause = [this](bool paused) {
    if (auto* settings = world->FindSystem<engine::StoredSettings>(); settings && paused) settings->Flush();
    if (game::GlobalController* global = game::GlobalController::Instance()) global->OnApplicationPause(paused);
  };

  auto contentScenes = std::make_unique<engine::ContentSceneSource>(assets);
  contentScenes->SetErrorScreen(BuildErrorScreen);
  w.Scenes().SetSource(contentScenes.get());
  scenes = std::move(contentScenes);
  w.Scenes().LoadScene(options.StartScene);
}

void GameHost::AddLocalServices(engine::World& w, sdk::CallbackQueue& callbacks) {
  sdk::ServiceConfig::LoadResult services = LoadServices(options);
  if (!services.Config) {  // the launcher refuses such a start; a host built in a test runs without services
    engine::Log::Error("services: " + services.Error);
    return;
  }
  const sdk::ServiceConfig& config = *services.Config;
  if (std::optional<sdk::PixelSize> safe = config.Size("mediation.safeArea"))
    engine::Screen::SetSafeArea(static_cast<int>(safe->Width), static_cast<int>(safe->Height));
  else engine::Screen::SetSafeArea(0, 0);
  auto& screen = w.AddSystem<sdk::AdScreen>(w);
  w.AddSystem<sdk::LocalMediation>(config, callbacks, screen);
  w.AddSystem<sdk::LocalSecondNetwork>(config, callbacks, screen);
  w.AddSystem<sdk::LocalStore>(config, callbacks);
  w.AddSystem<sdk::LocalAnalytics>(config, callbacks);
  w.AddSystem<sdk::LocalRemoteConfig>(config, callbacks);
  w.AddSystem<sdk::LocalAttribution>();
  w.AddSystem<sdk::LocalReview>(config, callbacks);
  w.AddSystem<sdk::LocalLeaderboard>(config, callbacks);
}

void GameHost::SetInBackground(bool background) {
  if (background != inBackground)
    if (auto* audio = world->FindSystem<engine::AudioSystem>()) audio->Backend().Suspend(background);
  inBackground = background;
  // The platform may report a return without a departure (around a full-screen ad): heard all the same.
  if (OnApplicationPause) OnApplicationPause(background);
}

void GameHost::ShowLevelError(const std::string& message) {
  scenes->ShowErrorOnNextLoad(message, BuildLevelErrorScreen);
  world->Scenes().LoadScene(world->Scenes().ActiveSceneName());
}

GameHost::~GameHost() {
  // Members are destroyed in reverse order, which would free `scenes` before `world`. The explicit
  // reset ends the world while its scene source still exists.
  world.reset();  // flushes the stored settings on the way out
  // Comes after the reset, so the game log stays in place while the systems shut down.
  engine::Log::OpenFile("");
}

}  // namespace app
