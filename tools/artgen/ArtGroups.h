#pragma once
// Every group of the game's art, each drawn by its own file.
#include <string>
#include <vector>

#include "tools/artgen/ArtSet.h"

namespace artgen {

// The main levels' pictures by theme, one set a level: at home, outdoors, make-believe.
std::vector<ArtSet> HomeLevelArt();
std::vector<ArtSet> OutdoorLevelArt();
std::vector<ArtSet> AdventureLevelArt();
// The special levels' set pieces.
std::vector<ArtSet> SpecialLevelArt();
// The painting levels, whose skins the player stamps back.
std::vector<ArtSet> PaintingLevelArt();
// The hero in every skin of the shop.
std::vector<ArtSet> HeroArt();

// Sprites that need no layout, written straight under `root` (the sprites folder).
// With a preview path, also a contact sheet of every interface sprite.
bool WriteInterfaceArt(const std::string& root, const std::string& previewPath, std::string& error);
bool WriteBrushes(const std::string& root, std::string& error);
// The bonus round's pictures and scraper, the painter's cursor, the menus' pattern.
bool WriteMiniGameArt(const std::string& root, std::string& error);
// The shop's and the collection room's pictures, under `root`/items.
bool WriteItemArt(const std::string& root, std::string& error);
// The local ad networks' made-up products and ad screen pieces, under `root`/ads.
bool WriteAdArt(const std::string& root, std::string& error);

}  // namespace artgen
