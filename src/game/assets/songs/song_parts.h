#pragma once
// The pieces every song is written with: drum grooves, held chords, bass lines, arpeggios and
// melodies placed on a song's step grid, plus the instruments the songs share.
#include <array>
#include <string>
#include <vector>

#include "engine/audio/synth/song.h"

namespace game {

class SongParts {
 public:
  using Chord = std::array<int, 3>;  // midi notes, lowest first

  // Patterns hold one character per step ('X' accent, 'x' hit) and repeat over the song.
  static void Drums(engine::Song& song, const std::string& kick, const std::string& snare,
                    const std::string& hat);
  // Each chord is held for `barsPerChord` bars; the progression repeats over the song.
  static void Pad(engine::Song& song, const std::vector<Chord>& chords, int barsPerChord,
                  engine::Instrument instrument, float volume);
  // `rhythm` per step: 'x' the chord's root moved into the octave from kLowestBass, 'o' an octave
  // above it, 'f' its fifth, '-' holds the note, anything else rests.
  static void Bass(engine::Song& song, const std::vector<Chord>& chords, int barsPerChord,
                   const std::string& rhythm, engine::Instrument instrument, float volume);
  // `pattern` per step: '0' to '2' the chord's notes, '3' the root an octave up, '-' holds,
  // anything else rests.
  static void Arp(engine::Song& song, const std::vector<Chord>& chords, int barsPerChord,
                  const std::string& pattern, engine::Instrument instrument, float volume);
  // `line` per step: a digit or letter picks `scale[i]` ('0' to '9', then 'a' onward), '-' holds,
  // anything else rests; the line repeats over the song.
  static void Melody(engine::Song& song, const std::vector<int>& scale, const std::string& line,
                     engine::Instrument instrument, float volume);

  static engine::Instrument SoftBass(float cutoff);
  static engine::Instrument WarmPad(float attack);
  static engine::Instrument Pluck(engine::Waveform waveform, float decay);
  static engine::Instrument Lead(engine::Waveform waveform, float cutoff);
  static engine::Instrument PunchKick();
  static engine::Instrument TightSnare();
  static engine::Instrument AirHat();

  // Drum levels shared by every song, so each reads the same to the beat detector.
  static constexpr float kKickVolume = 0.35f;
  static constexpr float kSnareVolume = 0.6f;
  static constexpr float kHatVolume = 0.5f;
  // Scales every melodic part, so a song's peak leaves room for effects over it.
  static constexpr float kMelodicGain = 0.45f;
  // F3: lower bass notes would sound in the detector's kick bands and read as kicks.
  static constexpr int kLowestBass = 53;

 private:
  static const Chord& ChordAt(const std::vector<Chord>& chords, int barsPerChord,
                              const engine::Song& song, int step);
  // Adds the notes of a step line: `pick` maps a character to a midi note, or -1 for a rest.
  template <class Pick>
  static void Line(const engine::Song& song, const std::string& line, Pick pick,
                   engine::MelodicTrack& track);
};

}  // namespace game
