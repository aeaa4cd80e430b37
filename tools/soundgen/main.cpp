// soundgen: synthesizes every sound of the game into a folder (content/sounds
// by default). The output depends on nothing but this code: running it again
// writes the same bytes.
#include <CLI/CLI.hpp>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "tools/soundgen/Catalog.h"
#include "tools/soundgen/SoundList.h"
#include "tools/soundgen/WavFile.h"

namespace {

// Takes a linear amplitude where 1 is full scale, so 0.5 gives about -6.0. A level of 0 has no
// finite logarithm, so silence prints as -120.
double Decibels(float level) { return level > 0 ? 20 * std::log10(level) : -120; }

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Synthesizes the game's music and sound effects as WAV files."};
  std::string outDir = "content/sounds";
  app.add_option("--out", outDir, "folder to write the .wav files into (created if missing)");
  CLI11_PARSE(app, argc, argv);

  std::error_code ec;
  // With the error_code overload a failure comes back in `ec` rather than as an exception, which
  // nothing here would catch; a folder that already exists is not an error.
  std::filesystem::create_directories(outDir, ec);
  if (ec) {
    std::fprintf(stderr, "soundgen: cannot create %s: %s\n", outDir.c_str(), ec.message().c_str());
    return 1;
  }
  long long totalBytes = 0;
  for (const soundgen::SoundFile& file : soundgen::SoundFiles) {
    // The first sound that fails ends the run with exit code 1; files written before it stay in
    // the folder.
    try {
      soundgen::Buffer buffer = soundgen::RenderSound(file);
      const std::string path = (std::filesystem::path(outDir) / (std::string(file.Name) + ".wav")).string();
      std::string error;
      if (!soundgen::WriteWav(path, buffer, error)) {
        std::fprintf(stderr, "soundgen: %s\n", error.c_str());
        return 1;
      }
      // Computed, not read from disk: a 44-byte WAV header plus 2 bytes per 16-bit mono frame, so
      // 1000 frames add 2044.
      totalBytes += 44 + buffer.Frames() * 2;
      std::printf("%-14s %6d Hz %6.2f s  peak %6.1f dBFS  rms %6.1f dBFS  loudest 100 ms %6.1f dBFS\n", file.Name,
                  file.Rate, file.Seconds, Decibels(buffer.Peak()), Decibels(buffer.Rms()),
                  Decibels(buffer.Loudness(soundgen::LoudnessWindowSeconds)));
    } catch (const std::exception& e) {
      std::fprintf(stderr, "soundgen: %s: %s\n", file.Name, e.what());
      return 1;
    }
  }
  // Reached only when every sound was written; MB here means 1,000,000 bytes.
  std::printf("%zu files, %.1f MB\n", soundgen::SoundFiles.size(), static_cast<double>(totalBytes) / 1e6);
  return 0;
}
