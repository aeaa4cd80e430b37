/*
 * Builds the whole file in memory, a 44-byte header followed by the samples, then writes it in one
 * go. The sizes in the header come from the frame count, before any sample is converted. Numbers
 * are emitted low byte first by shifting, so the machine's own byte order doesn't matter.
 */
#include "tools/soundgen/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <vector>

namespace soundgen {

namespace {

void PutU16(std::vector<uint8_t>& b, uint32_t v) {
  for (int i = 0; i < 2; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void PutU32(std::vector<uint8_t>& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void Put(std::vector<uint8_t>& b, const char* text) { b.insert(b.end(), text, text + 4); }

}  // namespace

bool WriteWav(const std::string& path, const Buffer& buffer, std::string& error) {
  const auto dataBytes = static_cast<uint32_t>(buffer.Frames() * 2);
  const auto rate = static_cast<uint32_t>(buffer.Rate());
  std::vector<uint8_t> file;
  file.reserve(44 + dataBytes);
  Put(file, "RIFF");
  // The RIFF size excludes its own tag and size field: 44 - 8 = 36, plus the samples.
  PutU32(file, 36 + dataBytes);
  Put(file, "WAVE");
  Put(file, "fmt ");
  PutU32(file, 16);
  PutU16(file, 1);  // PCM
  PutU16(file, 1);  // mono
  PutU32(file, rate);
  PutU32(file, rate * 2);
  PutU16(file, 2);
  PutU16(file, 16);
  Put(file, "data");
  PutU32(file, dataBytes);
  for (float s : buffer.Samples()) {
    // Clamping first keeps the value within 16 bits: 0.5 becomes 16384, and 1.7 becomes 32767.
    const long value = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
    PutU16(file, static_cast<uint32_t>(static_cast<uint16_t>(static_cast<int16_t>(value))));
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (out) out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  if (!out) {
    error = path + ": cannot be written";
    return false;
  }
  return true;
}

}  // namespace soundgen
