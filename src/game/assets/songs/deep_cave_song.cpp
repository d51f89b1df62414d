/*
 * Builds a slow song of drums, pad, bass and a sparse arpeggio, with no melody line. Each chord
 * lasts two bars, and its four chords fill 8 of the 24 bars.
 */
#include "game/assets/songs/song_parts.h"
#include "game/assets/songs/songs.h"

namespace game {

engine::Song DeepCaveSong() {
  engine::Song song;
  song.tempo = 90.0f;
  song.bars = 24;
  SongParts::Drums(song, "X.........X.....X.....x...X.....", "....X.......X...",
                   "x...x...x...x.x.");
  std::vector<SongParts::Chord> chords = {{50, 53, 57}, {46, 50, 53}, {48, 52, 55}, {45, 49, 52}};
  SongParts::Pad(song, chords, 2, SongParts::WarmPad(0.6f), 0.06f);
  // These 32 steps span two bars of 16, so the rhythm starts afresh with each chord.
  SongParts::Bass(song, chords, 2, "x---------x-----x-----x---x-----", SongParts::SoftBass(350.0f),
                  0.28f);
  SongParts::Arp(song, chords, 2, "....3.......2.......1.......0...",
                 SongParts::Pluck(engine::Waveform::Sine, 0.4f), 0.1f);
  return song;
}

}  // namespace game
