#pragma once
// Every group of the game's art, each drawn by its own file.
#include <string>
#include <vector>

#include "tools/artgen/ArtSet.h"

namespace artgen {

// One level's (or set piece's) pictures.
std::vector<ArtSet> LevelArt();
std::vector<ArtSet> LevelArtNineToFourteen();
std::vector<ArtSet> LevelArtFifteenToTwenty();
std::vector<ArtSet> SpecialLevelArt();

// Sprites that need no layout, written straight under `root` (the sprites folder).
// With a preview path, also a contact sheet of every interface sprite.
bool WriteInterfaceArt(const std::string& root, const std::string& previewPath, std::string& error);
bool WriteBrushes(const std::string& root, std::string& error);
// The local ad networks' made-up products and ad screen pieces, under `root`/ads.
bool WriteAdArt(const std::string& root, std::string& error);

}  // namespace artgen
