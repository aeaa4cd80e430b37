#include "tools/artgen/ArtGroups.h"
namespace engine {
bool WriteInterfaceArt(const std::string&, std::string&) { return true; }
}  // namespace engine
