#pragma once
// The script driver's `ad` command and the state dump's `ads` section: what a
// test does with, and reads of, the ads on screen.
#include <string>

namespace engine {
class World;
}

namespace app {

class StateDump;

// `ad close` closes the full-screen ad on screen as its close button would,
// `ad click` clicks it; false (with `error`) when no full-screen ad is up.
bool AdCommand(engine::World& world, const std::string& what, std::string& error);

// Adds the `ads` section.
void AddAdsSection(StateDump& dump);

}  // namespace app
