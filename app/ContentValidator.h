#pragma once
// The content check behind `rubout --validate-content`: builds every scene of
// content/scenes and every level the game scene names, in a world of its own,
// without waking any component, and lists what is wrong with them (unknown
// component types, missing assets, bad references, wrongly typed fields,
// missing level templates, buttons bound to operations that do not exist).
#include <optional>
#include <string>
#include <vector>

#include "game/core/LevelType.h"

namespace app {

struct ContentReport {
  std::vector<std::string> Problems;
  int Scenes = 0;
  int Levels = 0;
  int SpecialLevels = 0;
};

ContentReport ValidateContent(const std::string& contentDir);
// The same check of the scenes with one level alone: what a save of a level
// being authored must pass before it is loaded again.
ContentReport ValidateLevel(const std::string& contentDir, const game::LevelChoice& level);

}  // namespace app
