#pragma once
// A sound clip: what a file under content/ holds, and how long it plays.
//
// For now only the header of a file is read: its format, sample rate,
// channels and length. Decoding the samples is the job of a backend that
// plays them (the SDL_mixer one reads the same file by FullPath).
#include <memory>
#include <string>

namespace engine {

class AudioClip {
 public:
  AudioClip() = default;
  // A clip known only by its length, for generated sounds and tests.
  AudioClip(std::string name, float lengthSeconds, int frequency = 44100, int channels = 1);

  // The file's name without folder and extension ("click" for sounds/click.wav).
  const std::string& Name() const { return name; }
  // The path under content/ it was loaded from; empty for a generated clip.
  const std::string& Path() const { return path; }
  // The file on disk; empty for a generated clip.
  const std::string& FullPath() const { return fullPath; }
  float Length() const { return length; }
  int Frequency() const { return frequency; }
  int Channels() const { return channels; }
  long long Samples() const { return samples; }

  // Reads a WAV (RIFF, PCM or float) or an Ogg Vorbis file's header; null with
  // `error` set ("bad.wav: no 'fmt ' chunk") when the file is not one of those.
  static std::shared_ptr<AudioClip> LoadFile(const std::string& fullPath, std::string& error);

  // Content path of a loaded clip; the asset loader's registration sets it.
  void SetPath(std::string contentPath) { path = std::move(contentPath); }

 private:
  friend class AudioFileReader;
  std::string name;
  std::string path;
  std::string fullPath;
  float length = 0;
  int frequency = 0;
  int channels = 0;
  long long samples = 0;
};

}  // namespace engine
