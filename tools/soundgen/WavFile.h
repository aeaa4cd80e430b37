#pragma once
// Writes a buffer as a 16-bit PCM mono WAV file.
#include <string>

#include "tools/soundgen/Synth.h"

namespace soundgen {

// False with `error` set when the file cannot be written.
bool WriteWav(const std::string& path, const Buffer& buffer, std::string& error);

}  // namespace soundgen
