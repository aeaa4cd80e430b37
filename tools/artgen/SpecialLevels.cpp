#include "tools/artgen/ArtGroups.h"
namespace engine {
std::vector<ArtSet> SpecialLevelArt() { return {}; }
}  // namespace engine
