#pragma once
// The building blocks of the generated sounds: a mono sample buffer that can
// wrap round (so a loop's tails fall into its start and it repeats without a
// seam), deterministic noise, note pitches and a few voices.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace soundgen {

class Buffer {
 public:
  // `looping`: sound written past the end continues at the start.
  Buffer(int rate, long long frames, bool looping);

  int Rate() const { return rate; }
  long long Frames() const { return static_cast<long long>(samples.size()); }
  bool Looping() const { return looping; }
  float& At(long long frame) { return samples[static_cast<size_t>(frame)]; }
  float At(long long frame) const { return samples[static_cast<size_t>(frame)]; }
  // Adds to a frame; past the end it wraps (looping) or is dropped.
  void Add(long long frame, float value);
  const std::vector<float>& Samples() const { return samples; }

  float Peak() const;
  float Rms() const;
  // The RMS of the loudest `window` seconds (of the whole buffer when it is shorter).
  float Loudness(double window) const;
  // Scales the buffer to `loudnessDb` (its loudest 100 ms, dB of full scale); peaks that
  // would pass `ceilingDb` are rounded off by a soft limiter instead.
  void Level(double loudnessDb, double ceilingDb);
  // Raised-cosine fades over the first and the last `seconds`.
  void FadeEdges(double seconds);
  // Fades the last `seconds` to silence (for a sound that does not loop).
  void FadeOutEnd(double seconds);
  // Soft saturation: keeps stacked voices from making sharp peaks.
  void Saturate(float drive);

 private:
  int rate;
  bool looping;
  std::vector<float> samples;
};

// xorshift: the same sequence on every machine, so the output never changes.
class Noise {
 public:
  explicit Noise(uint32_t seed) : state(seed ? seed : 1) {}
  // Uniform in [-1, 1).
  float Next();
  // Uniform in [0, 1).
  float Unit() { return (Next() + 1) * 0.5f; }

 private:
  uint32_t state;
};

double NoteFrequency(int midiNote);

// The voices, each written into `out` from `start` seconds for `length`
// seconds of held note (tails ring on after it).
void Mallet(Buffer& out, double start, double length, double frequency, float gain);
void Pluck(Buffer& out, double start, double length, double frequency, float gain);
void Pad(Buffer& out, double start, double length, double frequency, float gain);
void Bass(Buffer& out, double start, double length, double frequency, float gain);
void Kick(Buffer& out, double start, float gain);
void Snare(Buffer& out, double start, float gain, Noise& noise);
void HiHat(Buffer& out, double start, float gain, Noise& noise);
void Shaker(Buffer& out, double start, float gain, Noise& noise);

// A tone whose pitch glides from `from` to `to` Hz; `squareness` 0 is a sine,
// 1 a soft square. `decay` seconds make it die away (0: held to the end).
void Glide(Buffer& out, double start, double length, double from, double to, float squareness, float gain,
           double decay = 0);

}  // namespace soundgen
