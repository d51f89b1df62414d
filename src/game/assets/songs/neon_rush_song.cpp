/*
 * Builds the fastest pulse of kick, octave bass and running arpeggio under a triangle lead. Each
 * chord lasts two bars, so the round of four takes 8 bars.
 */
#include "game/assets/songs/song_parts.h"
#include "game/assets/songs/songs.h"

namespace game {

engine::Song NeonRushSong() {
  engine::Song song;
  song.tempo = 150.0f;
  song.bars = 40;
  SongParts::Drums(song, "X...x...X...x...", "....X.......X...", "..x...x...x...xx");
  std::vector<SongParts::Chord> chords = {{52, 55, 59}, {48, 52, 55}, {50, 54, 57}, {47, 50, 54}};
  SongParts::Pad(song, chords, 2, SongParts::WarmPad(0.15f), 0.04f);
  SongParts::Bass(song, chords, 2, "x-o-x-o-x-o-x-o-", SongParts::SoftBass(700.0f), 0.12f);
  SongParts::Arp(song, chords, 2, "0.1.2.1.3.2.1.2.",
                 SongParts::Pluck(engine::Waveform::Sine, 0.1f), 0.05f);
  std::vector<int> scale = {64, 66, 67, 69, 71, 72, 74, 76, 78, 79};
  // At 16 steps a bar this line is 10 bars long, 6 of them rest. Against the 8-bar chord round
  // each pass begins two bars further on, and both end together at bar 40.
  SongParts::Melody(song, scale,
                    std::string(96, '.') +
                        "7---6-4-6---7-9-7-------4-------"
                        "5---4-2-4---5-7-4---------------",
                    SongParts::Lead(engine::Waveform::Triangle, 2200.0f), 0.09f);
  return song;
}

}  // namespace game
