#pragma once
// The short sounds: jingles, interface blips, the erase rub and the firework.
#include "tools/soundgen/SoundList.h"
#include "tools/soundgen/Synth.h"

namespace soundgen {

Buffer WinJingle(const SoundFile& file);
Buffer LoseJingle(const SoundFile& file);
Buffer ButtonClick(const SoundFile& file);
// Rubbing on paper: filtered noise swelling with each stroke, seamless as a loop.
Buffer EraseLoop(const SoundFile& file);
Buffer Firework(const SoundFile& file);
Buffer Coin(const SoundFile& file);
Buffer Popup(const SoundFile& file);
Buffer PopupClose(const SoundFile& file);
// A dog woken up: two gruff woofs.
Buffer Bark(const SoundFile& file);
// A cat that has spotted the fish: a rising, then falling "mi-aow".
Buffer Meow(const SoundFile& file);
// A swarm of bees: wobbling buzzes that swell and fade.
Buffer Buzz(const SoundFile& file);
// Water shooting out of a hydrant: a pop, then a hiss that dies away.
Buffer Spray(const SoundFile& file);

}  // namespace soundgen
