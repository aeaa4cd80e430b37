#include "tools/soundgen/Effects.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace soundgen {

namespace {

constexpr double Pi = std::numbers::pi;

// Notes of the C major arpeggio and chord the win jingle is built from.
constexpr int C5 = 72, E5 = 76, G5 = 79, C6 = 84, E6 = 88, G6 = 91;

}  // namespace

Buffer WinJingle(const SoundFile& file) {
  Buffer out(file.Rate, file.Frames(), false);
  const int rising[] = {C5, E5, G5, C6};
  for (int i = 0; i < 4; ++i) Mallet(out, 0.11 * i, 0.12, NoteFrequency(rising[i]), 0.35f);
  for (int note : {C6, E6, G6}) {
    Mallet(out, 0.5, 1.0, NoteFrequency(note), 0.25f);
    Pad(out, 0.5, 1.2, NoteFrequency(note - 12), 0.12f);
  }
  Bass(out, 0.5, 1.2, NoteFrequency(C5 - 36), 0.4f);
  // Sparkles above the chord.
  const int sparkle[] = {G6, E6 + 12, C6 + 12, G6 + 12};
  for (int i = 0; i < 4; ++i) Mallet(out, 0.75 + 0.09 * i, 0.1, NoteFrequency(sparkle[i]), 0.08f);
  out.Saturate(1.2f);
  out.FadeOutEnd(0.4);
  return out;
}

Buffer LoseJingle(const SoundFile& file) {
  Buffer out(file.Rate, file.Frames(), false);
  // "Wah, wah, wah, waaah": three falling steps, then a long sag.
  const double steps[] = {NoteFrequency(67), NoteFrequency(66), NoteFrequency(65)};
  for (int i = 0; i < 3; ++i) Glide(out, 0.32 * i, 0.28, steps[i] * 1.02, steps[i], 0.45f, 0.3f, 0.25);
  Glide(out, 0.96, 1.1, NoteFrequency(64), NoteFrequency(62), 0.45f, 0.32f, 0.6);
  Bass(out, 0.96, 1.0, NoteFrequency(40), 0.3f);
  out.FadeOutEnd(0.3);
  return out;
}

Buffer ButtonClick(const SoundFile& file) {
  Buffer out(file.Rate, file.Frames(), false);
  Glide(out, 0, 0.06, 2200, 1400, 0.0f, 0.5f, 0.012);
  Noise noise(7);
  HiHat(out, 0, 0.3f, noise);
  return out;
}

Buffer EraseLoop(const SoundFile& file) {
  Buffer out(file.Rate, file.Frames(), true);
  const long long n = out.Frames();
  constexpr int strokes = 6;  // back-and-forth rubs in one pass of the loop
  Noise noise(2024);
  std::vector<float> source(static_cast<size_t>(n));
  for (float& s : source) s = noise.Next();
  // A band-pass whose centre rises with the speed of the stroke. Run round the
  // loop twice so the filter enters the second pass already settled: that pass
  // is the one kept, and its end flows into its start.
  double low = 0, band = 0;
  for (int pass = 0; pass < 2; ++pass) {
    for (long long i = 0; i < n; ++i) {
      const double along = static_cast<double>(i) / static_cast<double>(n);
      const double stroke = std::sin(Pi * std::fmod(along * strokes, 1.0));
      const double speed = std::pow(stroke, 1.5);
      const double centre = 1200 + 2600 * speed;
      const double f = 2 * std::sin(Pi * centre / file.Rate);
      const double high = source[static_cast<size_t>(i)] - low - 0.9 * band;
      band += f * high;
      low += f * band;
      if (pass == 1) out.At(i) = static_cast<float>(band * (0.15 + 0.85 * speed));
    }
  }
  // Grains of the paper: sparse soft ticks.
  for (int grain = 0; grain < 40; ++grain) {
    const long long at = static_cast<long long>(noise.Unit() * static_cast<float>(n));
    for (int k = 0; k < 40; ++k) out.Add(at + k, 0.35f * noise.Next() * static_cast<float>(std::exp(-k / 8.0)));
  }
  return out;
}

