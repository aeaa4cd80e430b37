/*
 * Renders a song from its text. The chords are parsed first and drive the accompaniment bar by
 * bar, then the melody is parsed and laid over it, repeating until the song's beats run out. Every
 * part is added into one buffer at times counted in beats, and the sum is softly saturated at the
 * end. Malformed chords or notes throw std::invalid_argument instead of being skipped.
 */
#include "tools/soundgen/Music.h"

#include <sstream>
#include <stdexcept>
#include <vector>

namespace soundgen {

namespace {

// Start and length are in beats from the start of the melody; RenderSong turns them into seconds.
struct Note {
  double Beat;
  double Beats;
  int Midi;  // -1: a rest
};

// Semitones above C of a note letter with its sharp or flat ("C#", "Bb").
int PitchClass(const std::string& name, size_t& at) {
  static const int letters[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (at >= name.size() || name[at] < 'A' || name[at] > 'G')
    throw std::invalid_argument("bad note name '" + name + "'");
  // The result isn't wrapped into 0 to 11: "Cb" gives -1, so "Cb4" lands on 59, just below C4. For
  // "Bb" the letter gives 11, the flat makes it 10, and `at` ends at 2, where the octave or the
  // "m" begins.
  int pitch = letters[name[at] - 'A'];
  ++at;
  if (at < name.size() && name[at] == '#') ++pitch, ++at;
  else if (at < name.size() && name[at] == 'b') --pitch, ++at;
  return pitch;
}

// Each note starts where the previous one ended, so a rest is stored too and moves the beat on.
// "G#5:3" gives pitch 8 and octave 5: 12 * (5 + 1) + 8 = 80, held for 3 beats.
std::vector<Note> ParseMelody(const std::string& text) {
  std::vector<Note> notes;
  std::istringstream in(text);
  std::string token;
  double beat = 0;
  while (in >> token) {
    if (token == "|") continue;
    const size_t colon = token.find(':');
    if (colon == std::string::npos) throw std::invalid_argument("melody token '" + token + "' has no ':beats'");
    const std::string name = token.substr(0, colon);
    const double beats = std::stod(token.substr(colon + 1));
    int midi = -1;
    if (name != "r") {
      size_t at = 0;
      const int pitch = PitchClass(name, at);
      if (at >= name.size()) throw std::invalid_argument("melody note '" + name + "' has no octave");
      midi = 12 * (std::stoi(name.substr(at)) + 1) + pitch;
    }
    notes.push_back({beat, beats, midi});
    beat += beats;
  }
  return notes;
}

// The chord's three notes as MIDI numbers in the octave from C4.
std::vector<int> ParseChord(const std::string& name) {
  size_t at = 0;
  const int root = 60 + PitchClass(name, at);
  // Only an exact "m" or nothing may follow the root, so "Am7" throws. "Am" gives 69, 72, 76.
  const bool minor = name.substr(at) == "m";
  if (!minor && at != name.size()) throw std::invalid_argument("bad chord '" + name + "'");
  return {root, root + (minor ? 3 : 4), root + 7};
}

}  // namespace

Buffer RenderSong(const Song& song, const SoundFile& file, bool loop) {
  Buffer out(file.Rate, file.Frames(), loop);
  const double beat = file.Seconds / (song.Bars * 4.0);
  // One generator feeds shaker, hi-hats and snare in turn, so adding or reordering a noisy hit
  // changes the noise of those after it. The same seed still gives the same song.
  Noise noise(song.Seed);

  std::vector<std::vector<int>> chords;
  std::istringstream chordText(song.Chords);
  for (std::string name; chordText >> name;) chords.push_back(ParseChord(name));
  if (chords.empty()) throw std::invalid_argument("song has no chords");

  for (int bar = 0; bar < song.Bars; ++bar) {
    // A copy, so that transposing doesn't pile up when a chord comes round again.
    std::vector<int> chord = chords[static_cast<size_t>(bar) % chords.size()];
    for (int& note : chord) note += song.Transpose;
    const double start = bar * 4 * beat;
    if (song.Pads)
      for (int note : chord) Pad(out, start, 4 * beat, NoteFrequency(note), 0.10f);
    Bass(out, start, 1.5 * beat, NoteFrequency(chord[0] - 24), 0.45f);
    // With drums the second bass note is the chord's fifth, without them the root again.
    Bass(out, start + 2 * beat, 1.5 * beat, NoteFrequency(chord[song.Drums ? 2 : 0] - 24), 0.38f);
    for (int step = 0; step < 8; ++step) {
      const double at = start + step * beat / 2;
      if (song.Arpeggio) {
        static const int order[] = {0, 1, 2, 1, 0, 2, 1, 2};
        // The second half of the bar climbs an octave: over C the steps play 60, 64, 67, 64, 72,
        // 79, 76, 79.
        const int note = chord[static_cast<size_t>(order[step])] + (step >= 4 ? 12 : 0);
        Mallet(out, at, beat / 2, NoteFrequency(note), 0.07f);
      }
      if (song.Shaker && step % 2 == 1) Shaker(out, at, 0.05f, noise);
      if (song.Drums) HiHat(out, at, step % 2 ? 0.06f : 0.1f, noise);
    }
    if (song.Comp)
      for (int offBeat : {1, 3})
        for (int note : chord) Pluck(out, start + (offBeat + 0.5) * beat, beat * 0.4, NoteFrequency(note), 0.09f);
    if (song.Drums) {
      Kick(out, start, 0.55f);
      Kick(out, start + 2 * beat, 0.5f);
      Snare(out, start + beat, 0.22f, noise);
      Snare(out, start + 3 * beat, 0.22f, noise);
    }
  }

  const std::vector<Note> melody = ParseMelody(song.Melody);
  double melodyBeats = 0;
  for (const Note& n : melody) melodyBeats += n.Beats;
  // A melody of no length would never advance the repeat loop below.
  if (melodyBeats <= 0) throw std::invalid_argument("song has an empty melody");
  const double songBeats = song.Bars * 4.0;
  for (double offset = 0; offset < songBeats; offset += melodyBeats) {
    for (const Note& n : melody) {
      // Only the start is checked: a note begun before the end may ring past it, and the buffer
      // wraps or drops that tail.
      if (n.Midi < 0 || offset + n.Beat >= songBeats) continue;
      const double at = (offset + n.Beat) * beat;
      const double frequency = NoteFrequency(n.Midi + song.Transpose);
      const double length = n.Beats * beat;
      // Each note sounds again, softer, three eighths later: a light echo.
      for (auto [delay, gain] : {std::pair{0.0, 0.26f}, std::pair{0.75, 0.08f}}) {
        if (song.Voice == Lead::Mallet) Mallet(out, at + delay * beat, length, frequency, gain);
        else Pluck(out, at + delay * beat, length, frequency, gain * 1.3f);
      }
    }
  }

  out.Saturate(1.5f);
  // A half-second fade in a loop would leave a gap on every pass.
  if (!loop) out.FadeOutEnd(0.5);
  return out;
}

}  // namespace soundgen
