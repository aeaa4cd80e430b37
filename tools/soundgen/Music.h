#pragma once
// The music: a song is a chord per bar, a melody over it and a choice of
// accompaniment, rendered at the tempo that fits its bars into the file's
// length (so a loop's end meets its start on the beat).
#include <cstdint>
#include <string>

#include "tools/soundgen/SoundList.h"
#include "tools/soundgen/Synth.h"

namespace soundgen {

enum class Lead { Mallet, Pluck };

struct Song {
  int Bars = 4;
  // One chord a bar: a root ("C", "F#", "Bb") with "m" for minor ("Am").
  std::string Chords;
  // "note:beats" tokens ("E5:1", "G#5:0.5", "r:2" a rest); "|" between bars
  // is only for reading. It repeats when shorter than the song.
  std::string Melody;
  int Transpose = 0;  // semitones, for every part
  Lead Voice = Lead::Mallet;
  bool Drums = false;     // kick, snare and hi-hats
  bool Comp = false;      // plucked chords on the off beats
  bool Arpeggio = false;  // soft mallet eighths through the chord
  bool Shaker = false;
  bool Pads = false;
  uint32_t Seed = 1;
};

// Renders `song` into a buffer of `file`'s rate and length; a loop wraps its
// tails round, anything else fades out at its end.
Buffer RenderSong(const Song& song, const SoundFile& file, bool loop);

}  // namespace soundgen
