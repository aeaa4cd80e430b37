#pragma once
// What each file of the sound list is made of, and how loud it ends up.
#include "tools/soundgen/SoundList.h"
#include "tools/soundgen/Synth.h"

namespace soundgen {

// Peaks after normalising: music sits under the effects, and two loops and a
// few effects may sound together without the mix reaching full scale.
constexpr float MusicPeak = 0.5f;
constexpr float EffectPeak = 0.7f;

// Renders `file` at its rate and length, normalised; throws
// std::invalid_argument for a name with no recipe.
Buffer RenderSound(const SoundFile& file);

}  // namespace soundgen
