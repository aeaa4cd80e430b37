#pragma once
// Every file soundgen writes into content/sounds, with its sample rate and
// exact length: the generator renders to these lengths and the tests check
// the committed files against them. Music is 32 kHz, effects 22.05 kHz, all
// 16-bit mono.
#include <array>
#include <cmath>

namespace soundgen {

struct SoundFile {
  const char* Name;  // file name without ".wav"
  int Rate;
  double Seconds;

  long long Frames() const { return std::llround(Seconds * Rate); }
};

constexpr int MusicRate = 32000;

// How loud the files are, as the loudest 100 ms of each (its RMS, in dB of full
// scale): every effect at one loudness, the music 6 dB under it so the effects
// sound over it. No sample goes past the ceiling, and every file fades in and
// out over its first and last few milliseconds, so no clip starts or stops on
// a large sample value (a click).
constexpr double LoudnessWindowSeconds = 0.1;
constexpr double EffectLoudnessDb = -12;
constexpr double MusicLoudnessDb = -18;
constexpr double PeakCeilingDb = -1.5;
constexpr double EdgeFadeSeconds = 0.005;
constexpr int EffectRate = 22050;

constexpr std::array<SoundFile, 23> SoundFiles{{
    {"menu_music", MusicRate, 24.0},  // 12 bars at 120 beats a minute
    {"level_loop_1", MusicRate, 20.0},  {"level_loop_2", MusicRate, 20.0}, {"level_track_1", MusicRate, 8.0},
    {"level_track_2", MusicRate, 9.6},  {"level_track_3", MusicRate, 8.0}, {"level_track_4", MusicRate, 10.0},
    {"level_track_5", MusicRate, 7.5},  {"level_track_6", MusicRate, 9.6}, {"level_track_7", MusicRate, 8.0},
    {"level_track_8", MusicRate, 9.0},  {"win", EffectRate, 2.6},          {"lose", EffectRate, 2.2},
    {"button_click", EffectRate, 0.08}, {"erase_loop", EffectRate, 1.2},   {"firework", EffectRate, 1.6},
    {"coin", EffectRate, 0.5},          {"popup", EffectRate, 0.3},        {"popup_close", EffectRate, 0.25},
    {"bark", EffectRate, 0.7},          {"meow", EffectRate, 0.8},         {"buzz", EffectRate, 1.4},
    {"spray", EffectRate, 1.2},
}};

}  // namespace soundgen
