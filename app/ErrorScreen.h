#pragma once
// The plain screen shown in place of a scene that cannot be loaded: a dark
// background, a title and what is wrong, in the default font. It needs nothing
// from the content, which may be what is broken.
#include <nlohmann/json.hpp>
#include <string>

namespace engine {
class Scene;
}

namespace app {

// Name of the screen's root object; its "Message" child's text says what is wrong.
inline constexpr const char* ErrorScreenRoot = "SceneError";

void BuildErrorScreen(const std::string& message, engine::Scene& into);
// The same screen for a level being authored (`rubout --watch`) that does not pass its check.
void BuildLevelErrorScreen(const std::string& message, engine::Scene& into);

// The dump's "sceneError": what the error screen shows, or null when it is not up.
void AddSceneError(nlohmann::ordered_json& dump);

}  // namespace app