Buffer Firework(const SoundFile& file) {
  Buffer out(file.Rate, file.Frames(), false);
  Noise noise(99);
  Glide(out, 0, 0.3, 170, 45, 0.0f, 0.8f, 0.08);  // the thump
  // The burst: noise darkening as it dies.
  float low = 0;
  const long long burst = std::llround(0.4 * file.Rate);
  for (long long i = 0; i < burst; ++i) {
    const double t = static_cast<double>(i) / file.Rate;
    const float k = static_cast<float>(0.6 * std::exp(-t / 0.1) + 0.05);
    low += k * (noise.Next() - low);
    out.Add(i, static_cast<float>(0.9 * low * std::exp(-t / 0.12)));
  }
  // Crackles of the falling sparks.
  for (int spark = 0; spark < 70; ++spark) {
    const double at = 0.15 + 1.25 * noise.Unit();
    const float gain = static_cast<float>(0.45 * std::exp(-(at - 0.15) / 0.5));
    const long long first = std::llround(at * file.Rate);
    const int length = 40 + static_cast<int>(noise.Unit() * 200);
    float previous = 0;
    for (int k = 0; k < length; ++k) {
      const float s = noise.Next();
      out.Add(first + k, gain * (s - previous) * static_cast<float>(std::exp(-k / (length / 4.0))));
      previous = s;
    }
  }
  out.Saturate(2.5f);  // brings the sparks up towards the thump
  out.FadeOutEnd(0.1);
  return out;
}

Buffer Coin(const SoundFile& file) {
  Buffer out(file.Rate, file.Frames(), false);
  Glide(out, 0, 0.08, NoteFrequency(83), NoteFrequency(83), 0.6f, 0.35f);
  Glide(out, 0.08, 0.42, NoteFrequency(88), NoteFrequency(88), 0.6f, 0.35f, 0.14);
  return out;
}

Buffer Popup(const SoundFile& file) {
  Buffer out(file.Rate, file.Frames(), false);
  Glide(out, 0, 0.14, 420, 980, 0.1f, 0.45f, 0.08);
  Glide(out, 0.09, 0.2, 650, 1400, 0.0f, 0.3f, 0.06);
  return out;
}

Buffer PopupClose(const SoundFile& file) {
  Buffer out(file.Rate, file.Frames(), false);
  Glide(out, 0, 0.12, 1100, 520, 0.1f, 0.45f, 0.06);
  Glide(out, 0.08, 0.16, 800, 360, 0.0f, 0.25f, 0.05);
  return out;
}

Buffer Bark(const SoundFile& file) {
  Buffer out(file.Rate, file.Frames(), false);
  Noise noise(7);
  for (double at : {0.0, 0.32}) {
    // Each woof: a buzzy tone that jumps up and falls, with a breath of noise on its attack.
    Glide(out, at, 0.05, 380, 620, 0.8f, 0.5f);
    Glide(out, at + 0.05, 0.16, 620, 260, 0.8f, 0.6f, 0.09);
    Glide(out, at + 0.05, 0.16, 1240, 520, 0.3f, 0.2f, 0.06);
    float low = 0;
    const long long first = std::llround(at * file.Rate), length = std::llround(0.12 * file.Rate);
    for (long long i = 0; i < length; ++i) {
      low += 0.3f * (noise.Next() - low);
      out.Add(first + i, static_cast<float>(0.5 * low * std::exp(-static_cast<double>(i) / (0.04 * file.Rate))));
    }
  }
  out.Saturate(1.8f);
  return out;
}

Buffer Meow(const SoundFile& file) {
  Buffer out(file.Rate, file.Frames(), false);
  Glide(out, 0, 0.3, 520, 860, 0.35f, 0.5f);
  Glide(out, 0.3, 0.42, 860, 420, 0.35f, 0.5f, 0.3);
  Glide(out, 0, 0.72, 1560, 1300, 0.0f, 0.12f, 0.3);  // the nasal overtone
  out.FadeOutEnd(0.15);
  return out;
}

Buffer Buzz(const SoundFile& file) {
  Buffer out(file.Rate, file.Frames(), false);
  const long long n = file.Frames();
  for (int bee = 0; bee < 4; ++bee) {
    const double base = 190 + bee * 37, wobble = 5 + bee * 1.5;
    double phase = 0;
    for (long long i = 0; i < n; ++i) {
      const double t = static_cast<double>(i) / file.Rate;
      phase += (base + 18 * std::sin(2 * Pi * wobble * t)) / file.Rate;
      const double saw = 2 * (phase - std::floor(phase)) - 1;
      const double swell = std::sin(Pi * t / file.Seconds) * (0.7 + 0.3 * std::sin(2 * Pi * (1.3 + bee) * t));
      out.Add(i, static_cast<float>(0.12 * saw * swell));
    }
  }
  return out;
}

Buffer Spray(const SoundFile& file) {
  Buffer out(file.Rate, file.Frames(), false);
  Noise noise(31);
  Glide(out, 0, 0.06, 300, 120, 0.5f, 0.7f, 0.03);  // the cap pops
  float low = 0, previous = 0;
  const long long n = file.Frames();
  for (long long i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / file.Rate;
    const float s = noise.Next();
    low += 0.5f * (s - low);
    const float hiss = low - previous;  // the highs of the noise: rushing water
    previous = low;
    const double envelope = std::min(1.0, t / 0.05) * std::exp(-t / 0.5);
    out.Add(i, static_cast<float>(0.9 * hiss * envelope));
  }
  return out;
}

}  // namespace soundgen
