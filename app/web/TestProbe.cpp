// What the browser test reads of the running game, as the scripts' `dump`
// and `inspect` do in the headless build: called from JavaScript
// (Module.ccall), each returns JSON text the caller frees (Module._free).
#include <emscripten.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "app/Inspect.h"
#include "app/ScriptTargets.h"
#include "app/dump/GameDump.h"
#include "app/dump/MenuDump.h"
#include "app/dump/MiniGameDump.h"
#include "app/dump/ServicesDump.h"
#include "app/dump/StateDump.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/scratch/ScratchCard.h"

namespace {

char* Copy(const std::string& text) {
  char* copy = static_cast<char*>(std::malloc(text.size() + 1));
  std::memcpy(copy, text.c_str(), text.size() + 1);
  return copy;
}

char* Error(const std::string& why) { return Copy(nlohmann::json{{"error", why}}.dump()); }

}  // namespace

extern "C" {

// The state dump of docs/SCRIPTING.md.
EMSCRIPTEN_KEEPALIVE char* rubout_dump() {
  if (!engine::World::HasCurrent()) return Error("no game is running");
  app::StateDump dump;
  app::AddGameSections(dump);
  app::AddMenuSections(dump);
  app::AddMiniGameSections(dump);
  app::AddServicesSections(dump);
  return Copy(dump.Build(engine::World::Current()).dump());
}

// What `inspect TARGET` writes, for any target form of the scripts.
EMSCRIPTEN_KEEPALIVE char* rubout_inspect(const char* target) {
  if (!engine::World::HasCurrent()) return Error("no game is running");
  std::string error;
  engine::SceneObject* object = app::FindTarget(engine::World::Current(), target, error);
  return object ? Copy(app::InspectObject(*object).dump()) : Error(error);
}

// A scratch card's rectangle on the screen (pixels, y up), as its camera shows it.
EMSCRIPTEN_KEEPALIVE char* rubout_card_rect(const char* target) {
  if (!engine::World::HasCurrent()) return Error("no game is running");
  std::string error;
  engine::ScratchCard* card = app::FindCard(engine::World::Current(), target, error);
  if (!card) return Error(error);
  engine::Camera* camera = card->ViewCamera ? card->ViewCamera.Get() : engine::Camera::Main();
  if (!camera) return Error(std::string("no camera sees ") + target);
  const engine::Rect r = card->ScreenRect(*camera);
  return Copy(nlohmann::json{{"x", r.X}, {"y", r.Y}, {"width", r.Width}, {"height", r.Height}}.dump());
}

}  // extern "C"
