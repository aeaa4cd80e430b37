/*
 * Holds the sample buffer, the noise source and the instruments that all the sounds are drawn
 * with. An instrument turns its start and length from seconds into frames, computes an envelope
 * and a waveform, and mixes the product in through Buffer::Add, so voices overlap freely and in
 * any order. Add alone decides what happens past the buffer's ends, which lets instruments write
 * long tails without checking. Saturation, levelling and fades then work on the whole mix in
 * place, so they belong after the last voice.
 */
#include "tools/soundgen/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/soundgen/SoundList.h"

namespace soundgen {

namespace {

// Phases here are in radians unless a voice keeps its own 0 to 1 phase.
constexpr double TwoPi = 2 * std::numbers::pi;

// Rounds to the nearest frame: 0.005 s at 32000 Hz is 160 frames.
long long FrameOf(const Buffer& out, double seconds) { return std::llround(seconds * out.Rate()); }

// A soft square: a sine pushed through tanh, brighter the harder it is driven.
double SoftSquare(double phase, double squareness) {
  const double s = std::sin(phase);
  if (squareness <= 0) return s;
  const double drive = 1 + 8 * squareness;
  // Dividing by tanh(drive) keeps the peak at 1 whatever the squareness, so the timbre can change
  // without changing the peak level.
  return std::tanh(s * drive) / std::tanh(drive);
}

}  // namespace

// `frames` must not be negative, as the cast would turn it into a huge size.
Buffer::Buffer(int rate, long long frames, bool looping)
    : rate(rate), looping(looping), samples(static_cast<size_t>(frames), 0.0f) {}

// Mixes a value in. Outside the buffer a one-shot drops it and a loop wraps it: with 100 frames,
// 250 goes to 50 and -1 to 99. The second "+ n" is for negative frames, whose remainder is
// negative in C++. The empty check comes first because the remainder by zero is undefined.
void Buffer::Add(long long frame, float value) {
  const long long n = Frames();
  if (n == 0) return;
  if (frame < 0 || frame >= n) {
    if (!looping) return;
    frame = ((frame % n) + n) % n;
  }
  samples[static_cast<size_t>(frame)] += value;
}

float Buffer::Peak() const {
  float peak = 0;
  for (float s : samples) peak = std::max(peak, std::abs(s));
  return peak;
}

// Averages over the whole buffer, silences included, unlike Loudness, which takes the loudest
// stretch.
float Buffer::Rms() const {
  if (samples.empty()) return 0;
  double sum = 0;
  for (float s : samples) sum += static_cast<double>(s) * s;
  return static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

// RMS of the loudest window, tried every 10 ms. A sound shorter than the window is measured whole,
// such as 0.08 s against a window of 0.1 s, and an empty buffer gives 0.
float Buffer::Loudness(double window) const {
  const long long n = Frames();
  const long long size = std::clamp<long long>(FrameOf(*this, window), 1, std::max<long long>(n, 1));
  // At least one frame, or a very low rate would keep the loop from moving.
  const long long step = std::max<long long>(1, rate / 100);
  double best = 0;
  for (long long start = 0; start + size <= n; start += step) {
    double sum = 0;
    for (long long i = start; i < start + size; ++i) sum += static_cast<double>(At(i)) * At(i);
    best = std::max(best, sum / static_cast<double>(size));
  }
  return static_cast<float>(std::sqrt(best));
}

void Buffer::Level(double loudnessDb, double ceilingDb) {
  const float ceiling = static_cast<float>(std::pow(10.0, ceilingDb / 20));
  const float knee = ceiling * 0.6f;
  // The limiter takes a little loudness off, so level, limit and level again.
  for (int pass = 0; pass < 12; ++pass) {
    const float now = Loudness(LoudnessWindowSeconds);
    // Silence has no gain that could reach the target, and dividing by it must be avoided.
    if (now <= 0) return;
    const float gain = static_cast<float>(std::pow(10.0, loudnessDb / 20)) / now;
    for (float& s : samples) {
      s *= gain;
      const float size = std::abs(s);
      if (size > knee) s = std::copysign(knee + (ceiling - knee) * std::tanh((size - knee) / (ceiling - knee)), s);
    }
  }
}

void Buffer::FadeEdges(double seconds) {
  const long long n = Frames();
  // At most half the buffer, so the two fades never overlap.
  const long long fade = std::min(n / 2, FrameOf(*this, seconds));
  for (long long i = 0; i < fade; ++i) {
    // A raised cosine from 0 towards 1, so the very first and last samples become exactly 0.
    const float gain = static_cast<float>(0.5 - 0.5 * std::cos(3.14159265358979 * static_cast<double>(i) / fade));
    At(i) *= gain;
    At(n - 1 - i) *= gain;
  }
}

void Buffer::FadeOutEnd(double seconds) {
  const long long n = Frames();
  const long long fade = std::min(n, FrameOf(*this, seconds));
  // Counts back from the end: the last sample is multiplied by 0 and earlier ones by steadily
  // more.
  for (long long i = 0; i < fade; ++i) At(n - 1 - i) *= static_cast<float>(i) / static_cast<float>(fade);
}

void Buffer::Saturate(float drive) {
  // Quiet samples pass almost unchanged while loud ones flatten towards 1 / drive, about 0.67 for
  // a drive of 1.5. `drive` must not be 0.
  for (float& s : samples) s = std::tanh(s * drive) / drive;
}

// A xorshift step, so a given seed repeats its sequence exactly. The state must not be zero, since
// it would stay zero. The upper 24 bits of a 32-bit state are scaled to run from -1 to just under
// 1.
float Noise::Next() {
  state ^= state << 13;
  state ^= state >> 17;
  state ^= state << 5;
  return static_cast<float>(state >> 8) / static_cast<float>(1 << 23) - 1.0f;
}

// Equal temperament around A4, note 69 at 440 Hz; 12 notes up doubles it, so 81 is 880 Hz.
double NoteFrequency(int midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0); }

// A struck bar: a sine with a decaying frequency-modulated edge at the strike.
void Mallet(Buffer& out, double start, double length, double frequency, float gain) {
  // Sets the ring from the note's length within limits, and the sound lasts three times that: a
  // 0.5 s note decays over 0.75 s and is written for 2.25 s.
  const double decay = std::clamp(length * 1.5, 0.25, 1.6);
  const long long first = FrameOf(out, start);
  const long long count = FrameOf(out, decay * 3);
  for (long long i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / out.Rate();
    const double attack = std::min(1.0, t / 0.003);
    const double envelope = attack * std::exp(-t / decay);
    const double index = 2.5 * std::exp(-t / 0.05);
    const double modulator = std::sin(TwoPi * frequency * 4 * t) * index;
    const double value = std::sin(TwoPi * frequency * t + modulator) + 0.25 * std::sin(TwoPi * frequency * 2 * t);
    out.Add(first + i, static_cast<float>(gain * envelope * value));
  }
}

// A plucked string (Karplus-Strong with a fixed noise seed per pitch).
void Pluck(Buffer& out, double start, double length, double frequency, float gain) {
  // The delay line holds one period, so its length sets the pitch: 440 Hz at 32000 Hz gives 73
  // samples. Whole samples make high notes slightly approximate.
  const int period = std::max(2, static_cast<int>(std::lround(out.Rate() / frequency)));
  std::vector<float> line(static_cast<size_t>(period));
  Noise noise(static_cast<uint32_t>(frequency * 1000));
  for (float& s : line) s = noise.Next();
  const long long first = FrameOf(out, start);
  const long long count = FrameOf(out, length + 0.6);
  const long long release = FrameOf(out, length);
  float previous = 0;
  for (long long i = 0; i < count; ++i) {
    float& s = line[static_cast<size_t>(i % period)];
    const float value = s;
    // The neighbour's value from before its own update is averaged in. The factor just under one
    // half makes even the lowest partials die away.
    s = 0.498f * (s + previous);  // averaging damps the string
    previous = value;
    // Full level until the note's length is over, then a fast decay over the extra 0.6 s.
    const double fade = i < release ? 1.0 : std::exp(-static_cast<double>(i - release) / (0.12 * out.Rate()));
    out.Add(first + i, static_cast<float>(gain * value * fade));
  }
}

// A soft held chord tone: two slightly detuned triangles with slow attack and release.
void Pad(Buffer& out, double start, double length, double frequency, float gain) {
  constexpr double attack = 0.35;
  constexpr double release = 0.6;
  const long long first = FrameOf(out, start);
  const long long count = FrameOf(out, length + release);
  for (long long i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / out.Rate();
    double envelope = std::min(1.0, t / attack);
    if (t > length) envelope *= std::max(0.0, 1 - (t - length) / release);
    double value = 0;
    // Two copies 0.3% to either side of the pitch drift in and out of step, which gives a slow
    // beat of about 2.6 Hz at 440 Hz.
    for (double detune : {0.997, 1.003}) {
      const double phase = std::fmod(frequency * detune * t, 1.0);
      value += 4 * std::abs(phase - 0.5) - 1;  // triangle
    }
    out.Add(first + i, static_cast<float>(gain * envelope * value * 0.5));
  }
}

void Bass(Buffer& out, double start, double length, double frequency, float gain) {
  const long long first = FrameOf(out, start);
  const long long count = FrameOf(out, length + 0.08);
  for (long long i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / out.Rate();
    // Longer notes decay more slowly: 0.75 s gives a time constant of 1 s. The extra 0.08 s after
    // the length ramps what is left down to zero.
    double envelope = std::min(1.0, t / 0.005) * std::exp(-t / (length * 1.2 + 0.1));
    if (t > length) envelope *= std::max(0.0, 1 - (t - length) / 0.08);
    const double value = std::sin(TwoPi * frequency * t) + 0.3 * std::sin(TwoPi * frequency * 2 * t);
    out.Add(first + i, static_cast<float>(gain * envelope * value));
  }
}

void Kick(Buffer& out, double start, float gain) {
  const long long first = FrameOf(out, start);
  const long long count = FrameOf(out, 0.35);
  double phase = 0;
  for (long long i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / out.Rate();
    const double frequency = 45 + 110 * std::exp(-t / 0.03);
    // Phase is summed frame by frame because the pitch drops from 155 Hz towards 45 Hz;
    // multiplying time by the current frequency would give the wrong sweep. Glide does the same.
    phase += TwoPi * frequency / out.Rate();
    out.Add(first + i, static_cast<float>(gain * std::exp(-t / 0.09) * std::sin(phase)));
  }
}

// Draws a quarter second of noise from the caller's generator even when the buffer ends sooner, so
// later hits don't depend on the buffer's length.
void Snare(Buffer& out, double start, float gain, Noise& noise) {
  const long long first = FrameOf(out, start);
  const long long count = FrameOf(out, 0.25);
  float low = 0;
  for (long long i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / out.Rate();
    const float n = noise.Next();
    low += 0.35f * (n - low);
    const double body = 0.5 * std::sin(TwoPi * 190 * t) * std::exp(-t / 0.03);
    // Subtracting the low-passed noise leaves its bright part, which outlasts the 190 Hz body.
    const double rattle = (n - low) * std::exp(-t / 0.06);
    out.Add(first + i, static_cast<float>(gain * (body + rattle)));
  }
}

void HiHat(Buffer& out, double start, float gain, Noise& noise) {
  const long long first = FrameOf(out, start);
  const long long count = FrameOf(out, 0.06);
  float previous = 0;
  for (long long i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / out.Rate();
    const float n = noise.Next();
    const float high = n - previous;  // a first difference keeps only the hiss
    previous = n;
    out.Add(first + i, static_cast<float>(gain * high * std::exp(-t / 0.015)));
  }
}

void Shaker(Buffer& out, double start, float gain, Noise& noise) {
  const long long first = FrameOf(out, start);
  const long long count = FrameOf(out, 0.12);
  float previous = 0;
  for (long long i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / out.Rate();
    const float n = noise.Next();
    const float high = n - previous;
    previous = n;
    // Squared below, it swells from 0 and back, so the shake is loudest 60 ms after `start` rather
    // than on it.
    const double envelope = std::sin(std::numbers::pi * t / 0.12);
    out.Add(first + i, static_cast<float>(gain * high * envelope * envelope));
  }
}

void Glide(Buffer& out, double start, double length, double from, double to, float squareness, float gain,
           double decay) {
  const long long first = FrameOf(out, start);
  const long long count = FrameOf(out, length);
  double phase = 0;
  for (long long i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / out.Rate();
    const double along = t / length;
    // Moves by equal ratios, so the slide sounds even in pitch: from 420 to 980 Hz the midpoint is
    // about 642, not 700. Both ends must be above zero.
    const double frequency = from * std::pow(to / from, along);
    phase += TwoPi * frequency / out.Rate();
    // A 4 ms rise and a 20 ms fall keep the ends from clicking; a `decay` of zero or less leaves
    // the level steady in between.
    double envelope = std::min(1.0, t / 0.004) * std::min(1.0, (length - t) / 0.02);
    if (decay > 0) envelope *= std::exp(-t / decay);
    out.Add(first + i, static_cast<float>(gain * envelope * SoftSquare(phase, squareness)));
  }
}

}  // namespace soundgen
