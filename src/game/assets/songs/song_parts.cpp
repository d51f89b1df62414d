/*
 * Turns short text patterns, one character a step, into the drum and melodic tracks of a song.
 * Pad, Bass, Arp and Melody walk all of song.steps(), so the song's length must be set before they
 * are called. ChordAt tells Pad, Bass and Arp which chord sounds at a step, while Line turns
 * characters into notes for the last three. Each call appends to the song, so calling one twice
 * doubles the part.
 */
#include "game/assets/songs/song_parts.h"

namespace game {

using engine::FilterMode;
using engine::Instrument;
using engine::MelodicTrack;
using engine::Song;
using engine::Waveform;

void SongParts::Drums(Song& song, const std::string& kick, const std::string& snare,
                      const std::string& hat) {
  using engine::DrumKind;
  song.drums.push_back({DrumKind::Kick, kick, PunchKick(), kKickVolume, 0.0f});
  song.drums.push_back({DrumKind::Snare, snare, TightSnare(), kSnareVolume, 0.05f});
  song.drums.push_back({DrumKind::HiHat, hat, AirHat(), kHatVolume, -0.2f});
}

// Chords repeat from the first when the list runs out. With 16 steps a bar and 2 bars a chord,
// step 70 is in bar 4 and gets chord 2, the third. The list must not be empty and barsPerChord
// must be above zero, since both divide. The reference points into the caller's list.
const SongParts::Chord& SongParts::ChordAt(const std::vector<Chord>& chords, int barsPerChord,
                                           const Song& song, int step) {
  int bar = step / song.stepsPerBar;
  return chords[static_cast<std::size_t>(bar / barsPerChord) % chords.size()];
}

template <class Pick>
void SongParts::Line(const Song& song, const std::string& line, Pick pick, MelodicTrack& track) {
  // The pattern repeats until the song ends, so it must have at least one character.
  for (int step = 0; step < song.steps(); ++step) {
    char c = line[static_cast<std::size_t>(step) % line.size()];
    // A dash lengthens the last note only if that note ends right at this step: "x--." gives one
    // note of 3 steps. A dash after a rest goes to pick like any other character. One at the start
    // of the pattern can carry on a note from the previous pass.
    if (c == '-' && !track.notes.empty() &&
        track.notes.back().step + track.notes.back().length == step) {
      ++track.notes.back().length;
      continue;
    }
    int midi = pick(c, step);
    // A negative result from pick means a rest.
    if (midi >= 0) track.notes.push_back({step, 1, midi, 1.0f});
  }
}

// Gives each of the chord's three notes its own track, held for as long as the chord lasts. If the
// bars don't divide evenly by barsPerChord, the last note runs past the end: 5 bars at 2 a chord
// end with a note that reaches into a sixth.
void SongParts::Pad(Song& song, const std::vector<Chord>& chords, int barsPerChord,
                    Instrument instrument, float volume) {
  int span = barsPerChord * song.stepsPerBar;
  for (int voice = 0; voice < 3; ++voice) {
    MelodicTrack track{
        instrument, {}, volume * kMelodicGain, (static_cast<float>(voice) - 1.0f) * 0.3f};
    for (int step = 0; step < song.steps(); step += span) {
      int midi = ChordAt(chords, barsPerChord, song, step)[voice];
      track.notes.push_back({step, span, midi, 1.0f});
    }
    song.tracks.push_back(track);
  }
}

void SongParts::Bass(Song& song, const std::vector<Chord>& chords, int barsPerChord,
                     const std::string& rhythm, Instrument instrument, float volume) {
  MelodicTrack track{instrument, {}, volume * kMelodicGain, 0.0f};
  Line(
      song, rhythm,
      [&](char c, int step) {
        // Moves the root by whole octaves into the 12 notes from kLowestBass up, so the bass keeps
        // its range however high the chords are written. Roots 50 and 62 give the same bass note.
        int root = ChordAt(chords, barsPerChord, song, step)[0];
        while (root < kLowestBass) root += 12;
        while (root >= kLowestBass + 12) root -= 12;
        // x plays the root, o the octave above and f the fifth above; the rest are silent.
        if (c == 'x') return root;
        if (c == 'o') return root + 12;
        if (c == 'f') return root + 7;
        return -1;
      },
      track);
  song.tracks.push_back(track);
}

void SongParts::Arp(Song& song, const std::vector<Chord>& chords, int barsPerChord,
                    const std::string& pattern, Instrument instrument, float volume) {
  MelodicTrack track{instrument, {}, volume * kMelodicGain, 0.25f};
  Line(
      song, pattern,
      [&](char c, int step) {
        const Chord& chord = ChordAt(chords, barsPerChord, song, step);
        // 0 to 2 pick the chord's own notes and 3 the first one an octave up, so for {60, 64, 67}
        // a 3 plays 72.
        if (c >= '0' && c <= '2') return chord[static_cast<std::size_t>(c - '0')];
        if (c == '3') return chord[0] + 12;
        return -1;
      },
      track);
  song.tracks.push_back(track);
}

void SongParts::Melody(Song& song, const std::vector<int>& scale, const std::string& line,
                       Instrument instrument, float volume) {
  MelodicTrack track{instrument, {}, volume * kMelodicGain, -0.15f};
  Line(
      song, line,
      [&](char c, int) {
        int index = -1;
        // Digits reach the first ten notes of the scale and the letters from a carry on at 10. An
        // index past the scale's end becomes a rest, so a 9 with eight notes is silent.
        if (c >= '0' && c <= '9') index = c - '0';
        if (c >= 'a' && c <= 'z') index = 10 + c - 'a';
        return index >= 0 && index < static_cast<int>(scale.size()) ? scale[index] : -1;
      },
      track);
  song.tracks.push_back(track);
}

// The cutoff sets how dull the bass is: a lower one removes more of its overtones.
Instrument SongParts::SoftBass(float cutoff) {
  Instrument bass;
  bass.waveform = Waveform::Triangle;
  bass.envelope = {0.012f, 0.2f, 0.6f, 0.08f};
  bass.filter = {FilterMode::LowPass, cutoff, 0.8f};
  return bass;
}

// A longer attack makes each chord swell in more slowly.
Instrument SongParts::WarmPad(float attack) {
  Instrument pad;
  pad.waveform = Waveform::Triangle;
  pad.envelope = {attack, 0.3f, 0.8f, 0.4f};
  pad.filter = {FilterMode::LowPass, 900.0f, 0.707f};
  return pad;
}

Instrument SongParts::Pluck(Waveform waveform, float decay) {
  Instrument pluck;
  pluck.waveform = waveform;
  // The zero is the level held after the decay, so the note dies away within that time even if
  // dashes make it longer.
  pluck.envelope = {0.004f, decay, 0.0f, 0.05f};
  pluck.filter = {FilterMode::LowPass, 1400.0f, 0.707f};
  return pluck;
}

Instrument SongParts::Lead(Waveform waveform, float cutoff) {
  Instrument lead;
  lead.waveform = waveform;
  // Unlike the pluck this holds a level of 0.6, so notes lengthened by dashes keep sounding.
  lead.envelope = {0.02f, 0.15f, 0.6f, 0.12f};
  lead.filter = {FilterMode::LowPass, cutoff, 0.707f};
  return lead;
}

// Short drums: a tail still loud 50 ms after the hit would read as a second hit.
Instrument SongParts::PunchKick() {
  // Starts from the engine's kick and replaces only the envelope and the pitch sweep.
  Instrument kick = Instrument::Kick();
  kick.envelope = {0.004f, 0.05f, 0.0f, 0.0f};
  kick.sweepFrom = 1.8f;
  kick.sweepTime = 0.04f;
  return kick;
}

Instrument SongParts::TightSnare() {
  Instrument snare = Instrument::Snare();
  // Fades out within about 80 ms; the rest of the engine's snare is kept.
  snare.envelope = {0.001f, 0.08f, 0.0f, 0.0f};
  return snare;
}

// Kept above the snare's part of the spectrum so hats never read as snares.
Instrument SongParts::AirHat() {
  Instrument hat = Instrument::ClosedHiHat();
  // Only the filter changes, letting through what lies above 10 kHz.
  hat.filter = {FilterMode::HighPass, 10000.0f, 0.707f};
  return hat;
}

}  // namespace game
