#pragma once
// Scene and template files as text. A template file holds one root object (see
// Template.h); a scene file is {"objects": [...roots]}, its reference paths
// starting with a root's name. Files are written indented, for people and diffs.
#include <string>
#include <vector>

#include "engine/storage/JsonRecord.h"

namespace engine {

class Scene;
class SceneObject;

// Template text for an object and its subtree; problems (an unregistered
// component type, a reference out of the subtree) are appended to `errors`.
std::string WriteTemplateFile(SceneObject& root, std::vector<std::string>& errors);
// Scene text for the scene's roots.
std::string WriteSceneFile(Scene& scene, std::vector<std::string>& errors);

// Builds a parsed scene file's roots into `into`, components awoken at the end;
// errors name the file by `label`.
void BuildScene(const OrderedJson& document, const std::string& label, Scene& into, std::vector<std::string>& errors);

}  // namespace engine
