/*
 * Turns a sound's name into finished samples. The name is looked up first among the songs, which
 * are data for RenderSong, then among the effects, which are functions that draw into a buffer
 * themselves. Either way the raw buffer is then levelled and has its edges faded, in that order,
 * with music aimed at a lower loudness than effects. Both tables are built on first use and stay
 * unchanged afterwards, so a render depends only on the SoundFile passed in.
 */
#include "tools/soundgen/Catalog.h"

#include <functional>
#include <map>
#include <stdexcept>
#include <string>

#include "tools/soundgen/Effects.h"
#include "tools/soundgen/Music.h"

namespace soundgen {

namespace {

// The menu: bright and bouncy, in C, with drums and off-beat chords.
Song MenuSong() {
  Song s;
  // Twelve bars match the twelve chords and the 48 melody beats, so nothing repeats. Over the 24
  // seconds listed for menu_music a beat lasts 24 / 48 = 0.5 s.
  s.Bars = 12;
  s.Chords = "C G Am F C G Am F F G C G";
  s.Melody =
      "E5:1 G5:1 C6:1 G5:1 | B5:1.5 A5:0.5 G5:2 | A5:1 C6:1 E6:1 C6:1 | A5:1.5 G5:0.5 F5:2 | "
      "E5:0.5 F5:0.5 G5:1 C6:1 E6:1 | D6:1 B5:1 G5:2 | C6:1 B5:0.5 A5:0.5 E5:2 | F5:1 A5:1 C6:2 | "
      "A5:1 C6:1 F6:1 C6:1 | B5:1 D6:1 G6:2 | E6:1 D6:0.5 C6:0.5 G5:2 | D5:1 F5:1 G5:1 B5:1";
  s.Drums = s.Comp = true;
  s.Seed = 11;
  return s;
}

// Under a level: slow pads, a soft arpeggio and a sparse tune.
Song CalmSong(const std::string& chords, const std::string& melody, Lead voice, uint32_t seed) {
  Song s;
  s.Bars = 8;
  s.Chords = chords;
  s.Melody = melody;
  s.Voice = voice;
  // Drums stays off, which also changes the bass: RenderSong then plays the root twice a bar
  // instead of root and fifth.
  s.Pads = s.Arpeggio = s.Shaker = true;
  s.Seed = seed;
  return s;
}

// A level's short playlist track: four bars, cheerful, each in its own key.
Song Track(const std::string& chords, const std::string& melody, int transpose, Lead voice, uint32_t seed) {
  Song s;
  s.Bars = 4;
  s.Chords = chords;
  s.Melody = melody;
  // Chords and melody are written untransposed and shifted together, so "C" with -5 sounds as G.
  s.Transpose = transpose;
  s.Voice = voice;
  s.Drums = s.Comp = true;
  s.Seed = seed;
  return s;
}

// Keys must equal the names in SoundList.h. The closing rests in the melodies count: without the
// "r:1" after "C6:3" the tune would be 15 beats long and start again on the last beat of its 16.
const std::map<std::string, Song>& Songs() {
  static const std::map<std::string, Song> songs{
      {"menu_music", MenuSong()},
      {"level_loop_1",
       CalmSong("F Am Bb C F Dm Gm C",
                "C6:3 A5:1 | E5:4 | D6:2 C6:1 Bb5:1 | G5:4 | A5:2 C6:2 | F6:3 E6:1 | D6:2 Bb5:2 | C6:2 r:2",
                Lead::Mallet, 21)},
      {"level_loop_2", CalmSong("Am F C G Am F Dm E",
                                "r:1 E5:1 A5:1 B5:1 | C6:3 A5:1 | G5:2 E5:2 | D5:2 G5:2 | A5:1 B5:1 C6:1 E6:1 | "
                                "F6:2 E6:1 C6:1 | D6:2 A5:2 | G#5:3 r:1",
                                Lead::Pluck, 22)},
      {"level_track_1", Track("C F G C", "G5:1 E5:1 G5:1 C6:1 | A5:1 F5:1 A5:1 C6:1 | B5:1 D6:1 G5:1 B5:1 | C6:3 r:1",
                              0, Lead::Mallet, 31)},
      {"level_track_2", Track("C Am Dm G", "C6:1.5 B5:0.5 A5:1 G5:1 | E5:2 A5:2 | F5:1 A5:1 D6:1 C6:1 | B5:2 G5:2", -5,
                              Lead::Pluck, 32)},
      {"level_track_3",
       Track("Am F C G", "A5:0.5 C6:0.5 E6:1 D6:1 C6:1 | A5:2 F5:2 | G5:1 C6:1 E6:1 G6:1 | D6:4", 2, Lead::Mallet, 33)},
      {"level_track_4",
       Track("F C Dm Bb", "A5:1 C6:1 F6:2 | E6:1 D6:1 C6:2 | D6:1 F6:1 A6:1 F6:1 | D6:4", 0, Lead::Pluck, 34)},
      {"level_track_5",
       Track("C G Am Em", "E6:1 D6:1 C6:1 G5:1 | D6:2 B5:2 | C6:1 E6:1 A6:1 E6:1 | G5:4", 3, Lead::Mallet, 35)},
      {"level_track_6", Track("Dm G C Am", "F5:1 A5:1 D6:1 A5:1 | G5:1 B5:1 D6:2 | E6:1 D6:1 C6:1 G5:1 | A5:3 r:1", -2,
                              Lead::Pluck, 36)},
      {"level_track_7",
       Track("C E Am F", "C6:1 G5:1 E5:1 G5:1 | G#5:2 B5:2 | A5:1 C6:1 E6:1 C6:1 | F6:2 A5:2", 5, Lead::Mallet, 37)},
      {"level_track_8",
       Track("F G Em Am", "A5:1 C6:1 F6:1 E6:1 | D6:2 B5:2 | G5:1 B5:1 E6:1 B5:1 | A5:3 r:1", 1, Lead::Pluck, 38)},
  };
  return songs;
}

// Each function sets its own balance between layers; the overall volume it returns hardly matters,
// because RenderSound levels the result.
const std::map<std::string, std::function<Buffer(const SoundFile&)>>& Effects() {
  static const std::map<std::string, std::function<Buffer(const SoundFile&)>> effects{
      {"win", WinJingle},
      {"lose", LoseJingle},
      {"button_click", ButtonClick},
      {"erase_loop", EraseLoop},
      {"firework", Firework},
      {"coin", Coin},
      {"popup", Popup},
      {"popup_close", PopupClose},
      {"bark", Bark},
      {"meow", Meow},
      {"buzz", Buzz},
      {"spray", Spray},
  };
  return effects;
}

}  // namespace

Buffer RenderSound(const SoundFile& file) {
  if (auto song = Songs().find(file.Name); song != Songs().end()) {
    // Searching from position 0 only tests the prefix, so menu_music and the level_loop_ songs
    // wrap their tails while the tracks fade out.
    const bool loop = std::string(file.Name).rfind("level_track_", 0) != 0;  // the playlist tracks play once
    Buffer out = RenderSong(song->second, file, loop);
    out.Level(MusicLoudnessDb, PeakCeilingDb);
    // Fading last is fine for the ceiling, since a fade can only make samples smaller.
    out.FadeEdges(EdgeFadeSeconds);
    return out;
  }
  if (auto effect = Effects().find(file.Name); effect != Effects().end()) {
    Buffer out = effect->second(file);
    out.Level(EffectLoudnessDb, PeakCeilingDb);
    out.FadeEdges(EdgeFadeSeconds);
    return out;
  }
  throw std::invalid_argument(std::string("no recipe for the sound '") + file.Name + "'");
}

}  // namespace soundgen
