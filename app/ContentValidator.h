#pragma once
// The content check behind `rubout --validate-content`: builds every scene of
// content/scenes and every level the game scene names, in a world of its own,
// without waking any component, and lists what is wrong with them (unknown
// component types, missing assets, bad references, wrongly typed fields,
// missing level templates, buttons bound to operations that do not exist).
#include <string>
#include <vector>

namespace app {

struct ContentReport {
  std::vector<std::string> Problems;
  int Scenes = 0;
  int Levels = 0;
  int SpecialLevels = 0;
};

ContentReport ValidateContent(const std::string& contentDir);

}  // namespace app
