#pragma once
// What each file of the sound list is made of, and how loud it ends up.
#include "tools/soundgen/SoundList.h"
#include "tools/soundgen/Synth.h"

namespace soundgen {

// Renders `file` at its rate and length, levelled to its loudness (SoundList.h)
// with its edges faded; throws
// std::invalid_argument for a name with no recipe.
Buffer RenderSound(const SoundFile& file);

}  // namespace soundgen
